// The colours the sheet paints with: the runtime's numbers, and its colour scheme.
#pragma once

#include "platform/Graficos.h"

#include <QColor>

// A colour as the runtime writes it, &HBBGGRR.
QColor ColorDe(ColorVB color);

// The sheet's colour scheme: its ground, and its text, the system's window-text
// colour (kColorTextoVentana) that lines take unless given their own.
struct ColoresHoja {
    QColor fondo;
    QColor texto;
};

// A colour as the runtime writes it, in the sheet's colour scheme.
QColor ColorDe(ColorVB color, const ColoresHoja& colores);

// The grid's very light blue is a faint line on the white ground of black text;
// on another scheme it lies as near the ground, from the text.
QColor ColorCuadricula(const ColoresHoja& colores);
