// Wash basin, shower tray and bathtub.
#include "AyudaSimbolos.h"

namespace {
const float k0 = 0, k90 = float(282.7433388230811 / 180), k180 = float(3.14159265358979),
            k270 = float(848.2300164692433 / 180);

ElementoMueble Banera(const QString& codigo, double longitud, double zoom = 0.5) {
    ElementoMueble m = Elemento(TipoMueble::Banera, zoom, 1000, 2000, codigo);
    m.Longitud = longitud;
    return m;
}
} // namespace

TEST(ExportarLavabo, CodigosNYWCompletos) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavabo, 0.5, 1000, 2000, QStringLiteral("N"))),
              (std::vector<Primitiva>{
                  P::ArcoEliptico(1150, 2120, 150, k0, k180, 0.7f),
                  P::Segmento(1000, 2245, 1300, 2245),
                  P::Segmento(1000, 2245, 1000, 2120),
                  P::Segmento(1300, 2245, 1300, 2120),
                  P::Elipse(1150, 2120, 115, 0.7f),
                  P::Circulo(1150, 2213, 10),
                  P::Circulo(1150, 2153, 7.5),
                  P::Circulo(1150, 2153, 15),
              }));
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavabo, 0.5, 1000, 2000, QStringLiteral("W"))),
              (std::vector<Primitiva>{
                  P::ArcoEliptico(1115, 2150, 150, k90, k270, 1.4f),
                  P::Segmento(1230, 2000, 1230, 2300),
                  P::Segmento(1230, 2000, 1115, 2000),
                  P::Segmento(1230, 2300, 1115, 2300),
                  P::Elipse(1115, 2150, 115, 1.4f),
                  P::Circulo(1213, 2150, 10),
                  P::Circulo(1153, 2150, 7.5),
                  P::Circulo(1153, 2150, 15),
              }));
}

TEST(ExportarLavabo, LosCodigosSYENoTienenDesplazamientosFijos) {
    std::vector<Primitiva> ps =
        Dibujar(Elemento(TipoMueble::Lavabo, 0.5, 1000, 2000, QStringLiteral("E")));
    EXPECT_EQ(ps[0], P::ArcoEliptico(1130, 2150, 150, k270, k90, 1.4f));
    EXPECT_EQ(ps[5], P::Circulo(1023, 2150, 10));
    // Z 1.5: the fixed twips of "N" do not scale; "S" has none.
    ps = Dibujar(Elemento(TipoMueble::Lavabo, 1.5, 0, 0, QStringLiteral("N")));
    EXPECT_EQ(ps[0], P::ArcoEliptico(450, 320, 450, k0, k180, 0.7f));
    EXPECT_EQ(ps[1], P::Segmento(0, 705, 900, 705));
    EXPECT_EQ(ps[2], P::Segmento(0, 705, 0, 320));
    ps = Dibujar(Elemento(TipoMueble::Lavabo, 1.5, 0, 0, QStringLiteral("S")));
    EXPECT_EQ(ps[0], P::ArcoEliptico(450, 390, 450, k180, k0, 0.7f));
    EXPECT_EQ(ps[1], P::Segmento(0, 0, 900, 0));
    EXPECT_EQ(ps[2], P::Segmento(0, 0, 0, 390));
}

TEST(ExportarLavabo, ElFrenteDeNLlegaJustoBajoElBordeSuperior) {
    // 210 mm beyond the centre line at v = 200 mm + 20 twips.
    for (const auto& [zoom, arriba] : {std::pair{0.5, 15.0}, std::pair{1.5, 5.0}}) {
        LienzoGrabador g;
        ExportarMueble(g, Elemento(TipoMueble::Lavabo, zoom, 0, 0, QStringLiteral("N")));
        EXPECT_NEAR(g.Extension().minY, arriba, 1e-4) << zoom;
    }
}

