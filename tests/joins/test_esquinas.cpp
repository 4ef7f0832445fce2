#include "joins/Esquinas.h"

#include "joins/MensajesUnion.h"

#include "ParedesUnion.h"
#include "ServiciosConHoja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DatosPared {
    float x, y;
    int16_t angulo;
    double longitud;
};

struct CasoEsquina {
    const char* nombre;
    DatosPared P, S;
    Cara p1, p3, s1, s3;
    bool pInicioVisible, pFinalVisible, sInicioVisible, sFinalVisible;
    double longitudP, longitudS;
};

// Muros 200 thick at zoom 1.0. The oblique values are the single-precision outlines
// and crossings of the faces, worked out apart from the program.
const CasoEsquina kCasos[] = {
    {"VerticalArribaIzquierda",
     {1000, 1000, 0, 2000},
     {1000, 3000, 90, 2000},
     {1000, 1000, 3000, 1000},
     {1200, 1200, 3000, 1200},
     {1000, 3000, 1000, 1000},
     {1200, 3000, 1200, 1200},
     false,
     true,
     true,
     false,
     2000,
     2000},
    {"VerticalArribaDerecha",
     {1000, 1000, 0, 2000},
     {2800, 3000, 90, 2000},
     {1000, 1000, 3000, 1000},
     {1000, 1200, 2800, 1200},
     {2800, 3000, 2800, 1200},
     {3000, 3000, 3000, 1000},
     true,
     false,
     true,
     false,
     2000,
     1800},
    {"VerticalAbajoIzquierda",
     {1000, 2800, 0, 2000},
     {1000, 3000, 90, 2000},
     {1200, 2800, 3000, 2800},
     {1000, 3000, 3000, 3000},
     {1000, 3000, 1000, 1000},
     {1200, 2800, 1200, 1000},
     false,
     true,
     false,
     true,
     1800,
     2000},
    {"VerticalAbajoDerecha",
     {1000, 2800, 0, 2000},
     {2800, 3000, 90, 2000},
     {1000, 2800, 2800, 2800},
     {1000, 3000, 3000, 3000},
     {2800, 2800, 2800, 1000},
     {3000, 3000, 3000, 1000},
     true,
     false,
     false,
     true,
     1800,
     1800},
    {"HaciaAbajoArribaIzquierda",
     {1000, 1000, 0, 2000},
     {1000, 1000, -90, 2000},
     {1000, 1000, 3000, 1000},
     {1200, 1200, 3000, 1200},
     {1000, 1000, 1000, 3000},
     {1200, 1200, 1200, 3000},
     false,
     true,
     false,
     true,
     2000,
     2000},
    {"HaciaAbajoArribaDerecha",
     {1000, 1000, 0, 2000},
     {2800, 1000, -90, 2000},
     {1000, 1000, 3000, 1000},
     {1000, 1200, 2800, 1200},
     {2800, 1200, 2800, 3000},
     {3000, 1000, 3000, 3000},
     true,
     false,
     false,
     true,
     2000,
     1800},
    {"VerticalPrimero",
     {2800, 3000, 90, 2000},
     {1000, 1000, 0, 2000},
     {2800, 3000, 2800, 1200},
     {3000, 3000, 3000, 1000},
     {1000, 1000, 3000, 1000},
     {1000, 1200, 2800, 1200},
     true,
     false,
     true,
     false,
     1800,
     2000},
    {"OblicuaContraVertical",
     {1000, 1000, -45, 2000},
     {2400, 4000, 90, 3000},
     {1000, 1000, 2400, 2400},
     {1141.42138671875f, 858.57861328125f, 2600, 2317.1572265625f},
     {2400, 4000, 2400, 2400},
     {2600, 4000, 2600, 2317.1572265625f},
     true,
     false,
     true,
     false,
     2021.3203220060075,
     1600},
    // The wall at 45 starts at the end of the wall at 0: both faces below meet,
    // and so do both above.
    {"CeroY45",
     {1000, 2000, 0, 2000},
     {3000, 2000, 45, 2000},
     {1000, 2000, 3000, 2000},
     {1000, 2200, 3082.8427734375f, 2200},
     {3000, 2000, 4414.21337890625f, 585.7864379882812f},
     {3082.8427734375f, 2200, 4555.634765625f, 727.2078247070312f},
     true,
     false,
     false,
     true,
     2000,
     2041.421075222374},
    {"Tejado",
     {1000, 3000, 30, 2000},
     {2732.05078125f, 2000, -30, 2000},
     {1000, 3000, 2932.05078125f, 1884.5299072265625f},
     {1100, 3173.205078125f, 2932.05078125f, 2115.469970703125f},
     {2932.05078125f, 2115.469970703125f, 4464.1015625f, 3000},
     {2932.05078125f, 1884.5299072265625f, 4564.1015625f, 2826.794921875f},
     true,
     false,
     false,
     true,
     2173.205050366465,
     1826.7948888526898},
    {"Valle",
     {1000, 1000, -30, 2000},
     {2732.05078125f, 2000, 30, 2000},
     {1000, 1000, 2932.05078125f, 2115.469970703125f},
     {1100, 826.794921875f, 2932.05078125f, 1884.5299072265625f},
     {2932.05078125f, 1884.5299072265625f, 4464.1015625f, 1000},
     {2932.05078125f, 2115.469970703125f, 4564.1015625f, 1173.205078125f},
     true,
     false,
     false,
     true,
     2173.205050366465,
     1826.7948888526898},
    {"CunaDeDosFinales",
     {1000, 3000, 45, 2000},
     {414.213623046875f, 1585.786376953125f, 0, 2000},
     {1000, 3000, 2214.213623046875f, 1785.786376953125f},
     {1141.42138671875f, 3141.42138671875f, 2697.056396484375f, 1585.786376953125f},
     {414.213623046875f, 1585.786376953125f, 2697.056396484375f, 1585.786376953125f},
     {414.213623046875f, 1785.786376953125f, 2214.213623046875f, 1785.786376953125f},
     true,
     false,
     true,
     false,
     1958.5787511220046,
     2282.8427734375},
};

