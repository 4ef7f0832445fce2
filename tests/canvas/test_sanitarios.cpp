// WC, bidet and urinal: symbols drawn in full to the last digit, fixed offsets, the
// order of every code and the codes that draw nothing.
#include "AyudaSimbolos.h"

namespace {
using T = TipoPrimitiva;

const float k0 = 0, k90 = float(282.7433388230811 / 180), k180 = float(3.14159265358979),
            k270 = float(848.2300164692433 / 180);

void NadaConCodigos(TipoMueble tipo) {
    for (const char* codigo : {"n", " N", "N ", "", "No", "Norte"}) {
        const Grabacion g = Grabar(Elemento(tipo, 0.5, 1000, 2000, QString::fromLatin1(codigo)));
        EXPECT_TRUE(g.completo);
        EXPECT_EQ(g.tomada, 1) << codigo;
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
}

ExtensionDibujo Extension(const ElementoMueble& m) {
    LienzoGrabador g;
    ExportarMueble(g, m);
    return g.Extension();
}
} // namespace

TEST(Angulos, LosGradosLleganALaImagenComoSusProductosFijos) {
    EXPECT_EQ(Grados(90), k90);
    EXPECT_EQ(Grados(180), k180);
    EXPECT_EQ(Grados(270), k270);
}

TEST(ExportarInodoro, CodigoNCompleto) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Inodoro, 0.5, 1000, 2000, QStringLiteral("N"))),
              (std::vector<Primitiva>{
                  P::Caja(1000, 2210, 1180, 2285),
                  P::Segmento(1010, 2080, 1010, 2220),
                  P::Segmento(1170, 2080, 1170, 2220),
                  P::Arco(1090, 2080, 80, k0, k180),
                  P::Segmento(1035, 2080, 1035, 2175),
                  P::Segmento(1145, 2080, 1145, 2175),
                  P::Segmento(1035, 2175, 1145, 2175),
                  P::Arco(1090, 2080, 55, k0, k180),
                  P::Circulo(1090, 2237.5, 10),
                  P::Circulo(1060, 2190, 5),
                  P::Circulo(1120, 2190, 5),
                  P::Elipse(1090, 2140, 25, 0.5),
              }));
}

TEST(ExportarInodoro, CadaCodigoDibujaLasMismasDoceFigurasEnOrden) {
    const std::vector<T> orden = {T::Caja,     T::Segmento, T::Segmento, T::Arco,
                                  T::Segmento, T::Segmento, T::Segmento, T::Arco,
                                  T::Circulo,  T::Circulo,  T::Circulo,  T::Elipse};
    for (const char* c : {"N", "S", "E", "W"})
        EXPECT_EQ(Tipos(Dibujar(Elemento(TipoMueble::Inodoro, 0.5, 0, 0, QString::fromLatin1(c)))),
                  orden)
            << c;
}

TEST(ExportarInodoro, LosDemasCodigosDelMismoElemento) {
    auto dibujo = [](const char* c) {
        return Dibujar(Elemento(TipoMueble::Inodoro, 0.5, 1000, 2000, QString::fromLatin1(c)));
    };
    std::vector<Primitiva> ps = dibujo("W");
    EXPECT_EQ(ps[0], P::Caja(1210, 2000, 1285, 2180));
    EXPECT_EQ(ps[1], P::Segmento(1080, 2010, 1220, 2010));
    EXPECT_EQ(ps[2], P::Segmento(1080, 2170, 1220, 2170));
    EXPECT_EQ(ps[3], P::Arco(1080, 2090, 80, k90, k270));
    EXPECT_EQ(ps[11], P::Elipse(1135, 2090, 25, 1.5));
    ps = dibujo("S");
    EXPECT_EQ(ps[0], P::Caja(1000, 2000, 1180, 2075));
    EXPECT_EQ(ps[1], P::Segmento(1010, 2075, 1010, 2200));
    EXPECT_EQ(ps[2], P::Segmento(1170, 2075, 1170, 2200));
    EXPECT_EQ(ps[3], P::Arco(1090, 2200, 80, k180, k0));
    EXPECT_EQ(ps[8], P::Circulo(1090, 2037.5, 10));
    EXPECT_EQ(ps[11], P::Elipse(1090, 2150, 25, 0.5));
    ps = dibujo("E");
    EXPECT_EQ(ps[3], P::Arco(1200, 2090, 80, k270, k90));
    EXPECT_EQ(ps[11], P::Elipse(1150, 2090, 25, 1.5));
}

