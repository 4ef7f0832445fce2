// What the window and door dialogs write: their controls' state turned into the
// opening's values, the opening drawn, the template copied. Free of widgets.
#pragma once

#include "drawing/Dibujo.h"

#include <QString>

#include <cstdint>
#include <optional>

// A box's metres in millimetres; nothing for an empty box, a text that is not a
// number (a decimal comma or point), a negative one or one beyond the largest
// sheet (MedidaAdmitida).
std::optional<double> LeerMilimetros(const Dibujo& d, const QString& texto);
// A box's metres in millimetres, whatever their size or sign; guardados when
// the text is no number or the millimetres no finite double.
double MilimetrosSinComprobar(const QString& texto, double guardados);

// The face as the previews draw it: "Arriba" and "Abajo" exchanged on a wall of
// negative angle, where another value gives an empty text; otherwise unchanged.
Codigo<OrientacionHueco> OrientacionDeMuestra(const Codigo<OrientacionHueco>& Orientacion,
                                              int16_t Angulo);

// The window dialog's controls when "Aplicar" is pressed, the boxes read.
struct ControlesVentana {
    bool Centrada = true; // "Centrada en la pared" selected
    bool Lado1 = true;    // the end button Lado1 down
    bool Punto1 = false;  // the side button Punto1 down
    double Distancia = 0, Longitud = 0;
};

// The door dialog's controls when "Aplicar" is pressed, the boxes read.
struct ControlesPuerta {
    bool Centrada = true;   // "Centrada en Pared" selected
    bool Izquierda = false; // the side option "Izquierda" selected
    double Distancia = 0, Longitud = 0;
    Codigo<OrientacionHueco> OrientacionMuestra;
    Codigo<LadoPuerta> OrientacionLateralMuestra;
    int16_t AnguloMuestra = 0;
};

// Alineacion, Distancia, Longitud and Orientacion of a window.
void EscribirVentana(ElementoVentana& v, const ControlesVentana& c);
// Alineacion, Distancia, Longitud, Orientacion (back in stored terms) and
// OrientacionLateral of a door.
void EscribirPuerta(ElementoPuerta& p, const ControlesPuerta& c);

// The box to blame when the opening, written, would not be drawn within the
// largest sheet: the distance when the new length alone would have fitted,
// otherwise the length.
enum class CajaHueco { Ninguna, Distancia, Longitud };

// "Aplicar": window n written and drawn (a new one becomes "Edicion"), then the
// template when Modelo. An empty slot is passed over. When the window would
// reach beyond the largest sheet nothing is written and the box is named.
CajaHueco AplicarVentanaProp(Dibujo& d, int16_t n, const ControlesVentana& c, bool Modelo);
CajaHueco AplicarPuertaProp(Dibujo& d, int16_t n, const ControlesPuerta& c, bool Modelo);

// Whether the dialog may open on slot n: a loaded opening in a loaded wall.
bool VentanaEditable(const Dibujo& d, int16_t n);
bool PuertaEditable(const Dibujo& d, int16_t n);
