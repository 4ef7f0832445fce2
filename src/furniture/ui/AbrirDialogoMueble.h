// Opens a furniture or fixture kind's properties dialog on one slot, as the
// symbol's double-click, Timer2 and "Definir" ask for it.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>
#include <memory>

class DialogoMueble;
class QWidget;

// The kind's dialog, built afresh for one showing.
std::unique_ptr<DialogoMueble> CrearDialogoMueble(Dibujo& d, TipoMueble tipo, QWidget* principal,
                                                  bool conDueno);

// Shows the dialog of tipo modally on slot Numero and returns once it closed:
// owned by the main window principal when conDueno (the double-click and Timer2),
// without an owner otherwise ("Definir"), docked on principal's right edge either
// way. A slot whose element cannot be read shows nothing and writes nothing.
void AbrirDialogoMueble(Dibujo& d, QWidget* principal, TipoMueble tipo, int16_t Numero,
                        bool conDueno);
