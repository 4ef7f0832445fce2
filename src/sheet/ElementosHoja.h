// What the symbols and the free texts on the sheet do alike: the selection and
// its frame RectSel, 15 twips outside the element, the press that records the
// grab point, and the pointer move that drags, snaps and keeps the frame on.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"

#include <cstdint>

// DesmarcarPared, DesmarcarVentana or DesmarcarPuerta on IndiceActivo, by
// ElementoActivo; any other selection has no handles to set back.
void DesmarcarSeleccion(Dibujo& d);

// Whether ElementoActivo and IndiceActivo name element n of this kind.
bool EsSeleccion(const Dibujo& d, TipoElemento tipo, int16_t n);

// Moves RectSel round the rectangle, keeping its visibility.
void EnmarcarEn(Dibujo& d, float Left, float Top, float Width, float Height);

// Focus gained: the previous selection set back, element n selected and framed,
// brought to the front, and the frame shown.
void SeleccionarConFoco(Dibujo& d, EntornoElementos& e, TipoElemento tipo, int16_t n, float Left,
                        float Top, float Width, float Height);

// Press, whatever the button: the grab point in whole twips (halves to even),
// the platform's drag when immediate drag is off, and the hand on the sheet.
void PulsarElemento(Dibujo& d, EntornoElementos& e, TipoElemento tipo, int16_t n, float X, float Y);

// Pointer move: the left button alone drags; anything else snaps the selected
// element when Iman is on; then the frame follows the selected element. A
// statement that fails is skipped.
void MoverElemento(Dibujo& d, EntornoElementos& e, TipoElemento tipo, int16_t n, int Button,
                   float X, float Y);
