// The grid on the sheet. The lines repeat every Paso / gcd(Paso, 15) pixels, so
// a tile of that period drawn once per step covers the grid's inside at the
// cost of a fill; only its edges, where the lines begin and end, are drawn line
// by line. Either way the pixels are those of the lines.
#pragma once

#include "drawing/Vista.h"

#include <QImage>
#include <QRectF>

#include <cstdint>

class QPainter;

// Draws the grid lines that meet zona (sheet twips) one by one, into a painter
// whose device has one pixel per 15 twips, the sheet's corner at its origin.
void PintarLineasCuadricula(QPainter& g, const ImagenHoja& imagen, const QRectF& zona);

class CuadriculaPintada {
public:
    // The grid where it meets zona, as PintarLineasCuadricula draws it.
    void Pintar(QPainter& g, const ImagenHoja& imagen, const QRectF& zona);

private:
    bool PrepararTesela(int32_t paso);

    int32_t paso_ = 0; // the step the tile was drawn for
    int periodo_ = 0;  // pixels
    QImage tesela_;
};
