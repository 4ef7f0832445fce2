// A furniture symbol as its control on the sheet shows it: painted at the control's
// own top-left corner, and the control's size taken from what the drawer draws.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QColor>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <vector>

class QPainter;
struct Primitiva;

// Width and height in twips from the element's corner to the far edge of its
// symbol, the pen's last pixel included; 0 by 0 when the symbol draws nothing.
struct MedidaSimbolo {
    int32_t Ancho = 0, Alto = 0;
};
MedidaSimbolo MedirSimbolo(const ElementoMueble& m);

// Paints the symbol with the element's corner at the painter's origin, at the
// element's own FactorZOOM, 15 twips to a pixel, in the ink given: black, as
// the export draws, unless the ground calls for another. The ground is left as
// it is.
void PintarSimbolo(QPainter& pintor, const ElementoMueble& m, const QColor& tinta = Qt::black);

// The symbol's measure and the primitives it draws with the element's corner at
// the origin, from one pass of its drawer: two elements that draw the same
// primitives look the same in their controls.
struct TrazadoSimbolo {
    MedidaSimbolo Medida;
    std::vector<Primitiva> Trazos;
};
TrazadoSimbolo TrazarSimbolo(const ElementoMueble& m);

// The pixels of a control of the given size that PintarSimbolo paints, widened
// by margen pixels each way so that a thin line is easy to point at, and all
// that those enclose: where the control answers the pointer. What lies outside
// the outline, as the corners between a table's chairs, is left to what is
// below. Empty when nothing is painted there, and the whole control when it is
// too large to be worth the picture.
QRegion ZonaSimbolo(const ElementoMueble& m, QSize tamano, int margen);
