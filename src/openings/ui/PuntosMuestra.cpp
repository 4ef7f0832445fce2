#include "openings/ui/PuntosMuestra.h"

#include "drawing/Coordenadas.h"
#include "platform/ErrorEjecucion.h"

#include <limits>

int16_t Angulo16(int angulo) {
    if (angulo < std::numeric_limits<int16_t>::min() ||
        angulo > std::numeric_limits<int16_t>::max())
        throw ErrorEjecucion(ErrDesbordamiento);
    return int16_t(angulo);
}

PuntoMuestra Mover(PuntoMuestra p, int a, double d) {
    const int16_t angulo = Angulo16(a);
    return {CoordenadaX(p.X, angulo, d), CoordenadaY(p.Y, angulo, d)};
}

PuntoMuestra Antes(PuntoMuestra p, int a, double d) {
    const int16_t angulo = Angulo16(a);
    return {p.X - CoordenadaX(0, angulo, d), p.Y - CoordenadaY(0, angulo, d)};
}

PuntoMuestra Inicio(const Segmento& s) {
    return {s.X1, s.Y1};
}

PuntoMuestra Fin(const Segmento& s) {
    return {s.X2, s.Y2};
}

void Trazar(Segmento& s, PuntoMuestra a, PuntoMuestra b) {
    s.X1 = a.X;
    s.Y1 = a.Y;
    s.X2 = b.X;
    s.Y2 = b.Y;
    s.Visible = true;
}

PuntoMuestra Esquina(PuntoMuestra p) {
    return {p.X - 150, p.Y - 150};
}
