// How well one colour reads on another: the ratio of their relative luminances,
// as the accessibility guidelines measure it, from 1 (the same) to 21 (black on
// white); small text wants 4.5.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

inline double ContrasteEntre(const QColor& a, const QColor& b) {
    const auto luminancia = [](const QColor& c) {
        const auto lineal = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a.toRgb()), lb = luminancia(b.toRgb());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast with fondo of the pixel of im in zona that stands out most.
inline double MayorContraste(const QImage& im, const QRect& zona, const QColor& fondo) {
    double mayor = 1;
    const QRect dentro = zona & im.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            mayor = std::max(mayor, ContrasteEntre(im.pixelColor(x, y), fondo));
    return mayor;
}
