// Conversions of positions and lengths to whole numbers: half-even rounding with
// an overflow error, and truncation toward zero for the grid snap.
#pragma once

#include <cstdint>

// Nearest integer, a value exactly halfway going to the even neighbour;
// ErrDesbordamiento outside the 16-bit range (or for NaN).
int16_t RedondearEntero(double valor);
// The same into 32 bits.
int32_t RedondearLargo(double valor);
// Toward zero, as the grid snap wants; no range check (the result stays a double).
double Truncar(double valor);
