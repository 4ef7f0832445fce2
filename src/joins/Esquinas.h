// Corner joins: the faces of the two picked walls extended or trimmed to their
// common corner, the caps at the joined ends hidden, the walls grouped.
#pragma once

#include "drawing/Dibujo.h"

// Joins ParedPrimera and ParedSegunda into a corner. Parallel walls, and walls at
// angles outside -90 to 90, get a message and nothing changes. No error leaves it.
void EsquinaParedes(Dibujo& d);
// The corner when exactly one of the two walls is vertical; called by
// EsquinaParedes. Throws at its first failing step before the closing steps.
void Esquina90(Dibujo& d);