class Esquinas : public ::testing::Test {
protected:
    void SetUp() override { d.FactorZoomActual = 1.0; }
    void Elegir(const DatosPared& p, const DatosPared& s) {
        d.ParedPrimera = ParedDibujada(d, p.x, p.y, p.angulo, p.longitud);
        d.ParedSegunda = ParedDibujada(d, s.x, s.y, s.angulo, s.longitud);
    }

    Dibujo d;
    ServiciosConHoja servicios{d};
};

TEST_F(Esquinas, CaraPorCaraEnCadaCuadrante) {
    for (const CasoEsquina& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        Elegir(c.P, c.S);
        const int16_t P = d.ParedPrimera, S = d.ParedSegunda;
        d.ParedPick(P).BackColor = kRojo;
        EsquinaParedes(d);
        EXPECT_EQ(CaraDe(d, P, 1), c.p1);
        EXPECT_EQ(CaraDe(d, P, 3), c.p3);
        EXPECT_EQ(CaraDe(d, S, 1), c.s1);
        EXPECT_EQ(CaraDe(d, S, 3), c.s3);
        const ElementoPared& p = d.Pared(P);
        const ElementoPared& s = d.Pared(S);
        EXPECT_EQ(p.Visible1, c.pInicioVisible);
        EXPECT_EQ(p.Visible2, c.pFinalVisible);
        EXPECT_EQ(s.Visible1, c.sInicioVisible);
        EXPECT_EQ(s.Visible2, c.sFinalVisible);
        EXPECT_EQ(d.LineaPared(P, 2).Visible, c.pInicioVisible);
        EXPECT_EQ(d.LineaPared(S, 4).Visible, c.sFinalVisible);
        EXPECT_EQ(p.Longitud, c.longitudP);
        EXPECT_EQ(s.Longitud, c.longitudS);
        EXPECT_EQ(p.Linea3X2, c.p3.X2);
        EXPECT_EQ(s.InicialY, c.s1.Y1);
        EXPECT_NE(p.NumeroGrupo, 0);
        EXPECT_EQ(p.NumeroGrupo, s.NumeroGrupo);
        EXPECT_EQ(d.ParedPick(P).BackColor, kBlanco);
    }
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(d.TotalGrupos, int16_t(std::size(kCasos)));
}

// A corner of known faces, x = 0 included.
TEST_F(Esquinas, EsquinaDeEjemploEnLosDosOrdenes) {
    for (bool verticalPrimero : {false, true}) {
        SCOPED_TRACE(verticalPrimero);
        Dibujo e;
        e.FactorZoomActual = 1.0;
        const int16_t P = ParedDibujada(e, 0, 1000, 0, 2000);
        const int16_t S = ParedDibujada(e, 1800, 3000, 90, 2000);
        PonerCara(e, P, 3, {0, 1200, 2000, 1200});
        e.ParedPrimera = verticalPrimero ? S : P;
        e.ParedSegunda = verticalPrimero ? P : S;
        EsquinaParedes(e);
        EXPECT_EQ(CaraDe(e, P, 1), (Cara{0, 1000, 2000, 1000}));
        EXPECT_EQ(CaraDe(e, S, 3), (Cara{2000, 3000, 2000, 1000}));
        EXPECT_EQ(CaraDe(e, P, 3), (Cara{0, 1200, 1800, 1200}));
        EXPECT_EQ(CaraDe(e, S, 1), (Cara{1800, 3000, 1800, 1200}));
        EXPECT_EQ(e.PuntoUnionX, verticalPrimero ? 2000 : 1800);
        EXPECT_EQ(e.PuntoUnionY, verticalPrimero ? 1000 : 1200);
        EXPECT_FALSE(e.Pared(P).Visible2);
        EXPECT_FALSE(e.Pared(S).Visible2);
        EXPECT_TRUE(e.Pared(P).Visible1);
        EXPECT_TRUE(e.Pared(S).Visible1);
        EXPECT_EQ(e.Pared(P).Longitud, 2000);
        EXPECT_EQ(e.Pared(S).Longitud, 1800);
        EXPECT_EQ(e.LineaPared(P, 4).Visible, false);
        EXPECT_EQ(e.Pared(P).NumeroGrupo, 1);
        EXPECT_EQ(e.Pared(S).NumeroGrupo, 1);
    }
}

