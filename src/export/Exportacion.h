// The export walk and the drawers of outlines and free texts: every visible element
// of the drawing, templates aside, drawn again onto a canvas in the fixed kind order.
#pragma once

#include "canvas/Lienzo.h"
#include "drawing/Dibujo.h"

#include <cstdint>

// Every kind in the fixed order, slots 0 to the kind's counter - 1, each through
// ExportarElemento.
void ExportarDibujo(const Dibujo& d, Lienzo& lienzo);

// Slot n of kind tipo: an empty slot, the template and a hidden element are
// skipped (a wall, window or door is hidden when its first outline segment is
// missing or hidden); any other goes to its kind's drawer. A drawer that fails
// keeps what it drew. Never throws.
void ExportarElemento(const Dibujo& d, Lienzo& lienzo, TipoElemento tipo, int16_t n);

// The drawers of walls, windows, doors and free texts. Each throws ErrorEjecucion
// where a slot or segment is missing; what it drew before stays.
// The two faces, and each cap as the wall's Visible1 and Visible2 say.
void ExportarPared(const Dibujo& d, Lienzo& lienzo, int16_t n);
// All eight segments, the eighth too whether or not the sheet shows it.
void ExportarVentana(const Dibujo& d, Lienzo& lienzo, int16_t n);
// Eight segments, twelve for a two-leaf door; the swing lines as four dashes.
void ExportarPuerta(const Dibujo& d, Lienzo& lienzo, int16_t n);
// The text at its whole-twip place, in its own font size.
void ExportarTextoLibre(const Dibujo& d, Lienzo& lienzo, int16_t n);

// A door's swing line as four dashes: the segment cut into sevenths of a whole
// number of twips each, drawn, skipped, drawn..., the last dash ending at the
// segment's own end.
void LineaDiscontinua(Lienzo& lienzo, float X1, float Y1, float X2, float Y2);
