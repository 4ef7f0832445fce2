// Symbols and free texts loaded and shown at a place at the sheet's zoom, as
// opening a drawing shows them.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"
#include "sheet/TextoLibre.h"

#include <QString>

#include <cstdint>

inline int16_t MostrarMueble(Dibujo& d, TipoMueble tipo, float Left, float Top) {
    const int16_t n = d.Num(ElementoDe(tipo))++;
    ElementoMueble& m = d.Mueble(tipo).Cargar(n);
    m.Left = Left;
    m.Top = Top;
    m.FactorZOOM = d.FactorZoomActual;
    m.Visible = true;
    return n;
}

// Sized to its text in the environment's measure.
inline int16_t MostrarTexto(Dibujo& d, EntornoElementos& e, const QString& texto, float Left,
                            float Top) {
    const int16_t n = d.NumTexto++;
    ElementoTextoLibre& t = d.TextoLibre.Cargar(n);
    t.Text = texto;
    t.FontSize = 12 * d.FactorZoomActual;
    t.Left = Left;
    t.Top = Top;
    t.Visible = true;
    TextoLibre_Change(d, e, n);
    return n;
}
