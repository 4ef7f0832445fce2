#include "joins/Grupos.h"

#include "ParedesUnion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Walls 1..6 with the given groups; P and S picked among them.
struct Grupos : ::testing::Test {
    void Preparar(std::vector<int16_t> grupos, int16_t P, int16_t S, int16_t total) {
        for (int16_t g : grupos)
            d.Pared(ParedDibujada(d, 1000, 1000, 0, 1000)).NumeroGrupo = g;
        d.ParedPrimera = P;
        d.ParedSegunda = S;
        d.TotalGrupos = total;
    }
    std::vector<int16_t> GruposActuales() {
        std::vector<int16_t> g;
        d.Pared.ParaCadaElemento([&](int16_t, ElementoPared& p) { g.push_back(p.NumeroGrupo); });
        return g;
    }
    Dibujo d;
};

TEST_F(Grupos, DosParedesSueltasFormanUnGrupoNuevo) {
    Preparar({0, 0, 0}, 1, 3, 4);
    AgruparParedes(d);
    EXPECT_EQ(GruposActuales(), (std::vector<int16_t>{5, 0, 5}));
    EXPECT_EQ(d.TotalGrupos, 5);
}

TEST_F(Grupos, UnaParedSueltaTomaElGrupoDeLaOtra) {
    Preparar({3, 0}, 1, 2, 4);
    AgruparParedes(d);
    EXPECT_EQ(GruposActuales(), (std::vector<int16_t>{3, 3}));
    Preparar({0, 3}, 3, 4, 4);
    AgruparParedes(d);
    EXPECT_EQ(GruposActuales(), (std::vector<int16_t>{3, 3, 3, 3}));
    EXPECT_EQ(d.TotalGrupos, 4);
}

TEST_F(Grupos, LaFusionConservaElNumeroMenorYSaltaLosHuecos) {
    Preparar({7, 7, 2, 5, 7, 2, 7}, 2, 3, 9);
    d.Pared.Descargar(1);
    d.Pared.Descargar(6);
    AgruparParedes(d);
    EXPECT_EQ(GruposActuales(), (std::vector<int16_t>{2, 2, 5, 2, 2}));
    EXPECT_EQ(d.TotalGrupos, 9);

    // Picked the other way round, the smaller number still wins.
    Preparar({4, 1}, 8, 9, 9);
    AgruparParedes(d);
    EXPECT_EQ(d.Pared(8).NumeroGrupo, 1);
    EXPECT_EQ(d.Pared(9).NumeroGrupo, 1);
}

TEST_F(Grupos, ElMismoGrupoNoCambiaNada) {
    Preparar({6, 6, 6}, 1, 3, 6);
    AgruparParedes(d);
    EXPECT_EQ(GruposActuales(), (std::vector<int16_t>{6, 6, 6}));
    EXPECT_EQ(d.TotalGrupos, 6);
}

TEST_F(Grupos, SinNumerosLibresDesbordaSinCambiarNada) {
    Preparar({0, 0}, 1, 2, 32767);
    try {
        AgruparParedes(d);
        ADD_FAILURE();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), ErrDesbordamiento);
    }
    EXPECT_EQ(GruposActuales(), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(d.TotalGrupos, 32767);
}

ElementoPared ParedConCaras(int16_t angulo, float x1, float y1, float x2, float y2, float x31,
                            float x32) {
    ElementoPared p;
    p.Angulo = angulo;
    p.InicialX = x1;
    p.InicialY = y1;
    p.Linea1X2 = x2;
    p.Linea1Y2 = y2;
    p.Linea3X1 = x31;
    p.Linea3X2 = x32;
    return p;
}

TEST(LongitudPared, DesdeLasCarasGuardadas) {
    const double kC60 = std::cos((60 * 3.14159265358979) / 180);
    const struct {
        const char* nombre;
        ElementoPared pared;
        double zoom;
        double longitud;
    } casos[] = {
        {"Horizontal", ParedConCaras(0, 1000, 0, 3000, 0, 0, 99999), 0.5, 4000},
        {"HaciaAbajo", ParedConCaras(-90, 0, 1000, 0, 3000, 0, 99999), 1.0, 2000},
        {"HaciaArriba", ParedConCaras(90, 0, 3000, 7, 1200, 0, 99999), 1.5, 1200},
        // The converted 60 degrees has a cosine slightly above 0.5.
        {"Oblicua", ParedConCaras(60, 1000, 0, 2000, 0, 500, 1300), 1.0,
         (800 / kC60 / 1.0 + 1000 / kC60 / 1.0) / 2},
        {"OblicuaNegativa", ParedConCaras(-30, 2000, 0, 1000, 0, 0, 300), 0.5,
         (300 / std::cos((-30 * 3.14159265358979) / 180) / 0.5 +
          1000 / std::cos((-30 * 3.14159265358979) / 180) / 0.5) /
             2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        d.FactorZoomActual = c.zoom;
        ElementoPared p = c.pared;
        LongitudPared(d, p);
        EXPECT_EQ(p.Longitud, c.longitud);
    }
    ElementoPared p = ParedConCaras(60, 1000, 0, 2000, 0, 500, 1300);
    Dibujo d;
    d.FactorZoomActual = 1.0;
    LongitudPared(d, p);
    EXPECT_LT(p.Longitud, 1800);
}

TEST(LongitudPared, FallaSinDejarUnInfinito) {
    Dibujo d;
    d.FactorZoomActual = 0;
    ElementoPared p = ParedConCaras(0, 1000, 0, 3000, 0, 0, 0);
    EXPECT_THROW(LongitudPared(d, p), ErrorEjecucion);
    EXPECT_EQ(p.Longitud, 4000);
    d.FactorZoomActual = 1;
    p = ParedConCaras(0, -3e38f, 0, 3e38f, 0, 0, 0);
    EXPECT_THROW(LongitudPared(d, p), ErrorEjecucion);
    EXPECT_EQ(p.Longitud, 4000);
}

} // namespace
