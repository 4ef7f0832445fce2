#include "drawing/Coordenadas.h"

#include "platform/ErrorEjecucion.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {
// Slightly below the true pi: the outlines must match the ones drawn before.
constexpr double kPi = 3.14159265358979;

// Cosine and sine of the angle in whole degrees, each as the single formula
// gives it; the angles drawings use most are worked out once per program run.
struct CosSen {
    double cos, sin;
};

CosSen Calcular(int16_t a) {
    return {std::cos((double(a) * kPi) / 180), std::sin((double(-a) * kPi) / 180)};
}

constexpr int kGiros = 720;

const CosSen& DeTabla(int16_t a) {
    static const std::array<CosSen, 2 * kGiros + 1> tabla = [] {
        std::array<CosSen, 2 * kGiros + 1> t{};
        for (int g = -kGiros; g <= kGiros; ++g)
            t[std::size_t(g + kGiros)] = Calcular(int16_t(g));
        return t;
    }();
    return tabla[std::size_t(a + kGiros)];
}

CosSen Trigonometria(int16_t a) {
    return std::abs(a) <= kGiros ? DeTabla(a) : Calcular(a);
}

} // namespace

float ASimple(double valor) {
    if (!(std::fabs(valor) <= FLT_MAX))
        throw ErrorEjecucion(ErrDesbordamiento);
    return static_cast<float>(valor);
}

float CoordenadaX(float x, int16_t a, double d) {
    if (a == 0)
        return ASimple(double(x) + d);
    return ASimple(double(x) + d * Trigonometria(a).cos);
}

float CoordenadaY(float y, int16_t a, double d) {
    if (a == 0)
        return y;
    return ASimple(double(y) + d * Trigonometria(a).sin);
}

Rumbo::Rumbo(int16_t a) : a_(a) {
    if (a == 0)
        return;
    const CosSen cs = Trigonometria(a);
    cos_ = cs.cos;
    sin_ = cs.sin;
}

float Rumbo::X(float x, double d) const {
    return a_ == 0 ? ASimple(double(x) + d) : ASimple(double(x) + d * cos_);
}

float Rumbo::Y(float y, double d) const {
    return a_ == 0 ? y : ASimple(double(y) + d * sin_);
}
