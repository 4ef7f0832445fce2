#include "drawing/MedidasAdmitidas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double ZoomMayor(const Dibujo& d) {
    return std::max({d.NivelZoom1, d.NivelZoom2, d.NivelZoom3, d.FactorZoomActual});
}

bool MedidaAdmitida(const Dibujo& d, double milimetros) {
    return std::isfinite(milimetros) && milimetros >= 0 &&
           milimetros * ZoomMayor(d) <= kLadoMaximoHoja;
}

bool GruesoAdmitido(const Dibujo& d, double milimetros) {
    // Rounded half to even, 16383.5 would make 16384, and twice that 32768.
    return MedidaAdmitida(d, milimetros) && milimetros < 16383.5;
}

bool AnguloAdmitido(int grados) {
    return std::abs(grados) <= kAnguloMaximo;
}

bool AlcanceAdmitido(double x, double y, double alcance) {
    const auto cabe = [&](double v) { return std::fabs(v) + alcance <= kLadoMaximoHoja; };
    return std::isfinite(alcance) && alcance >= 0 && cabe(x) && cabe(y);
}
