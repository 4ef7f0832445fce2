// A wall's three handles set back to their idle look. Walls, windows and doors
// all call it when the selection or the hover highlight moves on.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

// The three handles back to white and to the back. A failing step is skipped.
void DesmarcarPared(Dibujo& d, int16_t n);
