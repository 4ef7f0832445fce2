// Shared by the export tests: walls, windows, doors, texts and symbols put into a
// drawing as their kernels leave them, the outline segments set by hand.
#pragma once

#include "canvas/LienzoGrabador.h"
#include "drawing/Dibujo.h"
#include "export/Exportacion.h"

#include <array>
#include <vector>

using Linea = std::array<float, 4>;
using Lineas = std::vector<Linea>;

// Slot n of a kind loaded, its counter raised past it.
template <class T>
T& CargarEn(Dibujo& d, ArregloElementos<T>& arreglo, TipoElemento tipo, int16_t n) {
    T& e = arreglo.Cargar(n);
    if (d.Num(tipo) <= n)
        d.Num(tipo) = int16_t(n + 1);
    return e;
}

template <int N> void Segmentos(ArregloGrafico<Segmento, N>& lineas, int16_t n, const Lineas& ls) {
    int k = 1;
    for (const Linea& l : ls) {
        Segmento& s = lineas.Cargar(n, k++);
        s.X1 = l[0];
        s.Y1 = l[1];
        s.X2 = l[2];
        s.Y2 = l[3];
        s.Visible = true;
    }
}

// Lines told apart by their number k = 1..cuantas: (base + k, k) to (base + k, k + 5).
inline Lineas Numeradas(int cuantas, float base) {
    Lineas ls;
    for (int k = 1; k <= cuantas; ++k)
        ls.push_back({base + k, float(k), base + k, float(k + 5)});
    return ls;
}

inline Primitiva Trazo(const Linea& l) {
    return Primitiva::Segmento(l[0], l[1], l[2], l[3]);
}

inline ElementoPared& Pared(Dibujo& d, int16_t n, const Lineas& ls) {
    ElementoPared& p = CargarEn(d, d.Pared, TipoElemento::Pared, n);
    Segmentos(d.LineaPared, n, ls);
    return p;
}

inline ElementoVentana& Ventana(Dibujo& d, int16_t n, const Lineas& ls) {
    ElementoVentana& v = CargarEn(d, d.Ventana, TipoElemento::Ventana, n);
    Segmentos(d.LineaVentana, n, ls);
    return v;
}

inline ElementoPuerta& Puerta(Dibujo& d, int16_t n, const char* lateral, const Lineas& ls) {
    ElementoPuerta& p = CargarEn(d, d.Puerta, TipoElemento::Puerta, n);
    p.OrientacionLateral = Codigo<LadoPuerta>::DeTexto(QString::fromUtf8(lateral));
    Segmentos(d.LineaPuerta, n, ls);
    return p;
}

inline ElementoTextoLibre& Texto(Dibujo& d, int16_t n, const char* texto, float left, float top,
                                 double puntos = 6) {
    ElementoTextoLibre& t = CargarEn(d, d.TextoLibre, TipoElemento::TextoLibre, n);
    t.Text = QString::fromUtf8(texto);
    t.Left = left;
    t.Top = top;
    t.FontSize = puntos;
    t.Visible = true;
    return t;
}

inline ElementoMueble& Mueble(Dibujo& d, TipoMueble tipo, int16_t n, float left, float top) {
    ElementoMueble& m = CargarEn(d, d.Mueble(tipo), TipoElemento(int(tipo)), n);
    m.Left = left;
    m.Top = top;
    m.Visible = true;
    m.FactorZOOM = 1;
    return m;
}

inline std::vector<Primitiva> Exportar(const Dibujo& d) {
    LienzoGrabador g;
    ExportarDibujo(d, g);
    return g.Primitivas();
}
