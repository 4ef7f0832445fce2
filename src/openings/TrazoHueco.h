// What the window and door kernels share: points at an angle from another point
// in the zoom in force and 16-bit angle sums.
#pragma once

#include "drawing/Coordenadas.h"
#include "drawing/Dibujo.h"
#include "drawing/MedidasAdmitidas.h"
#include "platform/ErrorEjecucion.h"
#include "platform/Graficos.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

struct Punto {
    float x = 0, y = 0;
};

// The point at distance u (twips) and angle a from q, each coordinate on its own.
inline Punto En(Punto q, int16_t a, double u) {
    return {CoordenadaX(q.x, a, u), CoordenadaY(q.y, a, u)};
}
inline Punto En(Punto q, const Rumbo& r, double u) {
    return {r.X(q.x, u), r.Y(q.y, u)};
}

inline Punto Inicio(const Segmento& s) {
    return {s.X1, s.Y1};
}
inline Punto Fin(const Segmento& s) {
    return {s.X2, s.Y2};
}
inline void FijarInicio(Segmento& s, Punto p) {
    s.X1 = p.x;
    s.Y1 = p.y;
}
inline void FijarFin(Segmento& s, Punto p) {
    s.X2 = p.x;
    s.Y2 = p.y;
}

// Angles are 16-bit: a sum beyond that range is an overflow.
inline int16_t SumaAngulo(int a, int b) {
    const int suma = a + b;
    if (suma < INT16_MIN || suma > INT16_MAX)
        throw ErrorEjecucion(ErrDesbordamiento);
    return int16_t(suma);
}

// The side of the wall that counts: on a wall drawn at a negative angle the
// first face is the lower one, so "Arriba" and "Abajo" change places. Any other
// value matches neither.
inline OrientacionHueco OrientacionEfectiva(OrientacionHueco orientacion, int16_t angulo) {
    if (angulo >= 0)
        return orientacion;
    if (orientacion == OrientacionHueco::Arriba)
        return OrientacionHueco::Abajo;
    if (orientacion == OrientacionHueco::Abajo)
        return OrientacionHueco::Arriba;
    return OrientacionHueco::Otro;
}

// Where an opening of length largo starts along a wall of length pared (mm):
// centred, at distancia from the start or from the end; from the start for any
// other alignment. Nothing keeps it inside the wall.
inline double DesplazamientoHueco(AlineacionHueco alineacion, double pared, double largo,
                                  double distancia) {
    switch (alineacion) {
    case AlineacionHueco::Centro:
        return (pared - largo) / 2;
    case AlineacionHueco::Izquierda:
        return distancia;
    case AlineacionHueco::Derecha:
        return pared - largo - distancia;
    case AlineacionHueco::Otro:
        break;
    }
    return 0;
}

// The first face of host wall m, from whose start an opening is measured; none
// when the slot holds no wall or the wall was never drawn.
inline const Segmento* PrimeraCara(const Dibujo& d, int16_t m) {
    if (!d.Pared.Existe(m) || !d.LineaPared.Existe(m, 1))
        return nullptr;
    return &d.LineaPared.Leer(m, 1);
}

// Whether an opening that reaches aLoLargo mm along its wall and aTraves mm
// across it, both from the start of the wall's first face, stays within the
// largest sheet at zoom z: no point is further from that start than the diagonal.
inline bool HuecoAdmitido(const Segmento& cara, double aLoLargo, double aTraves, double z) {
    return AlcanceAdmitido(cara.X1, cara.Y1, std::hypot(aLoLargo, aTraves) * z);
}

// How far an opening of length largo starting at desplazamiento reaches along its wall.
inline double AlcanceALoLargo(double desplazamiento, double largo) {
    return std::max(std::fabs(desplazamiento), std::fabs(desplazamiento + largo));
}
