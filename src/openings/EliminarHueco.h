// Deleting one window or door: its element, handle and segments, then the
// host wall's group kept in step with the openings that gave it.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

// Deletes window n. It stops at the first piece that does not exist (a window
// never placed has neither handle nor segments); only a window that gave its
// wall a group of its own hands that role on, or takes the group away.
void EliminarVentana(Dibujo& d, int16_t n);
// The same for door n, handing the role only to another door.
void EliminarPuerta(Dibujo& d, int16_t n);
