// The outline a picture's painted pixels make: the outermost device columns and
// rows within a rectangle that hold one, and how many each of those four lines
// holds. Shared by the tests of symbols shown at fractional pixel ratios.
#pragma once

#include <QRect>

#include <algorithm>
#include <array>
#include <climits>
#include <ostream>

struct Contorno {
    int izquierda = INT_MAX, arriba = INT_MAX, derecha = -1, abajo = -1;
    std::array<int, 4> pixeles{};
    Contorno Desplazado(int x, int y) const {
        Contorno c = *this;
        c.izquierda += x;
        c.derecha += x;
        c.arriba += y;
        c.abajo += y;
        return c;
    }
    bool operator==(const Contorno& o) const {
        return izquierda == o.izquierda && arriba == o.arriba && derecha == o.derecha &&
               abajo == o.abajo && pixeles == o.pixeles;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Contorno& c) {
    return os << "columns " << c.izquierda << ".." << c.derecha << " rows " << c.arriba << ".."
              << c.abajo << " holding " << c.pixeles[0] << ", " << c.pixeles[1] << ", "
              << c.pixeles[2] << ", " << c.pixeles[3];
}

// The outline within r of the pixels for which pintado(x, y) holds.
template <class Pintado> Contorno ContornoDe(QRect r, Pintado pintado) {
    Contorno c;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pintado(x, y)) {
                c.izquierda = std::min(c.izquierda, x);
                c.arriba = std::min(c.arriba, y);
                c.derecha = std::max(c.derecha, x);
                c.abajo = std::max(c.abajo, y);
            }
    if (c.derecha < 0)
        return c;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        c.pixeles[0] += pintado(c.izquierda, y);
        c.pixeles[2] += pintado(c.derecha, y);
    }
    for (int x = r.left(); x <= r.right(); ++x) {
        c.pixeles[1] += pintado(x, c.arriba);
        c.pixeles[3] += pintado(x, c.abajo);
    }
    return c;
}
