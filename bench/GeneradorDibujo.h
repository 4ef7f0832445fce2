// Large drawings for the benchmarks: elements spread over the sheet, placed the
// same way on every run.
#pragma once

#include "HuecosPrueba.h"
#include "ParedesPrueba.h"
#include "drawing/Dibujo.h"

#include <cstdint>
#include <vector>

// Reproducible pseudo-random numbers, the same on every platform.
class Azar {
public:
    explicit Azar(uint32_t semilla) : estado_(semilla) {}
    // A whole number from 0 to tope - 1.
    int Entero(int tope) {
        estado_ = estado_ * 1664525u + 1013904223u;
        return int((estado_ >> 8) % uint32_t(tope));
    }

private:
    uint32_t estado_;
};

// Loads walls into slots 1..cuantas over a sheet of lado mm square at the zoom in
// force: walls, partitions and pillars, 1 to 5 m long, at the dialog's angles.
// Only the records: the caller draws them.
inline void GenerarParedes(Dibujo& d, int16_t cuantas, double lado = 20000) {
    Azar azar(20231);
    const char* const tipos[] = {"Muro", "Tabique", "Pilar"};
    for (int16_t n = 1; n <= cuantas; ++n) {
        const QString tipo = QString::fromLatin1(tipos[azar.Entero(3)]);
        const auto angulo = int16_t(-90 + 15 * azar.Entero(13));
        const double longitud = tipo == "Pilar" ? 300 : 1000 + 100 * azar.Entero(41);
        const auto x = float(azar.Entero(int(lado)) * d.FactorZoomActual);
        const auto y = float(azar.Entero(int(lado)) * d.FactorZoomActual);
        CargarPared(d, n, tipo, angulo, longitud, x, y);
    }
    d.NumPared = int16_t(cuantas + 1);
}

// Loads cuantos furniture symbols, the eighteen kinds in turn, spread over a
// sheet of lado mm square at the zoom in force and shown, as opening a drawing
// leaves them. Their counters are raised past them.
inline void GenerarMuebles(Dibujo& d, int cuantos, double lado = 20000) {
    Azar azar(5113);
    for (int i = 0; i < cuantos; ++i) {
        const auto tipo = TipoMueble(i % kTiposMueble);
        int16_t& contador = d.Num(TipoElemento(int(tipo)));
        ElementoMueble& m = d.Mueble(tipo).Cargar(contador++);
        m.FactorZOOM = d.FactorZoomActual;
        m.Left = float(azar.Entero(int(lado)) * d.FactorZoomActual);
        m.Top = float(azar.Entero(int(lado)) * d.FactorZoomActual);
        m.Visible = true;
    }
}

// Loads cuantos free texts in slots 1..cuantos over the same sheet, shown, with
// short labels, or with notes of largo characters when it is given; the caller
// sizes them (TextoLibre_Change).
inline void GenerarTextos(Dibujo& d, int16_t cuantos, double lado = 20000, int largo = 0) {
    Azar azar(7919);
    const char* const nombres[] = {"Salón", "Cocina", "Baño", "Dormitorio", "Pasillo"};
    const QString nota = QStringLiteral(" con armario empotrado, suelo de roble y ventana al "
                                        "patio interior de la manzana");
    for (int16_t n = 1; n <= cuantos; ++n) {
        ElementoTextoLibre& t = d.TextoLibre.Cargar(n);
        t.Text = QString::fromUtf8(nombres[azar.Entero(5)]) + QString::number(n);
        if (largo > 0)
            t.Text = (t.Text + nota.repeated(largo / int(nota.size()) + 1)).left(largo);
        t.FontSize = 12 * d.FactorZoomActual;
        t.Left = float(azar.Entero(int(lado)) * d.FactorZoomActual);
        t.Top = float(azar.Entero(int(lado)) * d.FactorZoomActual);
        t.Visible = true;
    }
    d.NumTexto = int16_t(cuantos + 1);
}

// Loads windows into slots 1..ventanas and doors into 1..puertas, one by one
// into the loaded walls in turn, with the wall's copies as placement takes
// them: centred, 600 mm long or one leaf of 720 mm, either side. Only the
// records: the caller draws them.
inline void ColocarHuecos(Dibujo& d, int16_t ventanas, int16_t puertas) {
    Azar azar(6007);
    std::vector<int16_t> paredes;
    d.Pared.ParaCadaElemento([&](int16_t n, const ElementoPared&) { paredes.push_back(n); });
    if (paredes.empty())
        return;
    const auto alinear = [&](ElementoHueco& h) {
        h.Alineacion = AlineacionHueco::Centro;
        h.Orientacion = azar.Entero(2) ? OrientacionHueco::Arriba : OrientacionHueco::Abajo;
    };
    const auto pared = [&](int i) { return paredes[size_t(i) % paredes.size()]; };
    for (int16_t n = 1; n <= ventanas; ++n) {
        ElementoVentana& v = CargarVentana(d, n, pared(n));
        alinear(v);
        v.Longitud = 600;
    }
    for (int16_t n = 1; n <= puertas; ++n) {
        ElementoPuerta& p = CargarPuerta(d, n, pared(7 * n));
        alinear(p);
        p.Longitud = 720;
        const char* const laterales[] = {"Izquierda", "Derecha", "Doble"};
        p.OrientacionLateral =
            Codigo<LadoPuerta>::DeTexto(QString::fromUtf8(laterales[azar.Entero(3)]));
    }
    d.NumVentana = int16_t(ventanas + 1);
    d.NumPuerta = int16_t(puertas + 1);
}
