// The sheet's scroll bars set as the user sets them: a different value runs the
// bar's change handler.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/Desplazamiento.h"

#include <cstdint>

inline void FijarValorHScroll1(Dibujo& d, int16_t Value) {
    if (d.HScroll1.Leer().Value != Value)
        HScroll1_Change(d, Value);
}

inline void FijarValorVScroll1(Dibujo& d, int16_t Value) {
    if (d.VScroll1.Leer().Value != Value)
        VScroll1_Change(d, Value);
}
