#include "sheet/ColorHoja.h"

#include "sheet/Cuadricula.h"

#include <cmath>

QColor ColorDe(ColorVB color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor ColorDe(ColorVB color, const ColoresHoja& colores) {
    return color == kColorTextoVentana ? colores.texto : ColorDe(color);
}

QColor ColorCuadricula(const ColoresHoja& colores) {
    const QColor c = ColorDe(kColorCuadricula), f = colores.fondo.toRgb(),
                 t = colores.texto.toRgb();
    const auto canal = [](int claro, int fondo, int texto) {
        return texto + int(std::lround((fondo - texto) * claro / 255.0));
    };
    return QColor(canal(c.red(), f.red(), t.red()), canal(c.green(), f.green(), t.green()),
                  canal(c.blue(), f.blue(), t.blue()));
}
