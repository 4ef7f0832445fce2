// The previews of the window and door dialogs: every coordinate of each as
// data, and how they follow the angle, the wall's type, the face and the leaves.
#include "openings/ui/MuestraPuerta.h"
#include "openings/ui/MuestraVentana.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Linea {
    float X1, Y1, X2, Y2;
};

void EsperarLinea(const Segmento& s, Linea e) {
    EXPECT_NEAR(s.X1, e.X1, 0.01);
    EXPECT_NEAR(s.Y1, e.Y1, 0.01);
    EXPECT_NEAR(s.X2, e.X2, 0.01);
    EXPECT_NEAR(s.Y2, e.Y2, 0.01);
}

void EsperarPunto(PuntoMuestra p, float x, float y) {
    EXPECT_NEAR(p.X, x, 0.01);
    EXPECT_NEAR(p.Y, y, 0.01);
}

MuestraVentana Ventana(int16_t angulo, const char* tipo, const char* orientacion) {
    MuestraVentana m;
    ColocarMuestraVentana(m, angulo);
    m.AnguloMuestra = angulo;
    m.TipoPared = Codigo<TipoPared>::DeTexto(QString::fromLatin1(tipo));
    m.OrientacionMuestra = Codigo<OrientacionHueco>::DeTexto(QString::fromLatin1(orientacion));
    m.SignoAngulo = angulo < 0 ? -1 : 1;
    DibujaVentana(m, m.TipoPared);
    return m;
}

TEST(MuestraVentana, MuroDeAnguloCeroConElMarcoArriba) {
    const MuestraVentana m = Ventana(0, "Muro", "Arriba");
    EsperarLinea(m.Line1[0], {1300, 1350, 2500, 1350});
    EsperarLinea(m.Line1[1], {1300, 1550, 2500, 1550});
    EsperarLinea(m.Line1[2], {1300, 1350, 1300, 1550});
    EsperarLinea(m.Line1[3], {2500, 1350, 2500, 1550});
    const float cruces[5] = {1400, 1800, 1900, 2000, 2400};
    for (int k = 0; k < 5; ++k)
        EsperarLinea(m.Line1[4 + k], {cruces[k], 1350, cruces[k], 1450});
    EsperarLinea(m.Line1[9], {1300, 1450, 2500, 1450});
    for (const Segmento& s : m.Line1) {
        EXPECT_TRUE(s.Visible);
        EXPECT_EQ(s.Color, 0x80FFFFu);
    }
    EsperarPunto(m.Punto1, 1750, 700);
    EsperarPunto(m.Punto2, 1750, 1700);
    EsperarPunto(m.Lado1, 850, 1200);
    EsperarPunto(m.Lado2, 2650, 1200);
    EXPECT_FALSE(m.Dibujando);
}

TEST(MuestraVentana, ElLadoElTipoYElAnguloMuevenElMarco) {
    // Against face 2 the cross lines take its half of the wall; the inner edge stays.
    MuestraVentana m = Ventana(0, "Muro", "Abajo");
    for (int k = 4; k <= 8; ++k) {
        EXPECT_NEAR(m.Line1[k].Y1, 1450, 0.01);
        EXPECT_NEAR(m.Line1[k].Y2, 1550, 0.01);
    }
    EsperarLinea(m.Line1[9], {1300, 1450, 2500, 1450});

    // A partition is 100 thick, its frame spans all of it and has no inner edge.
    m = Ventana(0, "Tabique", "Abajo");
    EsperarLinea(m.Line1[1], {1300, 1450, 2500, 1450});
    EsperarLinea(m.Line1[6], {1900, 1350, 1900, 1450});
    EXPECT_FALSE(m.Line1[9].Visible);

    // Up the sheet: face 2 on the right, the side buttons left and right, the end
    // buttons below and above.
    m = Ventana(90, "Muro", "Arriba");
    EsperarLinea(m.Line1[0], {1900, 1950, 1900, 750});
    EsperarLinea(m.Line1[1], {2100, 1950, 2100, 750});
    EsperarPunto(m.Punto1, 1250, 1200);
    EsperarPunto(m.Punto2, 2250, 1200);
    EsperarPunto(m.Lado1, 1750, 2100);
    EsperarPunto(m.Lado2, 1750, 300);

    // A negative angle: face 2 lies up and to the right, on Punto1's side.
    m = Ventana(-45, "Muro", "Abajo");
    const float r = float(200 / std::sqrt(2.0));
    EXPECT_NEAR(m.Line1[1].X1 - m.Line1[0].X1, r, 0.01);
    EXPECT_NEAR(m.Line1[1].Y1 - m.Line1[0].Y1, -r, 0.01);
    EXPECT_GT(m.Punto1.X, 1750);
    EXPECT_LT(m.Punto1.Y, 1200);
    // The frame against face 2: its cross lines start halfway through the wall.
    EXPECT_NEAR(m.Line1[4].X1 - m.Line1[0].X1, 100 * std::cos(M_PI / 4) + r / 2, 0.01);
}

