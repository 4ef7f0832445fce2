// The window kernel: one window in full, the sides and shifts, the
// redraw, the selection steps and the slots and walls it must pass over.
#include "openings/KernelVentana.h"

#include "HuecosPrueba.h"
#include "LineasPrueba.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

class KernelVentana : public ::testing::Test {
protected:
    Dibujo d;

    void SetUp() override { d.FactorZoomActual = 1; }

    // Wall 1 at angle 0 from (1000, 1000), Muro 200 / Tabique 100, and window 1 in
    // it: 1000 long, 500 from the start.
    ElementoVentana& Ejemplo(const char* tipo, const char* orientacion) {
        CargarParedHueco(d, 1, DatosPared{});
        ElementoVentana& v = CargarVentana(d, 1, 1);
        v.Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(tipo));
        v.Longitud = 1000;
        v.Alineacion = AlineacionHueco::Izquierda;
        v.Distancia = 500;
        v.Orientacion = Codigo<OrientacionHueco>::DeTexto(QString::fromUtf8(orientacion));
        return v;
    }
    Linea L(int k) const {
        const Segmento& s = d.LineaVentana.Leer(1, k);
        return {s.X1, s.Y1, s.X2, s.Y2};
    }
    void Esperar(int k, Linea e) const {
        SCOPED_TRACE(::testing::Message() << "segment " << k);
        EsperarLinea(d.LineaVentana.Leer(1, k), e);
    }
    const Asa& Pick(int16_t n = 1) const { return d.VentanaPick.Leer(n); }
};

} // namespace

TEST_F(KernelVentana, EjemploMuroArriba) {
    Ejemplo("Muro", "Arriba");
    PintarVentana(d, 1);
    Esperar(1, {1500, 1000, 1500, 1200});
    Esperar(2, {2500, 1000, 2500, 1200});
    const float xs[] = {1600, 1900, 2000, 2100, 2400};
    for (int k = 3; k <= 7; ++k)
        Esperar(k, {xs[k - 3], 1000, xs[k - 3], 1100});
    Esperar(8, {1500, 1100, 2500, 1100});
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(d.LineaVentana.Leer(1, k).Visible) << k;
    EXPECT_EQ(Pick().Width, 200);
    EXPECT_EQ(Pick().Height, 200);
    EXPECT_EQ(Pick().Left, 1900);
    EXPECT_EQ(Pick().Top, 500);
    EXPECT_TRUE(Pick().Visible);
}

TEST_F(KernelVentana, EjemploMuroAbajo) {
    Ejemplo("Muro", "Abajo");
    PintarVentana(d, 1);
    Esperar(1, {1500, 1000, 1500, 1200});
    Esperar(2, {2500, 1000, 2500, 1200});
    const float xs[] = {1600, 1900, 2000, 2100, 2400};
    for (int k = 3; k <= 7; ++k)
        Esperar(k, {xs[k - 3], 1100, xs[k - 3], 1200});
    Esperar(8, {1500, 1100, 2500, 1100});
    EXPECT_EQ(Pick().Left, 1900);
    EXPECT_EQ(Pick().Top, 1500);
}

TEST_F(KernelVentana, EjemploTabique) {
    Ejemplo("Tabique", "Arriba");
    for (const auto& [orientacion, top] : {std::pair{"Arriba", 700.f}, {"Abajo", 1200.f}}) {
        SCOPED_TRACE(orientacion);
        d.Ventana(1).Orientacion =
            Codigo<OrientacionHueco>::DeTexto(QString::fromUtf8(orientacion));
        PintarVentana(d, 1);
        EXPECT_EQ(L(1).Y2, 1100);
        EXPECT_EQ(L(2).Y2, 1100);
        for (int k = 3; k <= 7; ++k) {
            EXPECT_EQ(L(k).Y1, 1000) << k;
            EXPECT_EQ(L(k).Y2, 1100) << k;
        }
        EXPECT_FALSE(d.LineaVentana.Leer(1, 8).Visible);
        EXPECT_EQ(Pick().Left, 1900);
        EXPECT_EQ(Pick().Top, top);
    }
}

