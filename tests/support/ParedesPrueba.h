// Helpers of the wall tests: loading a wall with its fields and catching the
// runtime error a routine passes on.
#pragma once

#include "drawing/Dibujo.h"

#include <functional>

inline ElementoPared& CargarPared(Dibujo& d, int16_t n, const QString& tipo, int16_t angulo,
                                  double longitud, float x, float y) {
    ElementoPared& p = d.Pared.Cargar(n);
    p.Tipo = Codigo<TipoPared>::DeTexto(tipo);
    p.Angulo = angulo;
    p.Longitud = longitud;
    p.InicialX = x;
    p.InicialY = y;
    p.Estado = EstadoElemento::Edicion;
    return p;
}

// The error number a call passes to its caller, 0 when it passes none.
inline int NumeroError(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorEjecucion& e) {
        return e.numero();
    }
    return 0;
}
