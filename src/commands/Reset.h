// Putting the drawing back into its starting state, and ending a pending editing
// mode before a main-toolbar command.
#pragma once

#include "drawing/Dibujo.h"

#include <QString>

// The thirteen steps of the reset, the settings read from the settings file at
// rutaConfiguracion. An error ends it at the failing step and reaches the caller.
void ResetearDibujo(Dibujo& d, const QString& rutaConfiguracion);

// In any mode but "Aspa": unloads a new wall that still waits for its start point,
// returns to "Aspa" and gives the sheet the cross cursor. A new window or door
// waiting for its wall stays loaded.
void TerminarModoPendiente(Dibujo& d);
