// The main window's operations that open the window and door dialogs.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

class QWidget;

// The window dialog for window Index, shown modally and owned by principal;
// returns when it has closed.
void AbreVentanaProp(Dibujo& d, QWidget* principal, int16_t Index);
// The door dialog for door Index, alike.
void AbrePuertaProp(Dibujo& d, QWidget* principal, int16_t Index);