// On a wall at -45 degrees "Arriba" is drawn as "Abajo" across at +45: a Muro's
// frame band against the second face and the handle beyond it.
TEST_F(KernelVentana, AnguloNegativoCambiaDeLado) {
    CargarParedHueco(d, 1, DatosPared{1000, 1000, -45});
    ElementoVentana& v = CargarVentana(d, 1, 1);
    v.Orientacion = OrientacionHueco::Arriba;
    v.Alineacion = AlineacionHueco::Izquierda;
    v.Distancia = 0;
    PintarVentana(d, 1);
    // Across is +45: up and to the right of the jamb's start.
    EXPECT_GT(L(1).X2, L(1).X1);
    EXPECT_LT(L(1).Y2, L(1).Y1);
    // The band starts t along and M - t = 100 across: straight right of the jamb.
    EXPECT_NEAR(L(3).X1 - L(1).X1, 141.421, 1e-3);
    EXPECT_NEAR(L(3).Y1 - L(1).Y1, 0, 1e-3);
    EXPECT_NEAR(L(8).X1, 1000 + 100 * 0.70710678, 1e-3);
    EXPECT_NEAR(L(8).Y1, 1000 - 100 * 0.70710678, 1e-3);
    // The handle's centre lies past the second face (200 across).
    const double cx = Pick().Left + 100 - 1000, cy = Pick().Top + 100 - 1000;
    const double across = (cx - cy) * 0.70710678; // projection on (1, -1)/sqrt 2
    EXPECT_GT(across, 200);
}

TEST_F(KernelVentana, AlineacionesYOrientacionesDesconocidas) {
    Ejemplo("Muro", "Arriba");
    struct Caso {
        const char* alineacion;
        const char* orientacion;
        float x1, y3;
    } const casos[] = {
        {"Centro", "Arriba", 2500, 1000},  // (4000 - 1000) / 2 from F
        {"Derecha", "Arriba", 3500, 1000}, // 4000 - 1000 - 500
        {"centro", "Arriba", 1000, 1000},  // exact comparison: d = 0
        {"", "Abajo", 1000, 1100},         {"Izquierda", "abajo", 1500, 1000}, // drawn as "Arriba"
        {"Izquierda", "Lado", 1500, 1000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.alineacion) + "/" + c.orientacion);
        d.Ventana(1).Alineacion = Codigo<AlineacionHueco>::DeTexto(QString::fromUtf8(c.alineacion));
        d.Ventana(1).Orientacion =
            Codigo<OrientacionHueco>::DeTexto(QString::fromUtf8(c.orientacion));
        PintarVentana(d, 1);
        EXPECT_EQ(L(1).X1, c.x1);
        EXPECT_EQ(L(3).Y1, c.y3);
    }
}

TEST_F(KernelVentana, MasLargaQueSuParedEmpiezaAntes) {
    Ejemplo("Muro", "Arriba");
    d.Ventana(1).Alineacion = AlineacionHueco::Centro;
    d.Ventana(1).Longitud = 5000;
    PintarVentana(d, 1);
    EXPECT_EQ(L(1).X1, 500); // d = (4000 - 5000) / 2 = -500
    EXPECT_EQ(L(2).X1, 5500);
}

TEST_F(KernelVentana, DosVecesDejaUnSoloJuego) {
    Ejemplo("Muro", "Arriba");
    PintarVentana(d, 1);
    d.Ventana(1).Distancia = 700;
    PintarVentana(d, 1);
    int segmentos = 0, asas = 0;
    d.LineaVentana.ParaCada([&](int, int, const Segmento&) { ++segmentos; });
    d.VentanaPick.ParaCada([&](int, int, const Asa&) { ++asas; });
    EXPECT_EQ(segmentos, 8);
    EXPECT_EQ(asas, 1);
    EXPECT_EQ(L(1).X1, 1700);
    EXPECT_EQ(Pick().Left, 2100);
}

