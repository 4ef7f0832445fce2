// The grid: light lines kept in the sheet's own image, under every element, every
// Cuadricula × FactorZoomActual twips.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

// The grid's colour, &H00FFF0F0: a very light blue.
constexpr ColorVB kColorCuadricula = 0xFFF0F0;

// Clears the sheet's drawing: the grid goes.
void BorrarImagenHoja(Dibujo& d);

// Clears the sheet's drawing and draws the grid over the sheet's current size. A
// step that rounds to less than one twip draws no lines.
void DibujarCuadricula(Dibujo& d);

// The grid lines the image holds in one direction: horizontal lines at y = k × Paso
// for k from 0 to Ultima (running across the image's width), vertical lines at
// x = k × Paso (running down its height). Ultima is -1 when there are none.
struct LineasCuadricula {
    int32_t Paso = 0;
    int64_t Ultima = -1;
    float Largo = 0;
    int64_t Cantidad() const { return Ultima + 1; }
};
LineasCuadricula LineasHorizontales(const ImagenHoja& imagen);
LineasCuadricula LineasVerticales(const ImagenHoja& imagen);
