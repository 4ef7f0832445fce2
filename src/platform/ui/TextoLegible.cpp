#include "platform/ui/TextoLegible.h"

#include <algorithm>
#include <cmath>

namespace {

// What small text needs to be read against its ground, as a ratio of luminances.
constexpr double kContrasteMinimo = 4.5;

// The relative luminance of the sRGB colour.
double Luminancia(const QColor& c) {
    const auto lineal = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * lineal(rgb.redF()) + 0.7152 * lineal(rgb.greenF()) +
           0.0722 * lineal(rgb.blueF());
}

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor TextoLegible(const QColor& cara, const QColor& deseado) {
    if (Contraste(deseado, cara) >= kContrasteMinimo)
        return deseado;
    const QColor negro(Qt::black), blanco(Qt::white);
    return Contraste(negro, cara) >= Contraste(blanco, cara) ? negro : blanco;
}
