// The parallel copy of a wall: its place on either side at the exact clear gap,
// what it copies, and the preview of the parallel-wall dialog.
#include "walls/ParalelaPared.h"

#include "EntornoPrueba.h"
#include "walls/KernelPared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class ParalelaPared : public ::testing::Test {
protected:
    Dibujo d;
    EntornoPrueba e{d};
};

TEST_F(ParalelaPared, TabiqueHorizontalPorAmbosLados) {
    const int16_t n = ParedDibujada(d, 1000, 2000, 0, 4000, "Tabique", 100);
    const int16_t abajo = AplicarParalela(d, e, n, 1.0, true);
    EXPECT_EQ(d.Pared(abajo).InicialX, 1000);
    EXPECT_EQ(d.Pared(abajo).InicialY, 2550);
    const int16_t arriba = AplicarParalela(d, e, n, 1.0, false);
    EXPECT_EQ(d.Pared(arriba).InicialX, 1000);
    EXPECT_EQ(d.Pared(arriba).InicialY, 1450);
}

TEST_F(ParalelaPared, MuroSeApartaSuAnchoDeMuro) {
    ElementoPared& p = d.Pared(ParedDibujada(d, 1000, 2000, 0, 4000, "Muro", 250));
    p.AnchoTabique = 100;
    const int16_t m = AplicarParalela(d, e, 1, 1.0, true);
    EXPECT_FLOAT_EQ(d.Pared(m).InicialY, 2000 + (250 + 1000) * 0.5);
}

TEST_F(ParalelaPared, NuevaParedSeleccionadaYFuenteEnBlanco) {
    const int16_t n = ParedDibujada(d, 1000, 2000, 30, 3000, "Muro", 200);
    ElementoPared& fuente = d.Pared(n);
    fuente.NumeroGrupo = 6;
    fuente.Estado = EstadoElemento::Edicion;
    d.ParedPick(n).BackColor = kRojo;
    d.VentanaResaltada = 4;
    d.NumPared = 9;
    const int16_t m = AplicarParalela(d, e, n, 2.5, true);
    EXPECT_EQ(m, 9);
    EXPECT_EQ(d.NumPared, 10);
    EXPECT_DOUBLE_EQ(d.DistParalela, 2.5);
    const ElementoPared& nueva = d.Pared(m);
    EXPECT_EQ(nueva.Tipo, TipoPared::Muro);
    EXPECT_EQ(nueva.Angulo, 30);
    EXPECT_DOUBLE_EQ(nueva.Longitud, 3000);
    EXPECT_EQ(nueva.NumeroGrupo, 0);
    EXPECT_EQ(nueva.Estado, EstadoElemento::Edicion);
    EXPECT_EQ(d.ParedPick(m).BackColor, kRojo);
    EXPECT_EQ(d.ParedPick(n).BackColor, kBlanco);
    EXPECT_EQ(d.IndiceActivo, m);
    EXPECT_EQ(e.ventanas, std::vector<int16_t>{4});
}

struct CasoLado {
    int16_t angulo;
    bool lado1;
    double distancia;
};

class GapParalela : public ParalelaPared, public ::testing::WithParamInterface<CasoLado> {};

