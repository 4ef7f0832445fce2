#include "joins/Interseccion.h"

#include "drawing/Coordenadas.h"
#include "joins/Aritmetica.h"

#include <cmath>

namespace {

// The line's slope and intercept, only asked for when the line is not vertical.
struct Recta {
    double X1, Y1, X2, Y2;
    double dx() const { return X2 - X1; }
    double m() const { return Dividir(Y2 - Y1, dx()); }
    double b() const { return Finito(Y1 - m() * X1); }
};

PuntoDoble Cruce(const Recta& r1, const Recta& r2) {
    const double dx1 = r1.dx();
    const double dx2 = r2.dx();
    PuntoDoble p;
    if (dx1 == 0) {
        p.X = r1.X1;
    } else if (dx2 == 0) {
        p.X = r2.X1;
    } else {
        // (b1 - b2) / (m2 - m1), kept in the order that the outlines drawn before used.
        const double numerador = Finito(Finito((r1.b() - r2.b()) * dx2) * dx1);
        const double denominador = Finito(dx1 * r2.Y2 - dx1 * r2.Y1 - (dx2 * r1.Y2 - dx2 * r1.Y1));
        p.X = Dividir(numerador, denominador);
    }
    if (dx1 != 0)
        p.Y = Finito(r1.b() + Dividir(Finito((r1.Y2 - r1.Y1) * p.X), dx1));
    else
        p.Y = Finito(r2.b() + Dividir(Finito((r2.Y2 - r2.Y1) * p.X), dx2));
    return p;
}

Recta RectaDe(const Segmento& s) {
    return {s.X1, s.Y1, s.X2, s.Y2};
}

} // namespace

PuntoDoble CruceRectas(const Segmento& Linea1, const Segmento& Linea2) {
    return Cruce(RectaDe(Linea1), RectaDe(Linea2));
}

const Segmento& CaraPared(const Dibujo& d, int16_t n, int k) {
    // The face index is the slot's digits followed by k, a 16-bit number.
    if (n > 3276)
        throw ErrorEjecucion(ErrDesbordamiento);
    return d.LineaPared(n, k);
}

void PuntoUnion(Dibujo& d, const Segmento& Linea1, const Segmento& Linea2) {
    const Recta r1 = RectaDe(Linea1);
    const Recta r2 = RectaDe(Linea2);
    const PuntoDoble p = Cruce(r1, r2);
    d.PuntoUnionX = p.X;
    d.PuntoUnionY = p.Y;
}

void AlargarLinea(Dibujo& d, int16_t n, int k) {
    CaraPared(d, n, k); // fails before anything moves when the face is missing
    Segmento& s = d.LineaPared(n, k);
    const float px = ASimple(d.PuntoUnionX);
    const float py = ASimple(d.PuntoUnionY);
    bool moverInicio;
    if (s.X1 == s.X2) {
        const bool antesInicio = s.Y1 < s.Y2 ? py < s.Y1 : py > s.Y1;
        const bool trasFinal = s.Y1 < s.Y2 ? py > s.Y2 : py < s.Y2;
        if (antesInicio) {
            moverInicio = true;
        } else if (trasFinal) {
            moverInicio = false;
        } else {
            const double d1 = std::fabs(double(s.Y1) - d.PuntoUnionY);
            const double d2 = std::fabs(double(s.Y2) - d.PuntoUnionY);
            moverInicio = d2 > d1;
        }
    } else if (px < s.X1) {
        moverInicio = true;
    } else if (px > s.X2) {
        moverInicio = false;
    } else {
        const double d1 = std::fabs(double(s.X1) - d.PuntoUnionX);
        const double d2 = std::fabs(double(s.X2) - d.PuntoUnionX);
        moverInicio = d2 > d1;
    }
    if (moverInicio) {
        s.X1 = px;
        s.Y1 = py;
    } else {
        s.X2 = px;
        s.Y2 = py;
    }
}

namespace {
void Emparejar(Dibujo& d, int caraP1, int caraS1, int caraP2, int caraS2) {
    const int16_t P = d.ParedPrimera;
    const int16_t S = d.ParedSegunda;
    PuntoUnion(d, CaraPared(d, P, caraP1), CaraPared(d, S, caraS1));
    AlargarLinea(d, P, caraP1);
    AlargarLinea(d, S, caraS1);
    PuntoUnion(d, CaraPared(d, P, caraP2), CaraPared(d, S, caraS2));
    AlargarLinea(d, P, caraP2);
    AlargarLinea(d, S, caraS2);
}
} // namespace

void Une1331(Dibujo& d) {
    Emparejar(d, 1, 3, 3, 1);
}
void Une1133(Dibujo& d) {
    Emparejar(d, 1, 1, 3, 3);
}
