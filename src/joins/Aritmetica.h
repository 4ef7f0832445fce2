// Double-precision steps that fail as the runtime does instead of leaving an
// infinity or a NaN behind: overflow (6) and division by zero (11).
#pragma once

#include "platform/ErrorEjecucion.h"

#include <cmath>

// The value itself; ErrDesbordamiento when it is not a finite number.
inline double Finito(double valor) {
    if (!std::isfinite(valor))
        throw ErrorEjecucion(ErrDesbordamiento);
    return valor;
}

// a / b; ErrDivisionPorCero for b = 0 (0 / 0 overflows, as the runtime has it).
inline double Dividir(double a, double b) {
    if (b == 0)
        throw ErrorEjecucion(a == 0 ? ErrDesbordamiento : ErrDivisionPorCero);
    return Finito(a / b);
}
