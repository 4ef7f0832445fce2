// Walls for the join tests: drawn by the wall kernel at a start point, angle and
// length, as the wall dialog leaves them, and read back face by face.
#pragma once

#include "ParedPrueba.h"
#include "drawing/Coordenadas.h"
#include "drawing/Dibujo.h"
#include "walls/KernelPared.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

struct Cara {
    float X1, Y1, X2, Y2;
    bool operator==(const Cara& o) const {
        return X1 == o.X1 && Y1 == o.Y1 && X2 == o.X2 && Y2 == o.Y2;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Cara& c) {
    return os.precision(9),
           os << "(" << c.X1 << ", " << c.Y1 << ")-(" << c.X2 << ", " << c.Y2 << ")";
}

inline Cara CaraDe(const Dibujo& d, int16_t n, int k) {
    const Segmento& s = d.LineaPared(n, k);
    return {s.X1, s.Y1, s.X2, s.Y2};
}

inline void PonerCara(Dibujo& d, int16_t n, int k, Cara c) {
    Segmento& s = d.LineaPared(n, k);
    s.X1 = c.X1;
    s.Y1 = c.Y1;
    s.X2 = c.X2;
    s.Y2 = c.Y2;
}

inline Segmento SegmentoDe(Cara c) {
    Segmento s;
    s.X1 = c.X1;
    s.Y1 = c.Y1;
    s.X2 = c.X2;
    s.Y2 = c.Y2;
    return s;
}

// Where a wall lies on the line of its first face, which passes (5000, 5000):
// through that point, ending 1000 before it, or starting 1000 after it.
enum Tramo { Pasa, Antes, Despues };

// A wall of the given angle placed so; 4000 long when it passes, else 2000.
inline int16_t Colocar(Dibujo& d, int16_t angulo, Tramo tramo) {
    const double desde[] = {-2000, -3000, 1000};
    const float x = CoordenadaX(5000, angulo, desde[tramo]);
    const float y = CoordenadaY(5000, angulo, desde[tramo]);
    return ParedDibujada(d, x, y, angulo, tramo == Pasa ? 4000 : 2000);
}