TEST(ExportarInodoro, LosDesplazamientosFijosNoEscalanYLasFraccionesQuedan) {
    std::vector<Primitiva> ps =
        Dibujar(Elemento(TipoMueble::Inodoro, 1.5, 0, 0, QStringLiteral("N")));
    EXPECT_EQ(ps[0], P::Caja(0, 610, 540, 835));
    EXPECT_EQ(ps[1].v[3], 620);
    EXPECT_EQ(ps[2].v[3], 620);
    ps = Dibujar(Elemento(TipoMueble::Inodoro, 0.75, 0, 0, QStringLiteral("S")));
    EXPECT_EQ(ps[9].v[2], 7.5);
    EXPECT_EQ(ps[10].v[2], 7.5);
}

TEST(ExportarInodoro, CodigosDesconocidosNoDibujanNada) {
    NadaConCodigos(TipoMueble::Inodoro);
}

TEST(ExportarBidet, CodigoNYSusMediosTwips) {
    const std::vector<Primitiva> ps =
        Dibujar(Elemento(TipoMueble::Bidet, 0.5, 1000, 2000, QStringLiteral("N")));
    EXPECT_EQ(ps[0], P::Arco(1080, 2080, 80, k0, k180));
    EXPECT_EQ(ps[3], P::Segmento(1000, 2200, 1160, 2200));
    EXPECT_EQ(ps[8], P::Circulo(1050, 2182.5, 10));
    EXPECT_EQ(ps[9], P::Circulo(1110, 2182.5, 10));
    EXPECT_EQ(ps[10], P::Circulo(1080, 2140, 7.5));
    EXPECT_EQ(ps[11], P::Circulo(1080, 2140, 15));
}

TEST(ExportarBidet, OrdenDeCadaCodigo) {
    const std::vector<T> n = {T::Arco,    T::Segmento, T::Segmento, T::Segmento,
                              T::Arco,    T::Segmento, T::Segmento, T::Segmento,
                              T::Circulo, T::Circulo,  T::Circulo,  T::Circulo};
    const std::vector<T> resto = {T::Segmento, T::Segmento, T::Arco,     T::Segmento,
                                  T::Segmento, T::Segmento, T::Segmento, T::Arco,
                                  T::Circulo,  T::Circulo,  T::Circulo,  T::Circulo};
    for (const char* c : {"N", "S", "E", "W"}) {
        const std::vector<Primitiva> ps =
            Dibujar(Elemento(TipoMueble::Bidet, 1, 0, 0, QString::fromLatin1(c)));
        EXPECT_EQ(Tipos(ps), std::string(c) == "N" ? n : resto) << c;
        // The double circle: the same centre, radius 15 first.
        EXPECT_EQ(ps[10].v[2], 15);
        EXPECT_EQ(ps[11].v[2], 30);
        EXPECT_EQ(ps[10].v[0], ps[11].v[0]);
        EXPECT_EQ(ps[10].v[1], ps[11].v[1]);
    }
}

TEST(ExportarBidet, ElSemicirculoExteriorLlegaAlFinalDelSimbolo) {
    struct Caso {
        const char* codigo;
        double x0, y0, x1, y1;
    };
    // Z = 1 at (1000, 2000): "S" and "E" are 410 mm long, "N" and "W" 400.
    const Caso casos[] = {{"N", 1000, 2000, 1320, 2400},
                          {"S", 1000, 2000, 1320, 2410},
                          {"E", 1000, 2000, 1410, 2320},
                          {"W", 1000, 2000, 1400, 2320}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const ExtensionDibujo e =
            Extension(Elemento(TipoMueble::Bidet, 1, 1000, 2000, QString::fromLatin1(c.codigo)));
        EXPECT_NEAR(e.minX, c.x0, 1e-6);
        EXPECT_NEAR(e.minY, c.y0, 1e-6);
        EXPECT_NEAR(e.maxX, c.x1, 1e-6);
        EXPECT_NEAR(e.maxY, c.y1, 1e-6);
    }
}

TEST(ExportarBidet, LaEsquinaRedondeaLosMediosAPar) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Bidet, 1, 1000.5f, 0, QStringLiteral("S")))[0].v[0],
              1000);
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Bidet, 1, 1001.5f, 0, QStringLiteral("S")))[0].v[0],
              1002);
}

TEST(ExportarBidet, CodigosDesconocidosNoDibujanNada) {
    NadaConCodigos(TipoMueble::Bidet);
}

TEST(ExportarUrinario, CodigoNCompleto) {
    const std::vector<Primitiva> ps =
        Dibujar(Elemento(TipoMueble::Urinario, 0.5, 1000, 2000, QStringLiteral("N")));
    ASSERT_EQ(ps.size(), 9u);
    EXPECT_EQ(ps[0], P::Segmento(1035, 2140, 1195, 2140));
    EXPECT_EQ(ps[5], P::Arco(1115, 1986.5, 105, Grados(197), Grados(343)));
    EXPECT_EQ(ps[8], P::Circulo(1115, 2112.5, 7.5));
}

