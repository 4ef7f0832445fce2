// The furniture and fixture symbols' event procedures, one set for the eighteen
// kinds: focus gained and lost, press, pointer move and double-click; and the
// size a symbol's control gives itself.
#pragma once

#include "canvas/SimboloMueble.h"
#include "drawing/Dibujo.h"
#include "drawing/ElementoMueble.h"
#include "sheet/EntornoElementos.h"

#include <cstdint>

// The control's width and height in twips: its symbol's extent in whole pixels.
// A symbol that draws nothing still gets a small square, so that it can be picked.
struct TamanoMueble {
    float Width = 0, Height = 0;
};
TamanoMueble TamanoControlMueble(const ElementoMueble& m);
TamanoMueble TamanoControlMueble(const MedidaSimbolo& medida);

void Mbl_GotFocus(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index);
void Mbl_LostFocus(Dibujo& d, TipoMueble tipo, int16_t Index);
void Mbl_MouseDown(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index, int Button,
                   int Shift, float X, float Y);
void Mbl_MouseMove(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index, int Button,
                   int Shift, float X, float Y);
// Only with immediate drag on: the table, chair and seating dialogs through
// Timer2, the others at once on IndiceActivo. A statement that fails is skipped.
void Mbl_DblClick(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index);
