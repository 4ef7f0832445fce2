// The sheet's place in the viewport: the scroll bars kept in step with it, their
// change handlers, the sheet's size, panning with the band Vector and the drop of
// a dragged control.
#pragma once

#include "drawing/ControlMovible.h"
#include "drawing/Dibujo.h"

#include <cstdint>

// Across, then down: a bar is enabled while the sheet overhangs the viewport and
// holds the part of the overhang scrolled away as a whole percentage.
void ActualizarBarras(Dibujo& d);

// The sheet's left (top) at Value percent of its overhang.
void HScroll1_Change(Dibujo& d, int16_t Value);
void VScroll1_Change(Dibujo& d, int16_t Value);

// Moves and sizes the sheet; a change of size runs Picture1_Resize.
void ColocarHoja(Dibujo& d, float Left, float Top, float Width, float Height);
void FijarAnchoHoja(Dibujo& d, float Width);
void FijarAltoHoja(Dibujo& d, float Height);
void Picture1_Resize(Dibujo& d);

// The sheet's offset after a pan step: never positive, and never so far that
// area beyond the sheet's far edge shows.
double DesplazamientoLimitado(double Posicion, int32_t Paso, double Visor, double Hoja);

// Pan: the band from the press point, its far end following the pointer, and the
// release that moves the sheet by the band; a release with no band shown (no pan
// under way) moves nothing. Failing statements are skipped.
void EmpezarArrastreHoja(Dibujo& d, float X, float Y);
void SeguirArrastreHoja(Dibujo& d, float X, float Y);
void TerminarArrastreHoja(Dibujo& d);

// A control dropped on the bare sheet at (X, Y): its grab point lands there.
void SoltarEnHoja(Dibujo& d, ControlMovible& Source, float X, float Y);