TEST(ExportarLavabo, CodigosDesconocidosNoDibujanNada) {
    for (const char* codigo : {"n", " N", "N ", "", "NR"}) {
        const Grabacion g =
            Grabar(Elemento(TipoMueble::Lavabo, 0.5, 0, 0, QString::fromLatin1(codigo)));
        EXPECT_EQ(g.tomada, 1);
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
}

TEST(ExportarDucha, CadaLadoConSuDibujo) {
    struct Caso {
        const char* codigo;
        double zoom;
        std::vector<Primitiva> esperado;
    };
    const Caso casos[] = {
        {"65",
         0.5,
         {P::CajaEn(1000, 2000, 325, 325), P::CajaEn(1030, 2030, 265, 265),
          P::Circulo(1162.5, 2162.5, 10), P::Circulo(1162.5, 2162.5, 20)}},
        {"70",
         1.5,
         {P::CajaEn(1000, 2000, 1050, 1050), P::CajaEn(1090, 2090, 870, 870),
          P::Circulo(1525, 2525, 30), P::Circulo(1525, 2525, 60)}},
        {"60",
         1,
         {P::CajaEn(1000, 2000, 600, 600), P::CajaEn(1060, 2060, 480, 480),
          P::Circulo(1300, 2300, 20), P::Circulo(1300, 2300, 40)}},
        // Not clamped: a side of 0 reaches back from the inner corner.
        {"0",
         1,
         {P::CajaEn(1000, 2000, 0, 0), P::CajaEn(1060, 2060, -120, -120),
          P::Circulo(1000, 2000, 20), P::Circulo(1000, 2000, 40)}},
        // Whole centimetres first, halves to even; a decimal comma or point.
        {"62,5",
         1,
         {P::CajaEn(1000, 2000, 620, 620), P::CajaEn(1060, 2060, 500, 500),
          P::Circulo(1310, 2310, 20), P::Circulo(1310, 2310, 40)}},
        {"63.5",
         1,
         {P::CajaEn(1000, 2000, 640, 640), P::CajaEn(1060, 2060, 520, 520),
          P::Circulo(1320, 2320, 20), P::Circulo(1320, 2320, 40)}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(
            Dibujar(Elemento(TipoMueble::Ducha, c.zoom, 1000, 2000, QString::fromLatin1(c.codigo))),
            c.esperado)
            << c.codigo;
}

TEST(ExportarDucha, UnLadoQueNoEsNumeroNoDibujaNiTomaImagen) {
    for (const char* codigo : {"", "setenta", "7O", "300000000"}) {
        const Grabacion g =
            Grabar(Elemento(TipoMueble::Ducha, 0.5, 0, 0, QString::fromLatin1(codigo)));
        EXPECT_FALSE(g.completo) << codigo;
        EXPECT_EQ(g.tomada, 0) << codigo;
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
}

TEST(ExportarBanera, CodigoNCompleto) {
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("N"), 1600)), (std::vector<Primitiva>{
                                                              P::Caja(1000, 2000, 1350, 2800),
                                                              P::Segmento(1050, 2175, 1050, 2625),
                                                              P::Segmento(1300, 2175, 1300, 2625),
                                                              P::Arco(1175, 2175, 125, k0, k180),
                                                              P::Arco(1175, 2625, 125, k180, k0),
                                                              P::Circulo(1175, 2175, 7.5),
                                                              P::Circulo(1175, 2175, 15),
                                                          }));
}

TEST(ExportarBanera, LosDemasCodigosPonenElDesagueEnSuExtremo) {
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("S"), 1600))[5], P::Circulo(1175, 2625, 7.5));
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("E"), 1600)), (std::vector<Primitiva>{
                                                              P::Caja(1000, 2000, 1800, 2350),
                                                              P::Segmento(1175, 2050, 1625, 2050),
                                                              P::Segmento(1175, 2300, 1625, 2300),
                                                              P::Arco(1175, 2175, 125, k90, k270),
                                                              P::Arco(1625, 2175, 125, k270, k90),
                                                              P::Circulo(1625, 2175, 7.5),
                                                              P::Circulo(1625, 2175, 15),
                                                          }));
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("W"), 1600))[6], P::Circulo(1175, 2175, 15));
}

