#include "joins/Interseccion.h"

#include "ParedesUnion.h"

#include <gtest/gtest.h>

namespace {

struct CasoCruce {
    const char* nombre;
    Cara l1, l2;
    double x, y;
};

const CasoCruce kCruces[] = {
    {"Diagonales", {0, 0, 100, 100}, {0, 100, 100, 0}, 50, 50},
    // Y comes from line 1's slope and lands one unit in the last place above 2000/3.
    {"Tercios", {0, 1000, 2000, 0}, {0, 0, 1000, 1000}, 2000.0 / 3, 666.6666666666667},
    {"HorizontalConVertical", {0, 0, 1000, 0}, {500, -300, 500, 700}, 500, 0},
    {"VerticalConHorizontal", {500, -300, 500, 700}, {0, 0, 1000, 0}, 500, 0},
    // A point (zero length) counts as a vertical line through its X.
    {"PuntoConOblicua", {300, 300, 300, 300}, {0, 0, 1000, 500}, 300, 150},
};

TEST(PuntoUnion, CruceDeLasRectas) {
    for (const CasoCruce& c : kCruces) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        PuntoUnion(d, SegmentoDe(c.l1), SegmentoDe(c.l2));
        EXPECT_EQ(d.PuntoUnionX, c.x);
        EXPECT_EQ(d.PuntoUnionY, c.y);
    }
}

TEST(PuntoUnion, LasParalelasFallanSinTocarElPunto) {
    const struct {
        const char* nombre;
        Cara l1, l2;
        int error;
    } casos[] = {
        {"Horizontales", {0, 0, 100, 0}, {0, 50, 100, 50}, ErrDivisionPorCero},
        {"Verticales", {0, 0, 0, 100}, {50, 0, 50, 100}, ErrDivisionPorCero},
        {"Oblicuas", {0, 0, 100, 100}, {0, 50, 100, 150}, ErrDivisionPorCero},
        {"LaMismaRecta", {0, 0, 100, 100}, {0, 0, 100, 100}, ErrDesbordamiento},
        {"DosPuntos", {10, 10, 10, 10}, {20, 20, 20, 20}, ErrDesbordamiento},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        d.PuntoUnionX = 7;
        d.PuntoUnionY = 8;
        try {
            PuntoUnion(d, SegmentoDe(c.l1), SegmentoDe(c.l2));
            ADD_FAILURE() << "sin error";
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), c.error);
        }
        EXPECT_EQ(d.PuntoUnionX, 7);
        EXPECT_EQ(d.PuntoUnionY, 8);
    }
}

TEST(PuntoUnion, UnCruceFueraDeRangoDesbordaEnVezDeDarInfinito) {
    Dibujo d;
    const Cara casiParalelas[] = {{0, 0, 1e-30f, 3e38f}, {0, 1, 1e-30f, 3.0000001e38f}};
    EXPECT_THROW(PuntoUnion(d, SegmentoDe(casiParalelas[0]), SegmentoDe(casiParalelas[1])),
                 ErrorEjecucion);
    EXPECT_TRUE(std::isfinite(d.PuntoUnionX));
}

struct CasoAlargar {
    const char* nombre;
    Cara cara;
    double px, py;
    Cara resultado;
};

const CasoAlargar kAlargar[] = {
    {"MasAllaDelFinal", {100, 500, 300, 500}, 400, 500, {100, 500, 400, 500}},
    {"AntesDelInicio", {100, 500, 300, 500}, 50, 500, {50, 500, 300, 500}},
    {"RecortaDesdeElFinal", {100, 500, 300, 500}, 250, 500, {100, 500, 250, 500}},
    {"RecortaDesdeElInicio", {100, 500, 300, 500}, 150, 500, {150, 500, 300, 500}},
    {"EnElMedioMueveElFinal", {100, 500, 300, 500}, 200, 500, {100, 500, 200, 500}},
    {"SobreElInicioLoMueve", {100, 500, 300, 500}, 100, 480, {100, 480, 300, 500}},
    {"VerticalHaciaArribaBajoElInicio", {100, 800, 100, 200}, 100, 900, {100, 900, 100, 200}},
    {"VerticalHaciaArribaSobreElFinal", {100, 800, 100, 200}, 100, 100, {100, 800, 100, 100}},
    {"VerticalHaciaArribaEnElMedio", {100, 800, 100, 200}, 100, 500, {100, 800, 100, 500}},
    {"VerticalHaciaAbajoSobreElInicio", {100, 200, 100, 800}, 100, 100, {100, 100, 100, 800}},
    {"VerticalHaciaAbajoRecortaInicio", {100, 200, 100, 800}, 100, 300, {100, 300, 100, 800}},
    {"PuntoDebajoMueveElInicio", {100, 200, 100, 200}, 100, 300, {100, 300, 100, 200}},
    {"PuntoEncimaMueveElFinal", {100, 200, 100, 200}, 100, 100, {100, 200, 100, 100}},
    {"PuntoSobreElMueveElFinal", {100, 200, 100, 200}, 150, 200, {100, 200, 150, 200}},
    // The tests compare the point rounded to single; the distances use it unrounded.
    {"RedondeoASimple", {0, 0, 1, 0}, 1.00000001, 0, {0, 0, 1, 0}},
    {"DistanciasSinRedondear", {0, 0, 1, 0}, 0.5 - 1e-12, 0, {0.5f, 0, 1, 0}},
};

