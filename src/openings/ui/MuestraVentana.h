// The window dialog's preview: a short wall of the window's angle and type with
// a window along its whole length, its frame against the face of the pressed
// side button, and the places of the side and end buttons around it.
#pragma once

#include "drawing/Codigos.h"
#include "openings/ui/PuntosMuestra.h"
#include "platform/Graficos.h"

#include <QString>

#include <array>
#include <cstdint>

// The preview's light yellow.
constexpr ColorVB kColorMuestra = 0x80FFFF;

struct MuestraVentana {
    MuestraVentana();

    int16_t AnguloMuestra = 0;
    ::TipoPared TipoPared = ::TipoPared::Tabique;
    Codigo<OrientacionHueco> OrientacionMuestra; // as the preview draws it
    int16_t SignoAngulo = 1;
    double LongitudMuestra = 1200;
    int16_t GrosorMuestraMuro = 200;
    int16_t GrosorMuestraTabique = 100;
    bool Dibujando = false;

    // Line1(0) face 1, (1) face 2, (2) and (3) the caps, (4) to (8) the frame's
    // cross lines, (9) the frame's inner edge along the wall.
    std::array<Segmento, 10> Line1{};
    // The buttons' Left and Top.
    PuntoMuestra Punto1{1650, 1500}, Punto2{1650, 690}, Lado1{660, 1080}, Lado2{2610, 1080};
};

// At loading, from the window's Angulo: face 1 centred in the frame, the four
// buttons around it, the other lines hidden.
void ColocarMuestraVentana(MuestraVentana& m, int16_t Angulo);
// Draws the preview; TipoVentana is the window's Tipo, read at every drawing.
// A call made while a drawing is under way draws nothing.
void DibujaVentana(MuestraVentana& m, TipoPared TipoVentana);
