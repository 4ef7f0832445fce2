// The colours the sheet paints with, from the runtime's numbers.
#pragma once

#include "platform/Graficos.h"

#include <QColor>

// A colour as the runtime writes it, &HBBGGRR.
QColor ColorDe(ColorVB color);
// The same, where the system's window-text colour (kColorTextoVentana) is textoVentana.
QColor ColorDe(ColorVB color, const QColor& textoVentana);