TEST(MuestraVentana, ElMarcoSigueAlTipoDeLaVentanaAlDibujar) {
    MuestraVentana m = Ventana(0, "Muro", "Abajo");
    // The window's own type shows or hides the inner edge.
    DibujaVentana(m, TipoPared::Tabique);
    EXPECT_FALSE(m.Line1[9].Visible);
    EsperarLinea(m.Line1[9], {1300, 1450, 2500, 1450});
}

TEST(MuestraVentana, UnDibujoEnCursoNoSeRepiteYUnAnguloDesbordadoSeSalta) {
    MuestraVentana m;
    ColocarMuestraVentana(m, 0);
    m.Dibujando = true;
    DibujaVentana(m, TipoPared::Muro);
    EXPECT_FALSE(m.Line1[1].Visible);
    EXPECT_TRUE(m.Dibujando);

    // 32700 + 90 does not fit 16 bits: Punto1 keeps its design place.
    MuestraVentana n;
    ColocarMuestraVentana(n, 32700);
    EsperarPunto(n.Punto1, 1650, 1500);
    EXPECT_TRUE(n.Line1[0].Visible);
    EXPECT_NE(n.Punto2.X, 1650);
}

// ---- Door ----

MuestraPuerta Puerta(int16_t angulo, int16_t signo, const char* tipo, const char* orientacion,
                     const char* lateral) {
    MuestraPuerta m;
    m.AnguloMuestra = angulo;
    m.SignoAngulo = signo;
    m.TipoPared = Codigo<TipoPared>::DeTexto(QString::fromLatin1(tipo));
    m.OrientacionMuestra = Codigo<OrientacionHueco>::DeTexto(QString::fromLatin1(orientacion));
    m.OrientacionLateralMuestra = Codigo<LadoPuerta>::DeTexto(QString::fromLatin1(lateral));
    DibujaPuerta(m);
    return m;
}

TEST(MuestraPuerta, UnaHojaArribaIzquierdaEnUnTabique) {
    const MuestraPuerta m = Puerta(0, 1, "Tabique", "Arriba", "Izquierda");
    EXPECT_DOUBLE_EQ(m.LongitudHuecoMuestra, 920);
    const Linea esperadas[10] = {
        {1440, 1500, 2360, 1500}, {1440, 1600, 2360, 1600}, {1440, 1500, 1440, 1600},
        {1540, 1500, 1540, 1600}, {2260, 1500, 2260, 1600}, {2360, 1500, 2360, 1600},
        {1540, 1500, 1540, 780},  {1600, 1500, 1600, 780},  {1540, 780, 1600, 780},
        {1600, 780, 2260, 1500},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EsperarLinea(m.Line1[i], esperadas[i]);
        EXPECT_TRUE(m.Line1[i].Visible);
        EXPECT_EQ(m.Line1[i].Estilo, i == 9 ? EstiloLinea::Punteada : EstiloLinea::Continua);
    }
    for (int i = 10; i <= 13; ++i)
        EXPECT_FALSE(m.Line1[i].Visible);
    EXPECT_EQ(m.Line1[13].Estilo, EstiloLinea::Punteada);
    EsperarPunto(m.Punto1, 1750, 480);
    EsperarPunto(m.Punto2, 1750, 2320);
    EsperarPunto(m.Lado1, 890, 1350);
    EsperarPunto(m.Lado2, 2610, 1350);
    EXPECT_FALSE(m.Dibujando);
}

