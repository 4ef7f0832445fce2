// A drawn wall for tests: loaded in slot NumPared (which then rises by one),
// placed and drawn by the wall kernel, its handles white.
#pragma once

#include "dibujo/Dibujo.h"
#include "walls/KernelPared.h"

#include <cstdint>

// The wall's own fields; the defaults are a new record's.
struct DatosPared {
    float x = 1500, y = 1500;
    int16_t angulo = 0;
    const char* tipo = "Muro";
    double longitud = 4000, muro = 200, tabique = 100;
    int16_t grupo = 0;
};

inline int16_t ParedDibujada(Dibujo& d, const DatosPared& w) {
    const int16_t n = d.NumPared;
    ElementoPared& p = d.Pared.Cargar(n);
    p.Tipo = QString::fromUtf8(w.tipo);
    p.AnchoMuro = w.muro;
    p.AnchoTabique = w.tabique;
    p.Angulo = w.angulo;
    p.Longitud = w.longitud;
    p.InicialX = w.x;
    p.InicialY = w.y;
    p.NumeroGrupo = w.grupo;
    p.Estado = QStringLiteral("Edicion");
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
