// A wall's own fields for the tests that load walls, and their loading into a
// slot; the defaults are a new record's, at (1000, 1000).
#pragma once

#include "drawing/Dibujo.h"

#include <QString>

#include <cstdint>

struct DatosPared {
    float x = 1000, y = 1000; // start of the first face
    int16_t angulo = 0;
    const char* tipo = "Muro";
    double muro = 200, tabique = 100, longitud = 4000;
    int16_t grupo = 0;
};

inline ElementoPared& CargarDatosPared(Dibujo& d, int16_t n, const DatosPared& w) {
    ElementoPared& p = d.Pared.Cargar(n);
    p.Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(w.tipo));
    p.Angulo = w.angulo;
    p.AnchoMuro = w.muro;
    p.AnchoTabique = w.tabique;
    p.Longitud = w.longitud;
    p.InicialX = w.x;
    p.InicialY = w.y;
    p.NumeroGrupo = w.grupo;
    return p;
}