// Across the wall's direction, the two walls' faces leave exactly the distance
// between them; along it, the copy starts level and has the same length.
TEST_P(GapParalela, HuecoExacto) {
    const CasoLado c = GetParam();
    d.FactorZoomActual = 1.0;
    const int16_t n = ParedDibujada(d, 5000, 5000, c.angulo, 3000, "Tabique", 120);
    const int16_t m = AplicarParalela(d, e, n, c.distancia, c.lado1);
    const double r = c.angulo * 3.14159265358979 / 180;
    const double nx = std::sin(r), ny = std::cos(r);  // across the wall (Y down)
    const double ux = std::cos(r), uy = -std::sin(r); // along it
    auto tramo = [&](int16_t w) {
        double lo = 1e18, hi = -1e18;
        for (int k : {kCara1, kCara3}) {
            const Segmento& s = d.LineaPared(w, k);
            for (double v : {s.X1 * nx + s.Y1 * ny, s.X2 * nx + s.Y2 * ny}) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        return std::pair{lo, hi};
    };
    const auto [slo, shi] = tramo(n);
    const auto [mlo, mhi] = tramo(m);
    const double hueco = std::max(mlo - shi, slo - mhi);
    EXPECT_NEAR(hueco, c.distancia * 1000, 0.01);
    EXPECT_NEAR(mhi - mlo, 120, 0.01);
    const Segmento& s1 = d.LineaPared(n, kCara1);
    const Segmento& m1 = d.LineaPared(m, kCara1);
    EXPECT_NEAR(m1.X1 * ux + m1.Y1 * uy, s1.X1 * ux + s1.Y1 * uy, 0.01);
    EXPECT_NEAR(m1.X2 * ux + m1.Y2 * uy, s1.X2 * ux + s1.Y2 * uy, 0.01);
    // Punto1 is the side a − 90: below a horizontal wall, to the right of an upright one.
    const double lado = (m1.X1 - s1.X1) * nx + (m1.Y1 - s1.Y1) * ny;
    EXPECT_EQ(lado > 0, c.lado1);
}

INSTANTIATE_TEST_SUITE_P(Casos, GapParalela,
                         ::testing::Values(CasoLado{0, true, 1}, CasoLado{0, false, 1},
                                           CasoLado{30, true, 1.5}, CasoLado{30, false, 1.5},
                                           CasoLado{-30, true, 0.75}, CasoLado{-30, false, 0.75},
                                           CasoLado{90, true, 2}, CasoLado{90, false, 2},
                                           CasoLado{-90, true, 1}, CasoLado{-90, false, 1},
                                           CasoLado{45, true, 0}, CasoLado{-60, false, 0}));

TEST(VistaParalelas, LineaYBotonesPorAngulo) {
    const VistaParalela h = VistaParalelas(0);
    EXPECT_FLOAT_EQ(h.LineaX1, 300);
    EXPECT_FLOAT_EQ(h.LineaY1, 1000);
    EXPECT_FLOAT_EQ(h.LineaX2, 1900);
    EXPECT_FLOAT_EQ(h.LineaY2, 1000);
    EXPECT_FLOAT_EQ(h.Punto1Left, 900); // below the line
    EXPECT_FLOAT_EQ(h.Punto1Top, 1300);
    EXPECT_FLOAT_EQ(h.Punto2Left, 900); // above it
    EXPECT_FLOAT_EQ(h.Punto2Top, 300);

    const VistaParalela v = VistaParalelas(90);
    EXPECT_NEAR(v.LineaY1, 1800, 1e-3);
    EXPECT_NEAR(v.LineaY2, 200, 1e-3);
    EXPECT_NEAR(v.Punto1Left, 1400, 1e-3); // right of the line
    EXPECT_NEAR(v.Punto2Left, 400, 1e-3);  // left of it

    const VistaParalela w = VistaParalelas(-90);
    EXPECT_NEAR(w.Punto1Left, 400, 1e-3);
    EXPECT_NEAR(w.Punto2Left, 1400, 1e-3);
}

// Numbers from nought to the largest sheet side at the largest zoom level.
TEST(LeerDistancia, SoloNumerosNoNegativosDentroDeLaHoja) {
    Dibujo d;
    struct Caso {
        const char* texto;
        std::optional<double> metros;
    } const casos[] = {
        {"1,00", 1.0},
        {"2.5", 2.5},
        {"0", 0.0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-1", std::nullopt},
        {",", std::nullopt},
        {"1e309", std::nullopt},
        {"11.184,81", 11184.81},
        {"11.184,82", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LeerDistancia(d, QString::fromUtf8(c.texto)), c.metros);
    }
    // The largest zoom level is the one that counts.
    d.NivelZoom3 = 3;
    EXPECT_FALSE(LeerDistancia(d, QStringLiteral("5.592,41")));
    EXPECT_EQ(LeerDistancia(d, QStringLiteral("5.592,40")), 5592.40);
}

} // namespace