TEST(AlargarLinea, MueveUnSoloExtremo) {
    for (const CasoAlargar& c : kAlargar) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        d.LineaPared.Cargar(5, 3);
        PonerCara(d, 5, 3, c.cara);
        d.PuntoUnionX = c.px;
        d.PuntoUnionY = c.py;
        AlargarLinea(d, 5, 3);
        EXPECT_EQ(CaraDe(d, 5, 3), c.resultado);
    }
}

TEST(AlargarLinea, FallaSinCaraOConUnPuntoFueraDeLaPrecisionSimple) {
    Dibujo d;
    EXPECT_THROW(AlargarLinea(d, 5, 1), ErrorEjecucion);
    d.LineaPared.Cargar(5, 1);
    d.PuntoUnionX = 1e39;
    EXPECT_THROW(AlargarLinea(d, 5, 1), ErrorEjecucion);
    EXPECT_EQ(CaraDe(d, 5, 1), (Cara{0, 0, 0, 0}));
    // Slot 3277 would need the face index 32771.
    try {
        CaraPared(d, 3277, 1);
        ADD_FAILURE();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), ErrDesbordamiento);
    }
}

// P horizontal and S vertical at its end, as drawn by the wall kernel.
class Emparejamientos : public ::testing::Test {
protected:
    void SetUp() override {
        d.FactorZoomActual = 1.0;
        d.ParedPrimera = ParedDibujada(d, 1000, 1000, 0, 2000);
        d.ParedSegunda = ParedDibujada(d, 2800, 3000, 90, 2000);
    }
    Dibujo d;
};

TEST_F(Emparejamientos, Une1331CruzaCaraUnoConTresYTresConUno) {
    Une1331(d);
    EXPECT_EQ(CaraDe(d, 1, 1), (Cara{1000, 1000, 3000, 1000}));
    EXPECT_EQ(CaraDe(d, 2, 3), (Cara{3000, 3000, 3000, 1000}));
    EXPECT_EQ(CaraDe(d, 1, 3), (Cara{1000, 1200, 2800, 1200}));
    EXPECT_EQ(CaraDe(d, 2, 1), (Cara{2800, 3000, 2800, 1200}));
    EXPECT_EQ(d.PuntoUnionX, 2800);
    EXPECT_EQ(d.PuntoUnionY, 1200);
}

TEST_F(Emparejamientos, Une1133CruzaCaraUnoConUnoYTresConTres) {
    Une1133(d);
    EXPECT_EQ(CaraDe(d, 1, 1), (Cara{1000, 1000, 2800, 1000}));
    EXPECT_EQ(CaraDe(d, 2, 1), (Cara{2800, 3000, 2800, 1000}));
    EXPECT_EQ(CaraDe(d, 1, 3), (Cara{1000, 1200, 3000, 1200}));
    EXPECT_EQ(CaraDe(d, 2, 3), (Cara{3000, 3000, 3000, 1200}));
    EXPECT_EQ(d.PuntoUnionX, 3000);
    EXPECT_EQ(d.PuntoUnionY, 1200);
}

TEST_F(Emparejamientos, UnErrorDejaLoHechoYAbandonaElResto) {
    d.LineaPared.Descargar(1, 3); // P without face 3: the second pairing fails
    d.LineaPared(1, 1).X2 = 2000;
    EXPECT_THROW(Une1331(d), ErrorEjecucion);
    EXPECT_EQ(CaraDe(d, 1, 1), (Cara{1000, 1000, 3000, 1000}));
    EXPECT_EQ(CaraDe(d, 2, 1), (Cara{2800, 3000, 2800, 1000}));
}

} // namespace
