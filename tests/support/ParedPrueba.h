// A drawn wall for tests: loaded in slot NumPared (which then rises by one),
// placed and drawn by the wall kernel, its handles white.
#pragma once

#include "DatosPared.h"
#include "drawing/Dibujo.h"
#include "walls/KernelPared.h"

#include <cstdint>

inline int16_t ParedDibujada(Dibujo& d, const DatosPared& w) {
    const int16_t n = d.NumPared;
    CargarDatosPared(d, n, w).Estado = EstadoElemento::Edicion;
    PintarPared(d, n, false);
    ++d.NumPared;
    return n;
}

// Of both widths ancho.
inline int16_t ParedDibujada(Dibujo& d, float x, float y, int16_t angulo, double longitud = 4000,
                             const char* tipo = "Muro", double ancho = 200) {
    DatosPared w;
    w.x = x;
    w.y = y;
    w.angulo = angulo;
    w.longitud = longitud;
    w.tipo = tipo;
    w.muro = w.tabique = ancho;
    return ParedDibujada(d, w);
}
