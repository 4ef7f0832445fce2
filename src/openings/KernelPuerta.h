// The door drawing kernel: a door record turned into its twelve outline
// segments (frame, one leaf or two, dotted swing lines) and its handle inside
// the host wall, at the zoom in force.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

// Segment positions of a door in LineaPuerta(n, k).
enum SegmentoPuerta : int {
    kJambaInicio = 1,
    kJambaFin = 2,
    kMarcoInicio = 3,
    kMarcoFin = 4,
    kHoja1 = 5,  // 5 to 7: the first leaf
    kGiro1 = 8,  // its swing line
    kHoja2 = 9,  // 9 to 11: the second leaf of a "Doble"
    kGiro2 = 12, // its swing line
};

// Draws the loaded door n from its host wall's first face and selects it with a
// red handle in front; the host wall's handles and the last recorded door's
// handle go white. A door whose host wall or face is missing is not drawn and
// nothing changes. A failing step is skipped.
void PintarPuerta(Dibujo& d, int16_t n);
// Whether the kernel draws door p, once written, within the largest sheet at
// the zoom in force; a door it would not draw (no host wall or face) is.
bool PuertaAdmitida(const Dibujo& d, const ElementoPuerta& p);
// PintarPuerta when slot n holds a door; nothing otherwise.
void RepintarPuerta(Dibujo& d, int16_t n);
// Copies the end points of the twelve segments, hidden ones included, into the
// record; throws at the first segment that is missing.
void GuardarCoordenadasPuerta(Dibujo& d, int16_t n);
