#include "sheet/ColorHoja.h"

QColor ColorDe(ColorVB color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor ColorDe(ColorVB color, const QColor& textoVentana) {
    return color == kColorTextoVentana ? textoVentana : ColorDe(color);
}
