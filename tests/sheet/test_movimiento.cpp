// The drag step and the grid snap on plain controls.
#include "sheet/Movimiento.h"

#include "ControlPrueba.h"
#include "platform/ErrorEjecucion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Paso {
    float left, top;
    int32_t agarreX, agarreY;
    float x, y;
    float leftFinal, topFinal;
};

class PasoArrastre : public ::testing::TestWithParam<Paso> {};

TEST_P(PasoArrastre, LlevaElPuntoDeAgarreBajoElPuntero) {
    const Paso& p = GetParam();
    Dibujo d;
    ControlPrueba c;
    c.left = p.left;
    c.top = p.top;
    d.AgarreX = p.agarreX;
    d.AgarreY = p.agarreY;
    d.ObjetoMovido = &c;
    Movimiento(d, p.x, p.y);
    EXPECT_EQ(c.left, p.leftFinal);
    EXPECT_EQ(c.top, p.topFinal);
    EXPECT_EQ(c.movimientos, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, PasoArrastre,
    ::testing::Values(
        // The pointer on the grab point: nothing moves.
        Paso{1000, 2000, 300, 200, 300, 200, 1000, 2000},
        // Pressed 300 right and 200 down, the pointer moved by (+150, -90).
        Paso{1000, 2000, 300, 200, 450, 110, 1150, 1910},
        // Halves go to the even neighbour, both ways from zero.
        Paso{0, 0, 0, 0, 300.5f, 301.5f, 300, 302}, Paso{0, 0, 0, 0, -0.5f, -1.5f, 0, -2},
        Paso{0, 0, 0, 0, 2.5f, -2.5f, 2, -2},
        // Past the sheet's top-left corner the element goes negative and stays.
        Paso{100, 50, 300, 200, 0, 0, -200, -150},
        // A fraction of a twip in the element's place is kept.
        Paso{10.25f, 7.75f, 15, 15, 30, 45, 25.25f, 37.75f}));

TEST(Movimiento, CadaArrastreUsaSuPropioAgarre) {
    Dibujo d;
    ControlPrueba a, b;
    a.left = 500;
    b.left = 900;
    d.AgarreX = 100;
    d.ObjetoMovido = &a;
    Movimiento(d, 160, 0);
    EXPECT_EQ(a.left, 560);
    // Another element pressed elsewhere: its own grab point, not the first one's.
    d.AgarreX = 40;
    d.ObjetoMovido = &b;
    Movimiento(d, 100, 0);
    EXPECT_EQ(b.left, 960);
    EXPECT_EQ(a.left, 560);
}

TEST(Movimiento, SinObjetoOPunteroFueraDeRangoNoMueveNada) {
    Dibujo d;
    try {
        Movimiento(d, 10, 10);
        FAIL() << "sin objeto";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), ErrObjetoNoAsignado);
    }
    ControlPrueba c;
    d.ObjetoMovido = &c;
    for (float x : {3e9f, NAN}) {
        try {
            Movimiento(d, x, 0);
            FAIL() << "desbordamiento";
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), ErrDesbordamiento);
        }
    }
    EXPECT_EQ(c.movimientos, 0);
}

TEST(Movimiento, MueveUnAsaComoCualquierControl) {
    Dibujo d;
    Asa asa;
    asa.Left = 600;
    asa.Top = 300;
    AsaMovible movible(asa);
    d.AgarreX = 45;
    d.AgarreY = 45;
    d.ObjetoMovido = &movible;
    Movimiento(d, 90, 0);
    EXPECT_EQ(asa.Left, 645);
    EXPECT_EQ(asa.Top, 255);
}

struct Ajuste {
    double cuadricula, zoom;
    float left, top;
    float leftFinal, topFinal;
};

class AjusteCuadricula : public ::testing::TestWithParam<Ajuste> {};

TEST_P(AjusteCuadricula, TruncaHaciaCero) {
    const Ajuste& a = GetParam();
    Dibujo d;
    d.Cuadricula = a.cuadricula;
    d.FactorZoomActual = a.zoom;
    ControlPrueba c;
    c.left = a.left;
    c.top = a.top;
    AjustarACuadricula(d, c);
    EXPECT_EQ(c.left, a.leftFinal);
    EXPECT_EQ(c.top, a.topFinal);
}

INSTANTIATE_TEST_SUITE_P(Tabla, AjusteCuadricula,
                         ::testing::Values(Ajuste{100, 0.5, 137, 260, 100, 250},
                                           Ajuste{100, 0.5, 1234, 1299, 1200, 1250},
                                           Ajuste{100, 1.5, 1234, 1299, 1200, 1200},
                                           Ajuste{100, 0.5, -30, -70, 0, -50},
                                           Ajuste{100, 0.5, 150, 50, 150, 50},
                                           // A step under one twip leaves the element where it is.
                                           Ajuste{0, 0.5, 137, 260, 137, 260},
                                           Ajuste{1, 0.5, 137, 260, 137, 260}));

} // namespace
