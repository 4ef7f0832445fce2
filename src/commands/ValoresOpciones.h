// What the options dialog shows of the six drawing settings and how it applies
// them: its logic on texts, free of widgets. Numbers are written and read the
// Spanish way whatever the machine's locale: a point groups thousands, a comma
// marks the decimals.
#pragma once

#include "commands/Configuracion.h"
#include "drawing/Dibujo.h"

#include <QString>

// The six controls: the sheet in hundredths of the model length, the grid in metres.
struct TextosOpciones {
    QString AnchoHoja, AltoHoja, Cuadricula;
    bool Arrastre = false, Iman = false, Visible = false;
};

// CargarControles: the controls filled from the running settings.
TextosOpciones TextosDeOpciones(const Dibujo& d);

// The box that does not hold a usable value, the first in the dialog's order.
enum class CajaOpciones { Ninguna, AnchoHoja, AltoHoja, Cuadricula };

// Reads the three boxes into c: a box that is empty, not a number, or outside
// the limits of its setting (LadoHojaAdmitido, CuadriculaAdmitida) is named and
// nothing else is read.
CajaOpciones LeerOpciones(const Dibujo& d, const TextosOpciones& t, Configuracion& c);

// AplicarValores: the settings taken; the sheet resized where it stands, its
// elements neither moved nor scaled; the grid drawn or cleared.
void AplicarValores(Dibujo& d, const Configuracion& c);

// The running settings as the settings file stores them.
Configuracion ConfiguracionDe(const Dibujo& d);
// Its inverse: the six settings taken, nothing placed or drawn.
void TomarConfiguracion(Dibujo& d, const Configuracion& c);

// "Valores originales": the built-in settings; the sheet and the grid stay.
void ValoresOriginales(Dibujo& d);
