// The zoom step: the zoom factor one step round the cycle 0.5 → 1.0 → 1.5 → 0.5,
// and everything on the sheet rescaled by new/old, keeping the view's centre.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"

// Where a step goes: the level stepped to and its ratio to the factor in force.
struct PasoZoom {
    double Factor = 0;
    double Relacion = 0;
};

// The next level. A factor that is none of the three levels (a drawing file may
// hold any) steps to the first level above it, or to the first level when it is
// above them all; the ratio is always taken from the factor in force.
PasoZoom SiguienteZoom(const Dibujo& d);

enum class ResultadoZoom { Hecho, FactorNoValido, HojaDemasiadoGrande };

// Whether the step can be taken: a finite positive ratio (a factor of 0, negative
// or not a number has none) and a sheet that stays within its largest size.
ResultadoZoom ComprobarZoom(const Dibujo& d, const PasoZoom& paso);

// One axis of the view's centre: the offset (0 or negative) that brings the sheet
// point at the centre of the extent back to the centre after scaling by Relacion,
// never positive.
float DesplazamientoCentrado(float Desplazamiento, float Extension, double Relacion);

// The step: the sheet, the ruler, every symbol (templates included), every wall's
// faces, caps and handles and its record, every window and door redrawn with a
// white handle, the free texts, the view's centre, the scroll bars and the grid,
// in that order. The selection, the red handles of a selected wall, window or
// door and the frame round a focused symbol or text are kept. A step that cannot
// be taken changes nothing and tells the user why.
ResultadoZoom EjecutarZOOM(Dibujo& d, EntornoElementos& e);
