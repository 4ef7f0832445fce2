// Shared by the drawer tests: an element built from its kind, zoom, corner and
// code, and what its drawer records.
#pragma once

#include "canvas/LienzoGrabador.h"
#include "canvas/SimbolosMueble.h"

#include <gtest/gtest.h>

#include <vector>

inline ElementoMueble Elemento(TipoMueble tipo, double zoom, float left, float top,
                               const QString& codigo = {}) {
    ElementoMueble m;
    m.Tipo = tipo;
    m.FactorZOOM = zoom;
    m.Left = left;
    m.Top = top;
    if (tipo == TipoMueble::Mesa)
        m.ColocacionSillas = codigo;
    else
        m.Orientacion = Codigo<OrientacionMueble>::DeTexto(codigo);
    return m;
}

// Sizes of a furnished dwelling, at zoom 1 (a twip per millimetre).
inline ElementoMueble Amueblado(TipoMueble tipo, const char* codigo, float left, float top) {
    ElementoMueble m = Elemento(tipo, 1, left, top, QString::fromLatin1(codigo));
    m.MesaDimX = 1600;
    m.MesaDimY = 900;
    m.AnchoSilla = 450;
    m.AltoSilla = 500;
    m.DimX = 1220;
    m.DimY = 620;
    m.NumeroAsientos = 3;
    m.AnchoAsiento = 600;
    m.FondoAsiento = 700;
    m.Longitud = 1600;
    m.NumeroSenos = 2;
    m.Escurridor = 1;
    return m;
}

struct Grabacion {
    bool completo;
    int tomada;
    std::vector<Primitiva> primitivas;
};

inline Grabacion Grabar(const ElementoMueble& m) {
    LienzoGrabador g;
    const bool completo = ExportarMueble(g, m);
    return {completo, g.VecesTomada(), g.Primitivas()};
}

inline std::vector<Primitiva> Dibujar(const ElementoMueble& m) {
    const Grabacion g = Grabar(m);
    EXPECT_TRUE(g.completo);
    EXPECT_EQ(g.tomada, 1);
    return g.primitivas;
}

inline std::vector<TipoPrimitiva> Tipos(const std::vector<Primitiva>& ps) {
    std::vector<TipoPrimitiva> t;
    for (const Primitiva& p : ps)
        t.push_back(p.tipo);
    return t;
}

// Angles as the drawers pass them: the product of degrees and pi formed first.
inline float Grados(double g) {
    return float(g * 3.14159265358979 / 180);
}

using P = Primitiva;
