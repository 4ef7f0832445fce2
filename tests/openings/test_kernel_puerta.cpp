// The door kernel: one door in full, leaves and swing lines, the
// half-even frame width, the side taken from the door's own angle, the redraw,
// the selection steps and the slots and walls it must pass over.
#include "openings/KernelPuerta.h"

#include "HuecosPrueba.h"
#include "LineasPrueba.h"

#include <gtest/gtest.h>

namespace {

class KernelPuerta : public ::testing::Test {
protected:
    Dibujo d;

    void SetUp() override { d.FactorZoomActual = 1; }

    // Wall 1 at angle 0 from (1000, 1000), a Tabique 100 thick and 4000 long, and
    // door 1 in it: "Centro", "Arriba", "Izquierda", one leaf of 720.
    ElementoPuerta& Ejemplo(double zoom = 1) {
        d.FactorZoomActual = zoom;
        DatosPared p;
        p.tipo = "Tabique";
        p.muro = 200;
        CargarParedHueco(d, 1, p);
        ElementoPuerta& e = CargarPuerta(d, 1, 1);
        e.Alineacion = AlineacionHueco::Centro;
        e.Orientacion = OrientacionHueco::Arriba;
        e.OrientacionLateral = LadoPuerta::Izquierda;
        e.Longitud = 720;
        return e;
    }
    Linea L(int k, int16_t n = 1) const {
        const Segmento& s = d.LineaPuerta.Leer(n, k);
        return {s.X1, s.Y1, s.X2, s.Y2};
    }
    void Esperar(int k, Linea e) const {
        SCOPED_TRACE(::testing::Message() << "segment " << k);
        EsperarLinea(d.LineaPuerta.Leer(1, k), e);
    }
    const Asa& Pick(int16_t n = 1) const { return d.PuertaPick.Leer(n); }
};

} // namespace

TEST_F(KernelPuerta, Ejemplo) {
    Ejemplo();
    PintarPuerta(d, 1);
    // F = 100, W = 920, d = 1540; the jambs are the door's Tabique deep.
    Esperar(1, {2540, 1000, 2540, 1100});
    Esperar(2, {3460, 1000, 3460, 1100});
    Esperar(3, {2640, 1000, 2640, 1100});
    Esperar(4, {3360, 1000, 3360, 1100});
    Esperar(5, {2640, 1000, 2640, 280}); // the leaf stands up from S03
    Esperar(6, {2700, 1000, 2700, 280}); // 60 thick to its right
    Esperar(7, {2640, 280, 2700, 280});
    Esperar(8, {2700, 280, 3360, 1000}); // the swing line to S04
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(d.LineaPuerta.Leer(1, k).Visible) << k;
    for (int k = 9; k <= 12; ++k) {
        EXPECT_FALSE(d.LineaPuerta.Leer(1, k).Visible) << k;
        Esperar(k, {0, 0, 0, 0});
    }
    for (int k = 1; k <= 12; ++k) {
        const bool punteada = k == 8 || k == 12;
        EXPECT_EQ(d.LineaPuerta.Leer(1, k).Estilo,
                  punteada ? EstiloLinea::Punteada : EstiloLinea::Continua)
            << k;
    }
    // Centred on the middle of the swing line.
    EXPECT_EQ(Pick().Width, 200);
    EXPECT_EQ(Pick().Height, 200);
    EXPECT_EQ(Pick().Left, 2930);
    EXPECT_EQ(Pick().Top, 540);
    EXPECT_TRUE(Pick().Visible);
}

class KernelPuertaZoom : public KernelPuerta, public ::testing::WithParamInterface<float> {};

TEST_P(KernelPuertaZoom, LasMedidasSiguenAlZoom) {
    const float z = GetParam();
    Ejemplo(z);
    PintarPuerta(d, 1);
    Esperar(1, {1000 + 1540 * z, 1000, 1000 + 1540 * z, 1000 + 100 * z});
    Esperar(5, {1000 + 1640 * z, 1000, 1000 + 1640 * z, 1000 - 720 * z});
    Esperar(6, {1000 + 1700 * z, 1000, 1000 + 1700 * z, 1000 - 720 * z});
    EXPECT_EQ(Pick().Width, 200 * z);
    EXPECT_EQ(Pick().Left, 1000 + 2030 * z - 100 * z);
    EXPECT_EQ(Pick().Top, 1000 - 360 * z - 100 * z);
    // Two leaves: the handle half a leaf out from the middle of the opening.
    d.Puerta(1).OrientacionLateral = LadoPuerta::Doble;
    PintarPuerta(d, 1);
    EXPECT_EQ(Pick().Left, 1000 + 1180 * z + 820 * z - 100 * z);
    EXPECT_EQ(Pick().Top, 1000 - 360 * z - 100 * z);
}

INSTANTIATE_TEST_SUITE_P(Zoom, KernelPuertaZoom, ::testing::Values(0.5f, 1.f, 1.5f));

