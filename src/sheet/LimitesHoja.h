// The largest sheet side the program draws on (kLadoMaximoHoja) and whether a
// sheet side can be held.
#pragma once

#include "drawing/MedidasAdmitidas.h"

#include <cmath>

// Whether a sheet side in twips can be held: finite, not negative, not too large.
inline bool LadoHojaValido(double twips) {
    return std::isfinite(twips) && twips >= 0 && twips <= kLadoMaximoHoja;
}
