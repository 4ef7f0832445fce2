// Deleting a wall: its windows and doors, its element, its three handles and
// its four segments.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

// Deletes every window and door whose host is wall n.
void EliminarHuecosPared(Dibujo& d, int16_t n);

// Deletes wall n with its openings, handles and segments; a failing step is skipped, so
// an empty slot unloads nothing.
void EliminarPared(Dibujo& d, int16_t n);
