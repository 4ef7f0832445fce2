// The ruler's own mouse events: a press records the grab, a move with the left
// button alone drags the ruler by it, a double-click hides it. A release only
// ends the drag.
#pragma once

#include "drawing/Dibujo.h"

void Regla_MouseDown(Dibujo& d, int Button, int Shift, float X, float Y);
// Failing statements are skipped.
void Regla_MouseMove(Dibujo& d, int Button, int Shift, float X, float Y);
void Regla_DblClick(Dibujo& d);
