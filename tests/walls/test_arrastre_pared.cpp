// Dragging and grid alignment of a wall: the twelve offsets, the rebuild from the
// start handle, the snap by truncation and the press that selects the wall.
#include "walls/ArrastrePared.h"

#include "EntornoPrueba.h"
#include "ParedesPrueba.h"
#include "walls/KernelPared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

struct Fijo {
    float X1, Y1, X2, Y2;
};

Fijo SegmentoDe(const Dibujo& d, int16_t n, int k) {
    const Segmento& s = d.LineaPared(n, k);
    return {s.X1, s.Y1, s.X2, s.Y2};
}

class ArrastrePared : public ::testing::Test {
protected:
    Dibujo d;
    EntornoPrueba e{d};
    DesfasesPared f;
};

// The offset is the difference rounded half to even: 12.5 gives 12, 13.5 gives 14.
TEST_F(ArrastrePared, DesfasesRedondeanAlPar) {
    const int16_t n = ParedDibujada(d, 1000, 1000, 0);
    const struct {
        float diferencia;
        int32_t desfase;
    } casos[] = {{12.5f, 12}, {13.5f, 14}, {-12.5f, -12}, {-13.5f, -14}, {0.25f, 0}, {7.75f, 8}};
    for (const auto& c : casos) {
        d.ParedPick(n).Left = 1000 + c.diferencia; // face 1 starts at X 1000
        d.ParedPick(n).Top = 1000 + c.diferencia;
        RegistrarDesfases(d, f, n);
        EXPECT_EQ(f.DesfaseL1X1, c.desfase) << c.diferencia;
        EXPECT_EQ(f.DesfaseL1Y1, c.desfase) << c.diferencia;
    }
}

TEST_F(ArrastrePared, DesfasesDeUnMuroHorizontal) {
    // Muro 200 x 4000 at zoom 0.5 from (1000, 1000): handles (955, 1005),
    // (2955, 1005), (1955, 1005).
    const int16_t n = ParedDibujada(d, 1000, 1000, 0);
    RegistrarDesfases(d, f, n);
    EXPECT_EQ(f.DesfaseL1X1, -45);
    EXPECT_EQ(f.DesfaseL1Y1, 5);
    EXPECT_EQ(f.DesfaseL1X2, -2045);
    EXPECT_EQ(f.DesfaseL1Y2, 5);
    EXPECT_EQ(f.DesfaseL3X1, -45);
    EXPECT_EQ(f.DesfaseL3Y1, -95);
    EXPECT_EQ(f.DesfaseL3X2, -2045);
    EXPECT_EQ(f.DesfaseL3Y2, -95);
    EXPECT_EQ(f.DesfaseBisX, -2000);
    EXPECT_EQ(f.DesfaseBisY, 0);
    EXPECT_EQ(f.DesfaseCentroX, -1000);
    EXPECT_EQ(f.DesfaseCentroY, 0);
}

// Fractional end points dragged by nothing become the handle's place minus whole
// offsets: each moves by half a twip at most.
TEST_F(ArrastrePared, ArrastreNuloConCoordenadasFraccionarias) {
    const int16_t n = ParedDibujada(d, 1000.3f, 2000.6f, 30);
    const Fijo antes1 = SegmentoDe(d, n, kCara1);
    const Fijo antes3 = SegmentoDe(d, n, kCara3);
    RegistrarDesfases(d, f, n);
    MoverPared(d, f, n);
    const Fijo despues1 = SegmentoDe(d, n, kCara1);
    const Fijo despues3 = SegmentoDe(d, n, kCara3);
    const float left = d.ParedPick(n).Left;
    EXPECT_EQ(despues1.X1, float(double(left) - f.DesfaseL1X1));
    for (auto [a, b] : {std::pair{antes1.X1, despues1.X1},
                        {antes1.Y1, despues1.Y1},
                        {antes1.X2, despues1.X2},
                        {antes1.Y2, despues1.Y2},
                        {antes3.X1, despues3.X1},
                        {antes3.Y2, despues3.Y2}})
        EXPECT_LE(std::fabs(double(a) - double(b)), 0.5);
}

TEST_F(ArrastrePared, MoverParedSigueALaAsaDeInicio) {
    const int16_t n = ParedDibujada(d, 1000, 1000, 0);
    d.LineaPared(n, kExtremo2).Visible = false; // a cap a join hid stays hidden
    RegistrarDesfases(d, f, n);
    const Asa fin = d.ParedPickBIS(n);
    d.ParedPick(n).Left += 150;
    d.ParedPick(n).Top -= 90;
    MoverPared(d, f, n);

    const Fijo cara1 = SegmentoDe(d, n, kCara1);
    const Fijo cara3 = SegmentoDe(d, n, kCara3);
    EXPECT_FLOAT_EQ(cara1.X1, 1150);
    EXPECT_FLOAT_EQ(cara1.Y1, 910);
    EXPECT_FLOAT_EQ(cara1.X2, 3150);
    EXPECT_FLOAT_EQ(cara3.Y1, 1010);
    const Fijo inicio = SegmentoDe(d, n, kExtremo1);
    EXPECT_EQ(inicio.X1, cara1.X1);
    EXPECT_EQ(inicio.Y2, cara3.Y1);
    const Fijo extremo = SegmentoDe(d, n, kExtremo2);
    EXPECT_EQ(extremo.X1, cara1.X2);
    EXPECT_EQ(extremo.Y2, cara3.Y2);
    EXPECT_FALSE(d.LineaPared(n, kExtremo2).Visible);
    // The record follows; the other handles are the caller's.
    EXPECT_EQ(d.Pared(n).InicialX, cara1.X1);
    EXPECT_EQ(d.Pared(n).Linea3Y2, cara3.Y2);
    EXPECT_EQ(d.ParedPickBIS(n).Left, fin.Left);
}

