// The largest sheet the program draws on: beyond 2^24 twips a single-precision
// position no longer holds every whole twip, and the sheet widget would outgrow
// what the platform can size.
#pragma once

#include <cmath>

constexpr double kLadoMaximoHoja = 16777216; // twips

// Whether a sheet side in twips can be held: finite, not negative, not too large.
inline bool LadoHojaValido(double twips) {
    return std::isfinite(twips) && twips >= 0 && twips <= kLadoMaximoHoja;
}