TEST_F(Esquinas, UnCruceEnElMedioDeUnaCaraCuentaComoSuFinal) {
    // P's face 1 runs 1000..3000: the crossing at 2000 is its end side.
    Elegir({1000, 2000, 0, 2000}, {2000, 2000, 45, 2000});
    EsquinaParedes(d);
    EXPECT_TRUE(d.Pared(1).Visible1);
    EXPECT_FALSE(d.Pared(1).Visible2);
}

TEST_F(Esquinas, LasParalelasSoloDanElAviso) {
    const std::pair<int16_t, int16_t> angulos[] = {{30, 30}, {90, -90}, {-90, 90}, {0, 0}};
    for (auto [a, b] : angulos) {
        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
        Dibujo e;
        servicios.hoja = &e;
        e.ParedPrimera = ParedDibujada(e, 1000, 1000, a, 2000);
        e.ParedSegunda = ParedDibujada(e, 1500, 3000, b, 2000);
        const Cara antes = CaraDe(e, 1, 1);
        servicios.respuestas.push_back(vbOK);
        EsquinaParedes(e);
        EXPECT_TRUE(ConLaCruz(e));
        EXPECT_EQ(CaraDe(e, 1, 1), antes);
        EXPECT_TRUE(e.Pared(1).Visible1 && e.Pared(1).Visible2 && e.Pared(2).Visible2);
        EXPECT_EQ(e.Pared(1).NumeroGrupo, 0);
        EXPECT_EQ(e.Pared(2).Longitud, 2000);
    }
    ASSERT_EQ(servicios.mensajes.size(), 4u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              QStringLiteral("Las líneas señaladas son paralelas y no pueden formar una esquina"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbOKOnly + vbInformation);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    // The platform's pointer only while each box is up.
    EXPECT_EQ(servicios.punteros, std::vector<int>(4, kPunteroPredeterminado));
}

TEST_F(Esquinas, UnAnguloFueraDeMenos90A90NoSeUne) {
    Elegir({1000, 1000, 0, 2000}, {3000, 3000, 135, 2000});
    servicios.respuestas.push_back(vbOK);
    EsquinaParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, TextoUnion::EsquinaAnguloFuera);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 0);
    EXPECT_EQ(CaraDe(d, 1, 1), (Cara{1000, 1000, 3000, 1000}));
}

TEST_F(Esquinas, ConUnaVerticalALaAlturaDeUnMedioNoHayEsquina) {
    // The horizontal wall's face 1 passes level with the middle of the vertical one.
    Elegir({1000, 2000, 0, 2000}, {3500, 3000, 90, 2000});
    const Cara antes = CaraDe(d, 1, 3);
    servicios.respuestas.push_back(vbOK);
    EsquinaParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, TextoUnion::EsquinaSinEncuentro);
    EXPECT_EQ(CaraDe(d, 1, 3), antes);
    EXPECT_TRUE(d.Pared(1).Visible2 && d.Pared(2).Visible1 && d.Pared(2).Visible2);
    EXPECT_EQ(d.Pared(2).NumeroGrupo, 0);
    EXPECT_EQ(d.TotalGrupos, 0);
}

TEST_F(Esquinas, SinNumeroDeGrupoLibreLaEsquinaSeHaceYLasLongitudesSeRecalculan) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        Dibujo e;
        e.FactorZoomActual = 1.0;
        e.TotalGrupos = 32767;
        e.ParedPrimera = ParedDibujada(e, 1000, 1000, 0, 2000);
        e.ParedSegunda = vertical ? ParedDibujada(e, 2800, 3000, 90, 2000)
                                  : ParedDibujada(e, 2800, 1000, -45, 2000);
        EsquinaParedes(e);
        EXPECT_EQ(e.Pared(1).NumeroGrupo, 0);
        EXPECT_EQ(e.Pared(2).NumeroGrupo, 0);
        EXPECT_FALSE(e.Pared(1).Visible2);
        EXPECT_NE(e.Pared(2).Longitud, 2000);
    }
}

TEST_F(Esquinas, UnaParedQueFaltaNoDetieneNada) {
    Elegir({1000, 1000, 0, 2000}, {2800, 3000, 90, 2000});
    d.ParedSegunda = 9; // an empty slot: the parallel test cannot be read
    servicios.respuestas.push_back(vbOK);
    EsquinaParedes(d);
    EXPECT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(CaraDe(d, 1, 1), (Cara{1000, 1000, 3000, 1000}));
}

} // namespace
