// Deleting a wall: its element, its three handles and its four segments.
#pragma once

#include "shell/Dibujo.h"

#include <cstdint>

// Deletes wall n with its handles and segments; a failing step is skipped, so
// an empty slot unloads nothing.
void EliminarPared(Dibujo& d, int16_t n);
