#include "sheet/Desplazamiento.h"

#include "BarrasPrueba.h"
#include "ControlPrueba.h"

#include <gtest/gtest.h>

namespace {

// A sheet 10000 × 10000 twips in a viewport 7725 × 5265, as at start.
struct Hoja {
    Dibujo d;
    Hoja(float ancho = 10000, float alto = 10000) {
        d.ContImagen() = Visor{7725, 5265};
        ColocarHoja(d, 0, 0, ancho, alto);
    }
    const Lamina& p() { return d.Picture1.Leer(); }
};

struct CasoBarra {
    float hoja, visor, posicion;
    int16_t valorAntes;
    bool habilitada;
    int16_t valor;
    float posicionDespues;
};

class Barras : public ::testing::TestWithParam<CasoBarra> {};

} // namespace

TEST_P(Barras, AmbosEjesPorIgual) {
    const CasoBarra c = GetParam();
    for (bool across : {true, false}) {
        Dibujo d;
        d.ContImagen() = across ? Visor{c.visor, 100} : Visor{100, c.visor};
        ColocarHoja(d, 0, 0, across ? c.hoja : 50, across ? 50 : c.hoja);
        (across ? d.Picture1().Left : d.Picture1().Top) = c.posicion;
        (across ? d.HScroll1() : d.VScroll1()).Value = c.valorAntes;
        ActualizarBarras(d);
        const BarraDesplazamiento& b = across ? d.HScroll1.Leer() : d.VScroll1.Leer();
        EXPECT_EQ(b.Enabled, c.habilitada) << across;
        EXPECT_EQ(b.Value, c.valor) << across;
        EXPECT_EQ(across ? d.Picture1.Leer().Left : d.Picture1.Leer().Top, c.posicionDespues)
            << across;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Barras,
    ::testing::Values(
        // Narrower or as wide as the viewport: disabled, back at the origin, and
        // the thumb with it.
        CasoBarra{5000, 7725, -100, 40, false, 0, 0}, CasoBarra{7725, 7725, 0, 0, false, 0, 0},
        CasoBarra{7725, 7725, 0, 100, false, 0, 0},
        // The percentage of the overhang, halves to even; the sheet lands on it.
        CasoBarra{10000, 7725, 0, 0, true, 0, 0},
        CasoBarra{10000, 7725, -2275, 0, true, 100, -2275},
        CasoBarra{8000, 7800, -25, 0, true, 12, -24}, CasoBarra{8000, 7800, -27, 0, true, 14, -28},
        CasoBarra{8000, 7800, -24, 12, true, 12, -24},
        // An offset beyond the overhang (the viewport grew): back to the origin,
        // the bar still usable and at 0.
        CasoBarra{8000, 7800, -300, 100, true, 0, 0}));

TEST(CambioDeBarra, ColocaLaHojaEnElPorcentaje) {
    Hoja h;
    HScroll1_Change(h.d, 50);
    VScroll1_Change(h.d, 3);
    EXPECT_EQ(h.p().Left, -1137.5f);
    EXPECT_FLOAT_EQ(h.p().Top, -142.05f);
    EXPECT_EQ(h.d.HScroll1.Leer().Value, 50);
}

TEST(CambioDeBarra, ElMismoValorNoMueveLaHoja) {
    Hoja h;
    h.d.Picture1().Left = -5;
    FijarValorHScroll1(h.d, 0);
    EXPECT_EQ(h.p().Left, -5);
    FijarValorHScroll1(h.d, 10);
    EXPECT_EQ(h.p().Left, -227.5f);
}

TEST(TamanoDeHoja, UnCambioDeTamanoPoneLasBarrasAlDia) {
    Hoja h;
    HScroll1_Change(h.d, 100);
    FijarAnchoHoja(h.d, 5000); // now narrower than the viewport
    EXPECT_EQ(h.p().Left, 0);
    EXPECT_FALSE(h.d.HScroll1.Leer().Enabled);
    FijarAltoHoja(h.d, 20000);
    EXPECT_EQ(h.p().Width, 5000);
    EXPECT_EQ(h.p().Height, 20000);
    EXPECT_TRUE(h.d.VScroll1.Leer().Enabled);
}

TEST(TamanoDeHoja, SinCambioNoSeRecalculan) {
    Hoja h;
    h.d.Picture1().Left = -3000; // beyond the overhang, left alone while nothing resizes
    ColocarHoja(h.d, -3000, 0, 10000, 10000);
    EXPECT_EQ(h.p().Left, -3000);
}

TEST(Arrastre, LimitesDelDesplazamiento) {
    struct Caso {
        double posicion;
        int32_t paso;
        double visor, hoja, esperado;
    };
    const Caso casos[] = {
        {0, 100, 7725, 10000, 0},           // beyond the left edge
        {-1000, -5000, 7725, 10000, -2275}, // beyond the right edge: flush
        {-1000, 300, 7725, 10000, -700},    // inside
        {-2275, 0, 7725, 10000, -2275},     // at the edge already
        {0, -100, 7725, 5000, 2725},        // a narrow sheet: the bars' update puts it back
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DesplazamientoLimitado(c.posicion, c.paso, c.visor, c.hoja), c.esperado)
            << c.posicion << " " << c.paso;
}

TEST(Arrastre, LaHojaSeMuevePorLaBandaYCaeEnElPorcentaje) {
    Hoja h;
    EmpezarArrastreHoja(h.d, 1000, 1000);
    EXPECT_TRUE(h.d.Vector.Leer().Visible);
    SeguirArrastreHoja(h.d, 400.5f, 700);
    TerminarArrastreHoja(h.d);
    EXPECT_FALSE(h.d.Vector.Leer().Visible);
    EXPECT_EQ(h.d.IncrementoX, -600); // -599.5 to the even neighbour
    EXPECT_EQ(h.d.IncrementoY, -300);
    // 600 of 2275 is 26.37 %: the sheet lands on 26 %.
    EXPECT_EQ(h.d.HScroll1.Leer().Value, 26);
    EXPECT_EQ(h.p().Left, -591.5f);
    EXPECT_EQ(h.d.VScroll1.Leer().Value, 6);
    EXPECT_FLOAT_EQ(h.p().Top, -284.1f);

    // A release with no pan under way (its press was not on the bare sheet) finds
    // the old band: the sheet stays.
    TerminarArrastreHoja(h.d);
    EXPECT_EQ(h.p().Left, -591.5f);
    EXPECT_FLOAT_EQ(h.p().Top, -284.1f);
}

TEST(Arrastre, UnaHojaEstrechaNoSeMueveDeLado) {
    Hoja h(5000, 10000);
    EmpezarArrastreHoja(h.d, 1000, 1000);
    SeguirArrastreHoja(h.d, 200, 1000);
    TerminarArrastreHoja(h.d);
    EXPECT_EQ(h.p().Left, 0);
    EXPECT_FALSE(h.d.HScroll1.Leer().Enabled);
}

TEST(Arrastre, SinMovimientoNoSeMueve) {
    Hoja h;
    HScroll1_Change(h.d, 50);
    EmpezarArrastreHoja(h.d, 3000, 3000);
    TerminarArrastreHoja(h.d);
    EXPECT_EQ(h.p().Left, -1137.5f);
    EXPECT_EQ(h.d.IncrementoX, 0);
}

TEST(Soltar, ElPuntoDeAgarreCaeEnElPuntoDeSoltar) {
    Dibujo d;
    d.AgarreX = 300;
    d.AgarreY = 200;
    ControlPrueba c;
    SoltarEnHoja(d, c, 1000.5f, 150);
    EXPECT_EQ(c.left, 700.5f);
    EXPECT_EQ(c.top, -50);
}
