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

Rumbo::Rumbo(int16_t a) : a_(a) {
    if (a == 0)
        return;
    cos_ = std::cos((double(a) * kPi) / 180);
    sin_ = std::sin((double(-a) * kPi) / 180);
}

float Rumbo::X(float x, double d) const {
    return a_ == 0 ? ASimple(double(x) + d) : ASimple(double(x) + d * cos_);
}

float Rumbo::Y(float y, double d) const {
    return a_ == 0 ? y : ASimple(double(y) + d * sin_);
}
