// The window drawing kernel: a window record turned into its eight outline
// segments and its handle inside the host wall, at the zoom in force.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

// Segment positions of a window in LineaVentana(n, k).
enum SegmentoVentana : int { kJamba1 = 1, kJamba2 = 2, kBordeInterior = 8 };

// Draws the loaded window n from its host wall's first face and selects it with
// a red handle; the host wall's handles and the last recorded window's handle go
// white. A window whose host wall or face is missing is not drawn and nothing
// changes. A failing step is skipped.
void PintarVentana(Dibujo& d, int16_t n);
// Whether the kernel draws window v, once written, within the largest sheet at
// the zoom in force; a window it would not draw (no host wall or face) is.
bool VentanaAdmitida(const Dibujo& d, const ElementoVentana& v);
// PintarVentana when slot n holds a window; nothing otherwise.
void RepintarVentana(Dibujo& d, int16_t n);
// Copies the end points of the eight segments into the record; throws at the
// first segment that is missing.
void GuardarCoordenadasVentana(Dibujo& d, int16_t n);
