// Window and door handles set back to their idle look: white, behind the other
// items of the sheet. A slot without a handle is passed over.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

void DesmarcarVentana(Dibujo& d, int16_t n);
void DesmarcarPuerta(Dibujo& d, int16_t n);