TEST_F(KernelVentana, SeleccionYMarcas) {
    Ejemplo("Muro", "Arriba");
    ElementoVentana& otra = CargarVentana(d, 2, 1);
    otra.Alineacion = AlineacionHueco::Izquierda;
    PintarVentana(d, 2);
    d.ParedPick(1).BackColor = kRojo;
    d.ParedPickCentro(1).BackColor = kResaltado;
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = 1;

    PintarVentana(d, 1);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Ventana);
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_EQ(d.VentanaResaltada, 1);
    EXPECT_EQ(Pick(1).BackColor, kRojo);
    EXPECT_EQ(Pick(2).BackColor, kBlanco); // the window drawn before
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(d.ParedPickCentro.Leer(1).BackColor, kBlanco);
    // Then the wall's and the other window's handles go behind it.
    EXPECT_GT(Pick(1).OrdenZ, d.ParedPick.Leer(1).OrdenZ);
    EXPECT_GT(Pick(1).OrdenZ, Pick(2).OrdenZ);
    // The end points copied into the record.
    const auto& c = d.Ventana.Leer(1).CoordenadasLineas;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(c[k - 1].X1, L(k).X1);
        EXPECT_EQ(c[k - 1].Y2, L(k).Y2);
    }

    // Drawn again while it is the one recorded: it ends red.
    PintarVentana(d, 1);
    EXPECT_EQ(Pick(1).BackColor, kRojo);
}

// Windows are keyed by slot: the highest slots get all eight segments.
TEST_F(KernelVentana, SlotsAltosTienenTodosSusSegmentos) {
    CargarParedHueco(d, 1, DatosPared{});
    for (int16_t n : {int16_t(3276), int16_t(3277), int16_t(32767)}) {
        SCOPED_TRACE(n);
        CargarVentana(d, n, 1).Tipo = TipoPared::Muro;
        PintarVentana(d, n);
        for (int k = 1; k <= 8; ++k)
            EXPECT_TRUE(d.LineaVentana.Existe(n, k)) << k;
        EXPECT_EQ(d.VentanaPick.Leer(n).Top, 500); // moved by twice the jamb
        EXPECT_EQ(d.IndiceActivo, n);
    }
}

TEST_F(KernelVentana, SinParedNoSeDibujaNiFalla) {
    CargarParedHueco(d, 1, DatosPared{});
    CargarVentana(d, 1, 1).NumeroPared = 5; // a wall slot with nothing in it
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = 1;
    EXPECT_NO_THROW(PintarVentana(d, 1));
    EXPECT_FALSE(d.LineaVentana.Existe(1, 1));
    EXPECT_FALSE(d.VentanaPick.Existe(1));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    // A wall loaded but never drawn has no face to measure from.
    d.Pared.Cargar(5);
    EXPECT_NO_THROW(PintarVentana(d, 1));
    EXPECT_FALSE(d.VentanaPick.Existe(1));
}

TEST_F(KernelVentana, RepintarUnSlotVacioNoHaceNada) {
    CargarParedHueco(d, 1, DatosPared{});
    d.ElementoActivo = TipoElemento::Pared;
    d.VentanaResaltada = 3;
    for (int16_t n : {int16_t(0), int16_t(2), int16_t(-4)}) {
        EXPECT_NO_THROW(RepintarVentana(d, n));
        EXPECT_NO_THROW(PintarVentana(d, n));
    }
    EXPECT_FALSE(d.VentanaPick.Existe(0));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.VentanaResaltada, 3);
}

TEST_F(KernelVentana, GuardarCoordenadasSinSegmentosFalla) {
    CargarParedHueco(d, 1, DatosPared{});
    CargarVentana(d, 1, 1);
    EXPECT_THROW(GuardarCoordenadasVentana(d, 1), ErrorEjecucion);
}
