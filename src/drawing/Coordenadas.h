// The point at a distance and a whole-degree angle from another point, on the
// sheet (Y down). Every wall, window and door outline rests on these two.
#pragma once

#include <cstdint>

// X of the point at distance d (twips) and angle a (degrees, counter-clockwise)
// from a point with X x; ErrDesbordamiento when it does not fit a single.
float CoordenadaX(float x, int16_t a, double d);
// Y of the same point, for a start point with Y y.
float CoordenadaY(float y, int16_t a, double d);

// One angle for many points: CoordenadaX and CoordenadaY to the bit, with the
// angle's cosine and sine worked out once.
class Rumbo {
public:
    explicit Rumbo(int16_t a = 0);
    float X(float x, double d) const;
    float Y(float y, double d) const;

private:
    int16_t a_;
    double cos_ = 1, sin_ = 0;
};

// A double stored as a single, as the sheet keeps positions; ErrDesbordamiento
// beyond the single range.
float ASimple(double valor);