TEST_F(KernelPuerta, DosHojas) {
    Ejemplo().OrientacionLateral = LadoPuerta::Doble;
    PintarPuerta(d, 1);
    // W = 2 * 720 + 200 = 1640, d = 1180.
    Esperar(1, {2180, 1000, 2180, 1100});
    Esperar(2, {3820, 1000, 3820, 1100});
    Esperar(3, {2280, 1000, 2280, 1100});
    Esperar(4, {3720, 1000, 3720, 1100});
    // The first leaf hangs on 04, its thickness toward the middle.
    Esperar(5, {3720, 1000, 3720, 280});
    Esperar(6, {3660, 1000, 3660, 280});
    Esperar(7, {3720, 280, 3660, 280});
    Esperar(8, {3660, 280, 3000, 1000});
    // The second on 03, mirrored; both swing lines end at the middle.
    Esperar(9, {2280, 1000, 2280, 280});
    Esperar(10, {2340, 1000, 2340, 280});
    Esperar(11, {2280, 280, 2340, 280});
    Esperar(12, {2340, 280, 3000, 1000});
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(d.LineaPuerta.Leer(1, k).Visible) << k;
    EXPECT_EQ(Pick().Left, 2900);
    EXPECT_EQ(Pick().Top, 540);

    // Back to one leaf: 09 to 12 hidden where they were, and still copied.
    d.Puerta(1).OrientacionLateral = LadoPuerta::Izquierda;
    PintarPuerta(d, 1);
    for (int k = 9; k <= 12; ++k)
        EXPECT_FALSE(d.LineaPuerta.Leer(1, k).Visible) << k;
    Esperar(12, {2340, 280, 3000, 1000});
    EXPECT_EQ(d.LineaPuerta.Leer(1, 12).Estilo, EstiloLinea::Punteada);
    EXPECT_EQ(d.Puerta.Leer(1).CoordenadasLineas[11].X2, 3000);
}

// Every key of the first leaf, at angle 0 (the "Abajo" leaves hang from the
// second face, 100 below) and the free end's resting point.
TEST_F(KernelPuerta, HojaPorOrientacionYBisagra) {
    Ejemplo();
    struct Caso {
        const char* orientacion;
        const char* lateral;
        Linea hoja, leaf2, giro;
    } const casos[] = {
        {"Arriba",
         "Izquierda",
         {2640, 1000, 2640, 280},
         {2700, 1000, 2700, 280},
         {2700, 280, 3360, 1000}},
        {"Arriba",
         "Derecha",
         {3360, 1000, 3360, 280},
         {3300, 1000, 3300, 280},
         {3300, 280, 2640, 1000}},
        {"Abajo",
         "Izquierda",
         {2640, 1100, 2640, 1820},
         {2700, 1100, 2700, 1820},
         {2700, 1820, 3360, 1100}},
        {"Abajo",
         "Derecha",
         {3360, 1100, 3360, 1820},
         {3300, 1100, 3300, 1820},
         {3300, 1820, 2640, 1100}},
        {"Abajo",
         "Doble",
         {3720, 1100, 3720, 1820},
         {3660, 1100, 3660, 1820},
         {3660, 1820, 3000, 1100}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orientacion) + c.lateral);
        d.Puerta(1).Orientacion =
            Codigo<OrientacionHueco>::DeTexto(QString::fromUtf8(c.orientacion));
        d.Puerta(1).OrientacionLateral = Codigo<LadoPuerta>::DeTexto(QString::fromUtf8(c.lateral));
        PintarPuerta(d, 1);
        Esperar(5, c.hoja);
        Esperar(6, c.leaf2);
        Esperar(8, c.giro);
    }
    // Abajo Doble: the second leaf hangs from E03 downward, its swing line to the
    // middle of the second face; the handle half a leaf below it.
    Esperar(9, {2280, 1100, 2280, 1820});
    Esperar(12, {2340, 1820, 3000, 1100});
    EXPECT_EQ(Pick().Left, 2900);
    EXPECT_EQ(Pick().Top, 1360);
}

TEST_F(KernelPuerta, OrientacionDesconocidaNoColocaLaHoja) {
    Ejemplo().Orientacion = Codigo<OrientacionHueco>::DeTexto(u"Lado");
    PintarPuerta(d, 1);
    Esperar(5, {0, 0, 0, 0});
    EXPECT_TRUE(d.LineaPuerta.Leer(1, 5).Visible);
    EXPECT_EQ(L(8).X1, 60); // the leaf's thickness from nothing
    EXPECT_EQ(L(8).X2, 0);
    EXPECT_TRUE(d.LineaPuerta.Leer(1, 8).Visible);
}