struct CasoRejilla {
    double zoom, cuadricula;
    float x, y;
    float xEsperado, yEsperado;
};

class Rejilla : public ArrastrePared, public ::testing::WithParamInterface<CasoRejilla> {};

TEST_P(Rejilla, AlinearParedTruncaHaciaCeroYMueveTodaLaPared) {
    const CasoRejilla c = GetParam();
    d.FactorZoomActual = c.zoom;
    d.Cuadricula = c.cuadricula;
    const int16_t n = ParedDibujada(d, c.x, c.y, 0, 2000, "Tabique", 100);
    const float finX = d.LineaPared(n, kCara3).X2;
    const float asaX = d.ParedPickBIS(n).Left;
    AlinearPared(d, f, n);
    EXPECT_FLOAT_EQ(d.LineaPared(n, kCara1).X1, c.xEsperado);
    EXPECT_FLOAT_EQ(d.LineaPared(n, kCara1).Y1, c.yEsperado);
    EXPECT_EQ(d.Pared(n).InicialX, d.LineaPared(n, kCara1).X1);
    EXPECT_EQ(d.Pared(n).InicialY, d.LineaPared(n, kCara1).Y1);
    // The rest of the wall moves with the start, to within the whole-twip offsets.
    const double dx = double(c.xEsperado) - c.x;
    EXPECT_NEAR(d.LineaPared(n, kCara3).X2, finX + dx, 0.5);
    EXPECT_NEAR(d.ParedPickBIS(n).Left, asaX + dx, 0.5);
    EXPECT_EQ(d.ParedPick(n).Left, float(c.xEsperado + f.DesfaseL1X1));
}

INSTANTIATE_TEST_SUITE_P(Casos, Rejilla,
                         ::testing::Values(CasoRejilla{0.5, 100, 1234.5f, 987.6f, 1200, 950},
                                           CasoRejilla{1.5, 100, 1234.5f, 987.6f, 1200, 900},
                                           CasoRejilla{0.5, 100, -30, 70, 0, 50},
                                           CasoRejilla{0.5, 100, -1234.5f, -987.6f, -1200, -950},
                                           CasoRejilla{1.0, 100, 1200, 900, 1200, 900},
                                           CasoRejilla{0.5, 1, 1234.5f, 987.6f, 1234.5f, 987.6f}
                                           // step 0.5
                                           ));

TEST_F(ArrastrePared, RejillaNulaNoMueveNada) {
    d.Cuadricula = 0;
    const int16_t n = ParedDibujada(d, 1234.5f, 987.6f, 15);
    const Fijo antes = SegmentoDe(d, n, kCara3);
    const float left = d.ParedPick(n).Left;
    AlinearPared(d, f, n);
    EXPECT_EQ(SegmentoDe(d, n, kCara3).X2, antes.X2);
    EXPECT_EQ(d.ParedPick(n).Left, left);
}

TEST_F(ArrastrePared, AlinearParedVaciaFallaSinTocarNada) {
    EXPECT_EQ(NumeroError([&] { AlinearPared(d, f, 7); }), ErrElementoNoExiste);
    EXPECT_EQ(NumeroError([&] { MoverPared(d, f, 7); }), ErrElementoNoExiste);
}

// A furniture symbol in slot 3 is selected: the wall, window and door of slot 3
// all go back to white, whatever kind is selected.
TEST_F(ArrastrePared, PinchoParedSeleccionaYApuntaLosDesfases) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    ParedDibujada(d, 1000, 3000, 0);
    const int16_t c = ParedDibujada(d, 1000, 5000, 0);
    d.ParedPick(c).BackColor = kRojo;
    d.ElementoActivo = TipoElemento::MblMesa;
    d.IndiceActivo = 3;

    PinchoPared(d, f, e, a, 1, 0, 10, 10);

    for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro}) {
        EXPECT_EQ((*asas)(c).BackColor, kBlanco);
        EXPECT_EQ((*asas)(a).BackColor, kRojo);
        EXPECT_GT((*asas)(a).OrdenZ, std::as_const(d.ParedPick)(2).OrdenZ);
    }
    EXPECT_LT(d.ParedPick(a).OrdenZ, d.ParedPickBIS(a).OrdenZ);
    EXPECT_LT(d.ParedPickBIS(a).OrdenZ, d.ParedPickCentro(a).OrdenZ);
    EXPECT_EQ(e.ventanas, std::vector<int16_t>{3});
    EXPECT_EQ(e.puertas, std::vector<int16_t>{3});
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.IndiceActivo, a);
    EXPECT_EQ(f.DesfaseBisX, -2000);
    EXPECT_EQ(e.enfoques, 1);
    EXPECT_TRUE(e.arrastres.empty()); // immediate drag on
}

TEST_F(ArrastrePared, SinArrastreInmediatoArrastraLaAsaDeInicio) {
    d.NoDrag = false;
    const int16_t n = ParedDibujada(d, 1000, 1000, 0);
    PinchoPared(d, f, e, n, 1, 0, 10, 10);
    EXPECT_EQ(e.arrastres, std::vector<int16_t>{n});
    EXPECT_EQ(e.enfoques, 1);
}

} // namespace