TEST(MuestraPuerta, DosHojasArribaSeEncuentranEnElCentro) {
    const MuestraPuerta m = Puerta(0, 1, "Tabique", "Arriba", "Doble");
    EXPECT_DOUBLE_EQ(m.LongitudHuecoMuestra, 1640);
    EsperarLinea(m.Line1[0], {1080, 1500, 2720, 1500});
    EsperarLinea(m.Line1[6], {2620, 1500, 2620, 780});
    EsperarLinea(m.Line1[7], {2560, 1500, 2560, 780});
    EsperarLinea(m.Line1[9], {2560, 780, 1900, 1500});
    EsperarLinea(m.Line1[10], {1180, 1500, 1180, 780});
    EsperarLinea(m.Line1[11], {1240, 1500, 1240, 780});
    EsperarLinea(m.Line1[12], {1180, 780, 1240, 780});
    EsperarLinea(m.Line1[13], {1240, 780, 1900, 1500});
    for (int i = 0; i <= 13; ++i)
        EXPECT_TRUE(m.Line1[i].Visible) << i;
    EXPECT_EQ(m.Line1[13].Estilo, EstiloLinea::Punteada);
    EsperarPunto(m.Lado1, 530, 1350);
    EsperarPunto(m.Lado2, 2970, 1350);
}

// The face, the hinge side and the leaves: where the first leaf hangs, toward
// which side it opens and where its swing line ends.
TEST(MuestraPuerta, LasSeisClavesDeLaHoja) {
    struct Caso {
        const char* orientacion;
        const char* lateral;
        Linea hoja, grosor, barrido;
    };
    const Caso casos[] = {
        {"Arriba",
         "Izquierda",
         {1540, 1500, 1540, 780},
         {1600, 1500, 1600, 780},
         {1600, 780, 2260, 1500}},
        {"Arriba",
         "Derecha",
         {2260, 1500, 2260, 780},
         {2200, 1500, 2200, 780},
         {2200, 780, 1540, 1500}},
        {"Abajo",
         "Izquierda",
         {1540, 1600, 1540, 2320},
         {1600, 1600, 1600, 2320},
         {1600, 2320, 2260, 1600}},
        {"Abajo",
         "Derecha",
         {2260, 1600, 2260, 2320},
         {2200, 1600, 2200, 2320},
         {2200, 2320, 1540, 1600}},
        {"Abajo",
         "Doble",
         {2620, 1600, 2620, 2320},
         {2560, 1600, 2560, 2320},
         {2560, 2320, 1900, 1600}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orientacion) + c.lateral);
        const MuestraPuerta m = Puerta(0, 1, "Tabique", c.orientacion, c.lateral);
        EsperarLinea(m.Line1[6], c.hoja);
        EsperarLinea(m.Line1[7], c.grosor);
        EsperarLinea(m.Line1[8], {c.hoja.X2, c.hoja.Y2, c.grosor.X2, c.grosor.Y2});
        EsperarLinea(m.Line1[9], c.barrido);
    }
    // The second leaf of two mirrors the first on the other frame edge.
    const MuestraPuerta m = Puerta(0, 1, "Tabique", "Abajo", "Doble");
    EsperarLinea(m.Line1[0], {1080, 1500, 2720, 1500});
    EsperarLinea(m.Line1[10], {1180, 1600, 1180, 2320});
    EsperarLinea(m.Line1[11], {1240, 1600, 1240, 2320});
    EsperarLinea(m.Line1[13], {1240, 2320, 1900, 1600});
}