TEST(ExportarBanera, LaLongitudEsDeMilimetrosEnterosAntesDelZoom) {
    // 1500.5 is 1500 and 1501.5 is 1502, then halved by the zoom.
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("N"), 1500.5))[0], P::Caja(1000, 2000, 1350, 2750));
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("N"), 1501.5))[0], P::Caja(1000, 2000, 1350, 2751));
    // At 700 mm the sides have no length and the half circles close into one circle.
    const std::vector<Primitiva> ps = Dibujar(Banera(QStringLiteral("N"), 700, 1));
    EXPECT_EQ(ps[1], P::Segmento(1100, 2350, 1100, 2350));
    EXPECT_EQ(ps[3].v[1], ps[4].v[1]);
}

TEST(ExportarBanera, CodigosDesconocidosYDesbordamiento) {
    for (const char* codigo : {"n", " N", "NR", ""}) {
        const Grabacion g = Grabar(Banera(QString::fromLatin1(codigo), 1600));
        EXPECT_EQ(g.tomada, 1);
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
    // G - 350 leaves 32 bits after the box is drawn.
    const Grabacion g = Grabar(Banera(QStringLiteral("N"), -2147483500.0));
    EXPECT_FALSE(g.completo);
    EXPECT_EQ(g.primitivas.size(), 1u);
    // A length beyond 32 bits fails before the picture.
    const Grabacion h = Grabar(Banera(QStringLiteral("N"), 3e9));
    EXPECT_FALSE(h.completo);
    EXPECT_EQ(h.tomada, 0);
}

// The basin's "S" and "E" codes at Z = 1 from the corner: every twip is one of the
// basin's millimetres.
TEST(ExportarLavabo, ColumnasSYEConZoomUno) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavabo, 1, 0, 0, QStringLiteral("S"))),
              (std::vector<Primitiva>{
                  P::ArcoEliptico(300, 260, 300, k180, k0, 0.7f),
                  P::Segmento(0, 0, 600, 0),
                  P::Segmento(0, 0, 0, 260),
                  P::Segmento(600, 0, 600, 260),
                  P::Elipse(300, 260, 230, 0.7f),
                  P::Circulo(300, 46, 20),
                  P::Circulo(300, 166, 15),
                  P::Circulo(300, 166, 30),
              }));
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavabo, 1, 0, 0, QStringLiteral("E"))),
              (std::vector<Primitiva>{
                  P::ArcoEliptico(260, 300, 300, k270, k90, 1.4f),
                  P::Segmento(0, 0, 0, 600),
                  P::Segmento(0, 0, 260, 0),
                  P::Segmento(0, 600, 260, 600),
                  P::Elipse(260, 300, 230, 1.4f),
                  P::Circulo(46, 300, 20),
                  P::Circulo(166, 300, 15),
                  P::Circulo(166, 300, 30),
              }));
}

// "S" and "W" in full at Z = 1: the drain at the other end, the rest as "N" and "E".
TEST(ExportarBanera, CodigosSYWCompletos) {
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("S"), 1600, 1)),
              (std::vector<Primitiva>{
                  P::Caja(1000, 2000, 1700, 3600),
                  P::Segmento(1100, 2350, 1100, 3250),
                  P::Segmento(1600, 2350, 1600, 3250),
                  P::Arco(1350, 2350, 250, k0, k180),
                  P::Arco(1350, 3250, 250, k180, k0),
                  P::Circulo(1350, 3250, 15),
                  P::Circulo(1350, 3250, 30),
              }));
    EXPECT_EQ(Dibujar(Banera(QStringLiteral("W"), 1600, 1)),
              (std::vector<Primitiva>{
                  P::Caja(1000, 2000, 2600, 2700),
                  P::Segmento(1350, 2100, 2250, 2100),
                  P::Segmento(1350, 2600, 2250, 2600),
                  P::Arco(1350, 2350, 250, k90, k270),
                  P::Arco(2250, 2350, 250, k270, k90),
                  P::Circulo(1350, 2350, 15),
                  P::Circulo(1350, 2350, 30),
              }));
}
