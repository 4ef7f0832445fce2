#include "drawing/Coordenadas.h"

#include "platform/ErrorEjecucion.h"

#include <cfloat>
#include <cmath>

namespace {
// Slightly below the true pi: the outlines must match the ones drawn before.
constexpr double kPi = 3.14159265358979;
} // namespace

float ASimple(double valor) {
    if (!(std::fabs(valor) <= FLT_MAX))
        throw ErrorEjecucion(ErrDesbordamiento);
    return static_cast<float>(valor);
}

float CoordenadaX(float x, int16_t a, double d) {
    if (a == 0)
        return ASimple(double(x) + d);
    const double r = (double(a) * kPi) / 180;
    return ASimple(double(x) + d * std::cos(r));
}

float CoordenadaY(float y, int16_t a, double d) {
    if (a == 0)
        return y;
    const double r = (double(-a) * kPi) / 180;
    return ASimple(double(y) + d * std::sin(r));
}
