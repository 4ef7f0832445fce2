// The grid on the sheet. The lines repeat every Paso / gcd(Paso, 15) pixels, so
// a tile of that period, or of the few periods that fill whole device pixels on a
// screen of high density, drawn once per step covers the grid's inside at the
// cost of a fill; only its edges, where the lines begin and end, are drawn line
// by line. Either way the pixels are those of the lines.
#pragma once

#include "drawing/Vista.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <vector>

class PixelesDispositivo;
class QPainter;

// Draws the grid lines that meet zona (sheet twips) one by one in color, into a
// painter that has one pixel per 15 twips, the sheet's corner at its origin.
void PintarLineasCuadricula(QPainter& g, const ImagenHoja& imagen, const QRectF& zona,
                            const QColor& color);

class CuadriculaPintada {
public:
    // The grid where it meets zona, as PintarLineasCuadricula draws it.
    void Pintar(QPainter& g, const ImagenHoja& imagen, const QRectF& zona, const QColor& color);

    // The sheet's ground, opaque: the grid's inside is then laid down with its
    // ground, lines and all, and whoever paints the sheet leaves that part to it.
    void FijarFondo(const QColor& fondo);
    // The pixels that Pintar covers whole, ground included, wherever it is asked
    // to paint, whatever device pixels the painter rounds them to; empty without
    // a ground or where it draws the lines one by one.
    QRect Opaca(const QPainter& g, const ImagenHoja& imagen);

private:
    // A tile is drawn for a step and colour, and for the device pixels the
    // painter lays the sheet's pixels on.
    struct Tesela {
        int32_t paso;
        QColor color;
        double escalaX, escalaY;
        QPointF fraccion;
        QImage imagen;
    };
    const QImage& PrepararTesela(int32_t paso, const QColor& color, const PixelesDispositivo& px);
    // The device pixels the tile covers, counted as px counts them; none where
    // the lines are drawn one by one.
    static std::optional<QRect> Interior(const PixelesDispositivo& px, const QPainter& g,
                                         const ImagenHoja& imagen);

    std::vector<Tesela> teselas_; // the last few drawn, oldest first
    QColor fondo_;
};
