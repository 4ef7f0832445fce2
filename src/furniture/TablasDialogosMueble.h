// The furniture dialogs' design and codes as data: the twelve orientation and size
// dialogs, the table's chair layouts, and the codes of the other dialogs' buttons.
// One table per dialog serves both directions: a click writes its button's code,
// loading presses the button of the stored code.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QString>

#include <optional>
#include <vector>

// A control's place in twips inside its parent: left, top, width, height.
struct LugarDiseno {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct BotonCodigo {
    OrientacionMueble Codigo;
    LugarDiseno Lugar; // inside the frame
};

// One of the twelve dialogs whose only choice is a code in Orientacion.
struct DisenoOrientacion {
    TipoMueble Tipo;
    QString Nombre;  // "InodoroProp"
    QString Caption; // "Propiedades de Inodoro"
    int Ancho, Alto; // client area
    LugarDiseno Marco;
    std::vector<BotonCodigo> Botones;          // Dist(0..)
    std::vector<QString> Etiquetas;            // Label1(k), above button k
    std::vector<LugarDiseno> LugaresEtiquetas; // in the frame
    LugarDiseno Check1, Command1, Command2;    // in the window
};

// The twelve, in the kind order.
const std::vector<DisenoOrientacion>& DisenosOrientacion();
// The design of one of the twelve; tipo must be one of them.
const DisenoOrientacion& DisenoDe(TipoMueble tipo);
std::vector<OrientacionMueble> CodigosDe(const DisenoOrientacion& diseno);

// The table: seven frames of six buttons, frame k for k chairs.
constexpr int kMarcosMesa = 7;
constexpr int kBotonesMesa = 6;
// The layout code that button b of frame k writes; empty when it has none.
QString CodigoMesa(int k, int b);
struct BotonMesa {
    int k, b;
};
// The button that loading presses for a layout code; nothing for an unknown code.
std::optional<BotonMesa> BotonDeColocacion(const QString& codigo);

// The rows of picture buttons of the chair, seating, bathtub and kitchen sink
// dialogs: each button's code and place in its frame.
std::vector<BotonCodigo> BotonesSilla();     // two columns, two rows
std::vector<BotonCodigo> BotonesAsiento();   // a compass
std::vector<BotonCodigo> BotonesBanera();    // a compass
std::vector<BotonCodigo> BotonesFregadero(); // pairs on the sides

// The codes of the other dialogs' buttons, by button index.
const std::vector<OrientacionMueble>& CodigosSilla();     // Norte, Este, Oeste, Sur
const std::vector<OrientacionMueble>& CodigosCompas();    // N, E, S, W: seating, bathtub
const std::vector<OrientacionMueble>& CodigosFregadero(); // NR … ED
