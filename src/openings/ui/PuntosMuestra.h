// The points and lines of the window and door dialogs' previews: twips inside
// the preview's frame, Y down, angles in whole 16-bit degrees.
#pragma once

#include "platform/Graficos.h"

#include <cstdint>

struct PuntoMuestra {
    float X = 0, Y = 0;
};

// An angle sum as a 16-bit angle; ErrDesbordamiento when it does not fit.
int16_t Angulo16(int angulo);
// The point at distance d and angle a from p, each coordinate by its own call
// of CoordenadaX and CoordenadaY; a negative d goes the opposite way.
PuntoMuestra Mover(PuntoMuestra p, int a, double d);
// The point at distance d and angle a before p: p less the move from the origin.
PuntoMuestra Antes(PuntoMuestra p, int a, double d);

PuntoMuestra Inicio(const Segmento& s);
PuntoMuestra Fin(const Segmento& s);
// The line from a to b, shown.
void Trazar(Segmento& s, PuntoMuestra a, PuntoMuestra b);
// A button's left and top for a point: 150 twips up and to the left of it.
PuntoMuestra Esquina(PuntoMuestra p);
