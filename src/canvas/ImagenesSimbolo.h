// Symbols painted from kept pictures, the same for the sheet and for the
// symbol's own control: a drawing repeats its symbols, and a zoom step or a
// scroll would otherwise draw thousands line by line. A picture is the symbol
// painted from the corner of a picture of its box, so a symbol looks the same
// wherever it lies: drawn in place, a curve may fall a pixel apart from one
// place to another, and a control taken or given back would show it.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// Paints m's symbol in the ink tinta in the box caja, clipped to it, as
// PintarSimbolo does from the box's corner, through the picture kept for its
// look when it has one. Where the corner falls between device pixels, from the
// one Qt starts a widget on the box at, so the sheet and the symbol's control
// show the same pixels, its first lines among them.
void PintarSimboloEn(QPainter& pintor, const ElementoMueble& m, const QRect& caja,
                     const QColor& tinta);

// The picture of m's symbol in the ink tinta in a box of that size at a pixel
// ratio, its device pixels every one the box touches, on a transparent ground;
// null for a symbol that is painted in place: one that writes text, which takes
// the painter's font and the device's resolution, and one too large to be worth
// the memory.
QImage ImagenSimbolo(const ElementoMueble& m, QSize tamano, qreal escala, const QColor& tinta);
