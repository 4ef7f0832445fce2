// The free text labels' event procedures: sizing to the text, selection and
// frame, the default caption of an empty text, press, drag and snap.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"

#include <cstdint>

// The box as wide as its text followed by "X" plus 60 twips and as high as that
// string; the frame follows while the text has the focus.
void TextoLibre_Change(Dibujo& d, EntornoElementos& e, int16_t Index);
void TextoLibre_GotFocus(Dibujo& d, EntornoElementos& e, int16_t Index);
// The frame hidden; an empty text becomes "Texto Libre(" slot ")".
void TextoLibre_LostFocus(Dibujo& d, EntornoElementos& e, int16_t Index);
void TextoLibre_MouseDown(Dibujo& d, EntornoElementos& e, int16_t Index, int Button, int Shift,
                          float X, float Y);
void TextoLibre_MouseMove(Dibujo& d, EntornoElementos& e, int16_t Index, int Button, int Shift,
                          float X, float Y);
