// Windows and doors in a host wall for tests: the wall's record and its first
// face placed by hand, so that the face's start point is exactly the one given.
#pragma once

#include "DatosPared.h"
#include "drawing/Dibujo.h"

#include <QString>

#include <cstdint>

// Loads wall m with its first face starting at (x, y), as its kernel leaves it.
inline void CargarParedHueco(Dibujo& d, int16_t m, const DatosPared& p) {
    CargarDatosPared(d, m, p);
    Segmento& cara = d.LineaPared.Cargar(m, 1);
    cara.X1 = p.x;
    cara.Y1 = p.y;
    cara.Visible = true;
    for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
        asas->Cargar(m).Visible = true;
    if (d.NumPared <= m)
        d.NumPared = int16_t(m + 1);
}

// An opening placed in wall m: the wall's copies taken as placement takes them.
template <class E>
E& CargarHueco(ArregloElementos<E>& huecos, int16_t& contador, int16_t n, const Dibujo& d,
               int16_t m) {
    E& e = huecos.Cargar(n);
    const ElementoPared& pared = d.Pared.Leer(m);
    e.NumeroPared = m;
    e.AnchoMuro = pared.AnchoMuro;
    e.AnchoTabique = pared.AnchoTabique;
    e.Angulo = pared.Angulo;
    e.Estado = EstadoElemento::Edicion;
    if (contador <= n)
        contador = int16_t(n + 1);
    return e;
}

inline ElementoVentana& CargarVentana(Dibujo& d, int16_t n, int16_t m) {
    ElementoVentana& v = CargarHueco(d.Ventana, d.NumVentana, n, d, m);
    v.Tipo = d.Pared.Leer(m).Tipo;
    return v;
}

inline ElementoPuerta& CargarPuerta(Dibujo& d, int16_t n, int16_t m) {
    return CargarHueco(d.Puerta, d.NumPuerta, n, d, m);
}
