// Whether what a kernel drew lies where a position can be held: every
// coordinate finite and within the largest sheet's side either way.
#pragma once

#include "drawing/MedidasAdmitidas.h"
#include "platform/Graficos.h"

#include <cmath>
#include <initializer_list>

inline bool DentroDeHoja(std::initializer_list<float> valores) {
    for (const float v : valores)
        if (!(std::fabs(v) <= kLadoMaximoHoja))
            return false;
    return true;
}

inline bool DentroDeHoja(const Segmento& s) {
    return DentroDeHoja({s.X1, s.Y1, s.X2, s.Y2});
}

inline bool DentroDeHoja(const Asa& a) {
    return DentroDeHoja({a.Left, a.Top, a.Left + a.Width, a.Top + a.Height});
}
