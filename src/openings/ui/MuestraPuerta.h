// The door dialog's preview: the opening in its wall turned to the door's angle,
// jambs, frame edges, one or two leaves with their dotted swing lines, and the
// face and end buttons placed around it. Fixed sizes: a 720-twip leaf.
#pragma once

#include "openings/ui/MuestraVentana.h"
#include "openings/ui/PuntosMuestra.h"
#include "platform/Graficos.h"

#include <QString>

#include <array>
#include <cstdint>

struct MuestraPuerta {
    MuestraPuerta();

    int16_t AnguloMuestra = 0;
    Codigo<OrientacionHueco> OrientacionMuestra; // in the preview's terms
    Codigo<LadoPuerta> OrientacionLateralMuestra;
    int16_t SignoAngulo = 1;
    ::TipoPared TipoPared = ::TipoPared::Tabique;
    double LongitudHojaMuestra = 720;
    double LongitudHuecoMuestra = 0; // the opening with both frames
    int16_t GrosorMuestraMuro = 200;
    int16_t GrosorMuestraTabique = 100;
    bool Dibujando = false;

    // Line1(0) and (1) the faces, (2) and (5) the jambs, (3) and (4) the inner
    // frame edges, (6) to (9) the first leaf and its swing line, (10) to (13) the
    // second leaf's.
    std::array<Segmento, 14> Line1{};
    // The buttons' Left and Top.
    PuntoMuestra Punto1{1750, 480}, Punto2{1750, 2320}, Lado1{890, 1350}, Lado2{2610, 1350};
};

// Draws the preview and places the buttons; a call made while a drawing is
// under way draws nothing.
void DibujaPuerta(MuestraPuerta& m);
