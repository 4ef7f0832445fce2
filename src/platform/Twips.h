// Twips and pixels: the window and the sheet map 15 twips to one device-independent
// pixel. Positions live in twips; pixels are only for placing widgets.
#pragma once

#include <QRect>

#include <cmath>

constexpr double kTwipsPorPixel = 15;

inline float Twips(double pixeles) {
    return float(pixeles * kTwipsPorPixel);
}

// The pixels a rectangle in twips covers, each edge rounded on its own so that
// neighbours meet.
inline QRect PixelesDe(double left, double top, double width, double height) {
    const int x0 = int(std::lround(left / kTwipsPorPixel));
    const int y0 = int(std::lround(top / kTwipsPorPixel));
    const int x1 = int(std::lround((left + width) / kTwipsPorPixel));
    const int y1 = int(std::lround((top + height) / kTwipsPorPixel));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}