// The frame width is the wall's Tabique rounded half to even.
TEST_F(KernelPuerta, AnchoDeMarcoRedondeadoAlPar) {
    Ejemplo().Alineacion = AlineacionHueco::Izquierda;
    for (const auto& [tabique, marco] :
         {std::pair{100.5, 100.f}, {101.5, 102.f}, {100.4, 100.f}, {99.5, 100.f}}) {
        SCOPED_TRACE(tabique);
        d.Pared(1).AnchoTabique = tabique;
        PintarPuerta(d, 1);
        EXPECT_EQ(L(3).X1 - L(1).X1, marco);
        EXPECT_EQ(L(2).X1 - L(1).X1, 720 + 2 * marco);
        // The jamb depth is the door's own copy, not rounded.
        EXPECT_EQ(L(1).Y2, 1100);
    }
    d.Puerta(1).AnchoTabique = 100.25;
    PintarPuerta(d, 1);
    EXPECT_EQ(L(1).Y2, 1100.25f);
}

TEST_F(KernelPuerta, JambaDeMuroConElTipoActualDeLaPared) {
    Ejemplo();
    d.Pared(1).Tipo = TipoPared::Muro;
    PintarPuerta(d, 1);
    EXPECT_EQ(L(1).Y2, 1200); // the door's AnchoMuro
}

// The side sign comes from the door's own angle, not from its wall's.
TEST_F(KernelPuerta, ElLadoSaleDelAnguloDeLaPuerta) {
    Ejemplo();
    d.Pared(1).Angulo = 30;
    d.Puerta(1).Angulo = -30;
    d.Puerta(1).Alineacion = AlineacionHueco::Izquierda;
    PintarPuerta(d, 1);
    // C = 60: the jamb goes up and to the right.
    EXPECT_GT(L(1).X2, L(1).X1);
    EXPECT_LT(L(1).Y2, L(1).Y1);
    EXPECT_NEAR(L(1).X2 - L(1).X1, 50, 1e-3);
    EXPECT_NEAR(L(1).Y1 - L(1).Y2, 86.6025, 1e-3);
    // "Arriba" became "Abajo": the leaf hangs from E03 and opens at 60 degrees.
    EXPECT_EQ(L(5).X1, L(3).X2);
    EXPECT_EQ(L(5).Y1, L(3).Y2);
    EXPECT_LT(L(5).Y2, L(5).Y1);
}

TEST_F(KernelPuerta, DosVecesYSeleccion) {
    Ejemplo();
    CargarPuerta(d, 2, 1).Alineacion = AlineacionHueco::Izquierda;
    PintarPuerta(d, 2);
    d.ParedPick(1).BackColor = kRojo;
    PintarPuerta(d, 1);
    PintarPuerta(d, 2);
    int segmentos = 0, asas = 0;
    d.LineaPuerta.ParaCada([&](int s, int, const Segmento&) { segmentos += s == 1; });
    d.PuertaPick.ParaCada([&](int s, int, const Asa&) { asas += s == 1; });
    EXPECT_EQ(segmentos, 12);
    EXPECT_EQ(asas, 1);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Puerta);
    EXPECT_EQ(d.IndiceActivo, 2);
    EXPECT_EQ(d.PuertaResaltada, 2);
    EXPECT_EQ(Pick(2).BackColor, kRojo);
    EXPECT_EQ(Pick(1).BackColor, kBlanco);
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kBlanco);
    // A new door's handle stands in front.
    EXPECT_GT(Pick(2).OrdenZ, d.ParedPick.Leer(1).OrdenZ);
    EXPECT_GT(Pick(2).OrdenZ, Pick(1).OrdenZ);
    // Drawn again while recorded: red, behind the others.
    PintarPuerta(d, 2);
    EXPECT_EQ(Pick(2).BackColor, kRojo);
    EXPECT_LT(Pick(2).OrdenZ, d.ParedPick.Leer(1).OrdenZ);
}

TEST_F(KernelPuerta, SlotsAltosTienenTodosSusSegmentos) {
    Ejemplo();
    for (int16_t n : {int16_t(328), int16_t(5000), int16_t(32767)}) {
        SCOPED_TRACE(n);
        ElementoPuerta& p = CargarPuerta(d, n, 1);
        p.Alineacion = AlineacionHueco::Centro;
        p.Orientacion = OrientacionHueco::Arriba;
        p.OrientacionLateral = LadoPuerta::Izquierda;
        PintarPuerta(d, n);
        for (int k = 1; k <= 12; ++k)
            EXPECT_TRUE(d.LineaPuerta.Existe(n, k)) << k;
        EXPECT_EQ(L(8, n).X2, 3360);
        EXPECT_EQ(Pick(n).Left, 2930);
    }
}

TEST_F(KernelPuerta, SinParedNoSeDibujaNiFalla) {
    Ejemplo().NumeroPared = 9;
    d.ElementoActivo = TipoElemento::Pared;
    EXPECT_NO_THROW(PintarPuerta(d, 1));
    EXPECT_FALSE(d.LineaPuerta.Existe(1, 1));
    EXPECT_FALSE(d.PuertaPick.Existe(1));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    for (int16_t n : {int16_t(0), int16_t(3), int16_t(-1)})
        EXPECT_NO_THROW(RepintarPuerta(d, n));
    EXPECT_FALSE(d.PuertaPick.Existe(0));
    EXPECT_THROW(GuardarCoordenadasPuerta(d, 1), ErrorEjecucion);
}