TEST(MuestraPuerta, ElAnguloYElTipoGiranYEnsanchanElDibujo) {
    // Up the sheet: the faces run upward, the other face on the right, Punto1 left.
    MuestraPuerta m = Puerta(90, 1, "Tabique", "Arriba", "Izquierda");
    EsperarLinea(m.Line1[0], {1900, 1960, 1900, 1040});
    EsperarLinea(m.Line1[1], {2000, 1960, 2000, 1040});
    EsperarPunto(m.Punto1, 1030 - 150, 1350);
    EsperarPunto(m.Punto2, 2870 - 150, 1350);

    // −30 degrees: the other face on the side at 60 degrees, the leaves opening
    // toward −120 degrees, Punto1 on the thick side, 870 from the centre.
    m = Puerta(-30, -1, "Muro", "Arriba", "Izquierda");
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    const Segmento& l0 = m.Line1[0];
    const Segmento& l1 = m.Line1[1];
    EXPECT_NEAR(l1.X1 - l0.X1, 200 * std::cos(M_PI / 3), 0.01);
    EXPECT_NEAR(l1.Y1 - l0.Y1, -200 * std::sin(M_PI / 3), 0.01);
    const Segmento& hoja = m.Line1[6];
    EXPECT_NEAR(hoja.X2 - hoja.X1, 720 * -s30, 0.01);
    EXPECT_NEAR(hoja.Y2 - hoja.Y1, 720 * c30, 0.01);
    EsperarPunto(m.Punto1, float(1900 + 870 * s30 - 150), float(1500 - 870 * c30 - 150));

    // A wall of type "Muro" draws the faces 200 apart; frame and leaf stay.
    m = Puerta(0, 1, "Muro", "Arriba", "Izquierda");
    EsperarLinea(m.Line1[1], {1440, 1700, 2360, 1700});
    EsperarLinea(m.Line1[3], {1540, 1500, 1540, 1700});
    EsperarLinea(m.Line1[6], {1540, 1500, 1540, 780});
}

TEST(MuestraPuerta, DeDosHojasAUnaYVuelta) {
    MuestraPuerta m = Puerta(0, 1, "Tabique", "Arriba", "Doble");
    m.OrientacionLateralMuestra = LadoPuerta::Izquierda;
    DibujaPuerta(m);
    for (int i = 10; i <= 13; ++i)
        EXPECT_FALSE(m.Line1[i].Visible) << i;
    EsperarLinea(m.Line1[10], {1180, 1500, 1180, 780}); // hidden where it was
    EsperarPunto(m.Lado1, 1900 - 860 - 150, 1350);
    m.OrientacionLateralMuestra = LadoPuerta::Doble;
    DibujaPuerta(m);
    for (int i = 10; i <= 13; ++i)
        EXPECT_TRUE(m.Line1[i].Visible) << i;
    EsperarPunto(m.Lado1, 1900 - 1220 - 150, 1350);
}

TEST(MuestraPuerta, UnaClaveDesconocidaDejaLaHojaDondeEstaba) {
    MuestraPuerta m = Puerta(0, 1, "Tabique", "Arriba", "Izquierda");
    const Segmento antes = m.Line1[6];
    const Segmento barrido = m.Line1[9];
    m.OrientacionMuestra = OrientacionHueco::Otro;
    DibujaPuerta(m);
    EsperarLinea(m.Line1[6], {antes.X1, antes.Y1, antes.X2, antes.Y2});
    EXPECT_TRUE(m.Line1[6].Visible);
    EXPECT_NEAR(m.Line1[9].X2, barrido.X2, 0.01);
    EXPECT_TRUE(m.Line1[9].Visible);

    // A drawing under way is not started again.
    m.Dibujando = true;
    m.OrientacionLateralMuestra = LadoPuerta::Doble;
    DibujaPuerta(m);
    EXPECT_FALSE(m.Line1[10].Visible);
}

} // namespace
