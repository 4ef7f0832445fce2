// A drawn wall for tests: loaded in slot NumPared (which then rises by one),
// placed and drawn by the wall kernel, its handles white.
#pragma once

#include "dibujo/Dibujo.h"
#include "walls/KernelPared.h"

#include <cstdint>

inline int16_t ParedDibujada(Dibujo& d, float x, float y, int16_t angulo, double longitud = 4000,
                             const char* tipo = "Muro", double ancho = 200) {
    const int16_t n = d.NumPared;
    ElementoPared& p = d.Pared.Cargar(n);
    p.Tipo = QString::fromUtf8(tipo);
    p.AnchoMuro = ancho;
    p.AnchoTabique = ancho;
    p.Angulo = angulo;
    p.Longitud = longitud;
    p.InicialX = x;
    p.InicialY = y;
    p.Estado = QStringLiteral("Edicion");
    PintarPared(d, n, false);
    ++d.NumPared;
    return n;
}
