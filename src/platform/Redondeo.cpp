#include "platform/Redondeo.h"

#include "platform/ErrorEjecucion.h"

#include <cmath>

namespace {

double medioPar(double valor) {
    if (std::isnan(valor))
        throw ErrorEjecucion(ErrDesbordamiento);
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return std::nearbyint(valor);
}

} // namespace

int16_t RedondearEntero(double valor) {
    const double r = medioPar(valor);
    if (r < -32768.0 || r > 32767.0)
        throw ErrorEjecucion(ErrDesbordamiento);
    return static_cast<int16_t>(r);
}

int32_t RedondearLargo(double valor) {
    const double r = medioPar(valor);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw ErrorEjecucion(ErrDesbordamiento);
    return static_cast<int32_t>(r);
}

double Truncar(double valor) {
    return std::trunc(valor);
}
