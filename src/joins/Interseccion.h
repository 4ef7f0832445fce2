// The geometric core of the joins: the crossing of two face lines, moving one end
// of a face onto it, and the two ways of pairing the faces of two walls.
#pragma once

#include "drawing/Dibujo.h"
#include "platform/Graficos.h"

#include <cstdint>

struct PuntoDoble {
    double X = 0, Y = 0;
};

// Crossing of the infinite lines through two segments, in double precision.
// Parallel lines (two vertical ones included) fail with a runtime error.
PuntoDoble CruceRectas(const Segmento& Linea1, const Segmento& Linea2);

// Face k (1 or 3) of wall n, read only. Slots above 3276 have no face index.
const Segmento& CaraPared(const Dibujo& d, int16_t n, int k);

// Leaves the crossing of the two lines in PuntoUnionX, PuntoUnionY; nothing is
// written there when it fails.
void PuntoUnion(Dibujo& d, const Segmento& Linea1, const Segmento& Linea2);
// Moves one end of face k of wall n onto the last crossing: the end beyond which
// the point lies, or the nearer one when it lies between them.
void AlargarLinea(Dibujo& d, int16_t n, int k);
// Corner pairings of ParedPrimera and ParedSegunda: face 1 with face 3 and face 3
// with face 1, or face 1 with face 1 and face 3 with face 3.
void Une1331(Dibujo& d);
void Une1133(Dibujo& d);
