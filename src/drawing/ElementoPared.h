// The wall record: a wall, a partition or a pillar. Positions are twips at the
// zoom in force (single precision), lengths and thicknesses model millimetres.
#pragma once

#include "drawing/Codigos.h"

#include <cstdint>

struct ElementoPared {
    bool Visible2 = true; // end cap shown
    bool Visible1 = true; // start cap shown
    Codigo<EstadoElemento> Estado = EstadoElemento::Nuevo;
    float Linea3Y2 = 0;
    float Linea3X2 = 0;
    float Linea3Y1 = 0;
    float Linea3X1 = 0;
    float Linea1Y2 = 0;
    float Linea1X2 = 0;
    float InicialY = 0;
    float InicialX = 0;
    Codigo<TipoPared> Tipo = TipoPared::Tabique;
    int16_t NumeroGrupo = 0;
    double AnchoTabique = 100;
    double AnchoMuro = 200;
    int16_t Angulo = 0;
    double Longitud = 4000;
};