TEST(ExportarUrinario, CadaCodigoQuedaEnSuExtensionYElArcoExteriorLlegaAlLadoAncho) {
    struct Caso {
        const char* codigo;
        double ancho, alto;
    };
    const std::vector<T> orden = {T::Segmento, T::Segmento, T::Segmento, T::Segmento, T::Segmento,
                                  T::Arco,     T::Arco,     T::Arco,     T::Circulo};
    for (const Caso& c :
         {Caso{"N", 460, 280}, Caso{"S", 460, 280}, Caso{"E", 280, 460}, Caso{"W", 280, 460}}) {
        SCOPED_TRACE(c.codigo);
        const ElementoMueble m =
            Elemento(TipoMueble::Urinario, 1, 0, 0, QString::fromLatin1(c.codigo));
        EXPECT_EQ(Tipos(Dibujar(m)), orden);
        const ExtensionDibujo e = Extension(m);
        EXPECT_NEAR(e.minX, 0, 1e-4);
        EXPECT_NEAR(e.minY, 0, 1e-4);
        EXPECT_NEAR(e.maxX, c.ancho, 1e-4);
        EXPECT_NEAR(e.maxY, c.alto, 1e-4);
    }
    // Each arc keeps its own angles, whole degrees.
    const std::vector<Primitiva> e =
        Dibujar(Elemento(TipoMueble::Urinario, 1, 0, 0, QStringLiteral("E")));
    EXPECT_EQ(e[5], P::Arco(307, 230, 210, Grados(107), Grados(252)));
    EXPECT_EQ(e[6], P::Arco(100, 230, 150, Grados(291), Grados(69)));
    EXPECT_EQ(e[7], P::Arco(100, 230, 180, Grados(296), Grados(64)));
}

TEST(ExportarUrinario, CodigosDesconocidosNoDibujanNada) {
    NadaConCodigos(TipoMueble::Urinario);
}

// Every code at Z = 1 from the corner: every twip is one of the fixture's millimetres.
TEST(ExportarSanitarios, CadaColumnaConZoomUno) {
    struct Caso {
        TipoMueble tipo;
        const char* codigo;
        std::vector<Primitiva> esperado;
    };
    const Caso casos[] = {
        {TipoMueble::Inodoro,
         "S",
         {P::Caja(0, 0, 360, 150), P::Segmento(20, 150, 20, 400), P::Segmento(340, 150, 340, 400),
          P::Arco(180, 400, 160, k180, k0), P::Segmento(70, 220, 70, 400),
          P::Segmento(290, 220, 290, 400), P::Segmento(70, 220, 290, 220),
          P::Arco(180, 400, 110, k180, k0), P::Circulo(180, 75, 20), P::Circulo(120, 185, 10),
          P::Circulo(240, 185, 10), P::Elipse(180, 300, 50, 0.5)}},
        {TipoMueble::Inodoro,
         "E",
         {P::Caja(0, 0, 150, 360), P::Segmento(150, 20, 400, 20), P::Segmento(150, 340, 400, 340),
          P::Arco(400, 180, 160, k270, k90), P::Segmento(220, 70, 400, 70),
          P::Segmento(220, 290, 400, 290), P::Segmento(220, 70, 220, 290),
          P::Arco(400, 180, 110, k270, k90), P::Circulo(75, 180, 20), P::Circulo(185, 120, 10),
          P::Circulo(185, 240, 10), P::Elipse(300, 180, 50, 1.5)}},
        // The fixed twips of "W" land on top of the millimetres.
        {TipoMueble::Inodoro,
         "W",
         {P::Caja(410, 0, 560, 360), P::Segmento(160, 20, 420, 20), P::Segmento(160, 340, 420, 340),
          P::Arco(160, 180, 160, k90, k270), P::Segmento(160, 70, 350, 70),
          P::Segmento(160, 290, 350, 290), P::Segmento(350, 70, 350, 290),
          P::Arco(160, 180, 110, k90, k270), P::Circulo(475, 180, 20), P::Circulo(380, 120, 10),
          P::Circulo(380, 240, 10), P::Elipse(270, 180, 50, 1.5)}},
        {TipoMueble::Bidet,
         "N",
         {P::Arco(160, 160, 160, k0, k180), P::Segmento(0, 160, 0, 400),
          P::Segmento(320, 160, 320, 400), P::Segmento(0, 400, 320, 400),
          P::Arco(160, 160, 110, k0, k180), P::Segmento(50, 160, 50, 335),
          P::Segmento(270, 160, 270, 335), P::Segmento(50, 335, 270, 335), P::Circulo(100, 365, 20),
          P::Circulo(220, 365, 20), P::Circulo(160, 280, 15), P::Circulo(160, 280, 30)}},
        {TipoMueble::Bidet,
         "S",
         {P::Segmento(0, 0, 0, 250), P::Segmento(320, 0, 320, 250),
          P::Arco(160, 250, 160, k180, k0), P::Segmento(0, 0, 320, 0), P::Segmento(50, 70, 50, 250),
          P::Segmento(270, 70, 270, 250), P::Segmento(50, 70, 270, 70),
          P::Arco(160, 250, 110, k180, k0), P::Circulo(100, 35, 20), P::Circulo(220, 35, 20),
          P::Circulo(160, 140, 15), P::Circulo(160, 140, 30)}},
        {TipoMueble::Bidet,
         "E",
         {P::Segmento(0, 0, 250, 0), P::Segmento(0, 320, 250, 320),
          P::Arco(250, 160, 160, k270, k90), P::Segmento(0, 0, 0, 320),
          P::Segmento(70, 50, 250, 50), P::Segmento(70, 270, 250, 270),
          P::Segmento(70, 50, 70, 270), P::Arco(250, 160, 110, k270, k90), P::Circulo(35, 100, 20),
          P::Circulo(35, 220, 20), P::Circulo(150, 160, 15), P::Circulo(150, 160, 30)}},
        {TipoMueble::Bidet,
         "W",
         {P::Segmento(160, 0, 400, 0), P::Segmento(160, 320, 400, 320),
          P::Arco(160, 160, 160, k90, k270), P::Segmento(400, 0, 400, 320),
          P::Segmento(160, 50, 335, 50), P::Segmento(160, 270, 335, 270),
          P::Segmento(335, 50, 335, 270), P::Arco(160, 160, 110, k90, k270),
          P::Circulo(370, 100, 20), P::Circulo(370, 220, 20), P::Circulo(270, 160, 15),
          P::Circulo(270, 160, 30)}},
        {TipoMueble::Urinario,
         "N",
         {P::Segmento(70, 280, 390, 280), P::Segmento(70, 280, 0, 30),
          P::Segmento(390, 280, 460, 30), P::Segmento(0, 30, 30, 30), P::Segmento(460, 30, 430, 30),
          P::Arco(230, -27, 210, Grados(197), Grados(343)),
          P::Arco(230, 180, 150, Grados(21), Grados(159)),
          P::Arco(230, 180, 180, Grados(25), Grados(154)), P::Circulo(230, 225, 15)}},
        {TipoMueble::Urinario,
         "S",
         {P::Segmento(70, 0, 390, 0), P::Segmento(70, 0, 0, 250), P::Segmento(390, 0, 460, 250),
          P::Segmento(0, 250, 30, 250), P::Segmento(460, 250, 430, 250),
          P::Arco(230, 307, 210, Grados(17), Grados(162)),
          P::Arco(230, 100, 150, Grados(201), Grados(339)),
          P::Arco(230, 100, 180, Grados(206), Grados(334)), P::Circulo(230, 55, 15)}},
        {TipoMueble::Urinario,
         "E",
         {P::Segmento(0, 70, 0, 390), P::Segmento(0, 70, 250, 0), P::Segmento(0, 390, 250, 460),
          P::Segmento(250, 0, 250, 30), P::Segmento(250, 460, 250, 430),
          P::Arco(307, 230, 210, Grados(107), Grados(252)),
          P::Arco(100, 230, 150, Grados(291), Grados(69)),
          P::Arco(100, 230, 180, Grados(296), Grados(64)), P::Circulo(55, 230, 15)}},
        {TipoMueble::Urinario,
         "W",
         {P::Segmento(280, 70, 280, 390), P::Segmento(280, 70, 30, 0),
          P::Segmento(280, 390, 30, 460), P::Segmento(30, 0, 30, 30), P::Segmento(30, 460, 30, 430),
          P::Arco(-27, 230, 210, Grados(287), Grados(73)),
          P::Arco(180, 230, 150, Grados(111), Grados(249)),
          P::Arco(180, 230, 180, Grados(115), Grados(244)), P::Circulo(225, 230, 15)}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Dibujar(Elemento(c.tipo, 1, 0, 0, QString::fromLatin1(c.codigo))), c.esperado)
            << int(c.tipo) << ' ' << c.codigo;
}
