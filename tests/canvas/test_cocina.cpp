// Kitchen sink, cooker, fridge, washing machine, utility sink and slop sink.
#include "AyudaSimbolos.h"

namespace {
using T = TipoPrimitiva;

ElementoMueble Fregadero(const char* codigo, double senos, double escurridor) {
    ElementoMueble m = Elemento(TipoMueble::Fregadero, 0.5, 100, 200, QString::fromLatin1(codigo));
    m.NumeroSenos = senos;
    m.Escurridor = escurridor;
    return m;
}

// The drawing reflected top to bottom within alto, or in the diagonal through the
// corner; boxes given by a point and a size stay so.
Primitiva Espejo(Primitiva p, float alto) {
    switch (p.tipo) {
    case T::CajaEn:
        p.v[1] = alto - p.v[1] - p.v[3];
        break;
    case T::Segmento:
    case T::Caja:
        p.v[1] = alto - p.v[1];
        p.v[3] = alto - p.v[3];
        break;
    default:
        p.v[1] = alto - p.v[1];
        break;
    }
    return p;
}
Primitiva Traspuesta(Primitiva p) {
    std::swap(p.v[0], p.v[1]);
    if (p.tipo != T::Circulo)
        std::swap(p.v[2], p.v[3]);
    return p;
}
std::vector<Primitiva> Aplicar(const std::vector<Primitiva>& ps, Primitiva (*f)(Primitiva)) {
    std::vector<Primitiva> r;
    for (const Primitiva& p : ps)
        r.push_back(f(p));
    return r;
}
std::vector<Primitiva> Espejo(const std::vector<Primitiva>& ps, float alto) {
    std::vector<Primitiva> r;
    for (const Primitiva& p : ps)
        r.push_back(Espejo(p, alto));
    return r;
}

std::vector<Primitiva> EnCero(TipoMueble tipo, const char* codigo) {
    return Dibujar(Elemento(tipo, 1, 0, 0, QString::fromLatin1(codigo)));
}

void NadaConCodigos(TipoMueble tipo, std::initializer_list<const char*> codigos) {
    for (const char* codigo : codigos) {
        const Grabacion g = Grabar(Elemento(tipo, 0.5, 0, 0, QString::fromLatin1(codigo)));
        EXPECT_EQ(g.tomada, 1) << codigo;
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
}
} // namespace

TEST(ExportarFregadero, CodigoNLCompleto) {
    EXPECT_EQ(Dibujar(Fregadero("NL", 2, 1)), (std::vector<Primitiva>{
                                                  P::CajaEn(100, 200, 245, 665),
                                                  P::Caja(150, 250, 300, 400),
                                                  P::Segmento(180, 250, 180, 400),
                                                  P::Segmento(210, 250, 210, 400),
                                                  P::Segmento(240, 250, 240, 400),
                                                  P::Segmento(270, 250, 270, 400),
                                                  P::Circulo(225, 525, 87.5),
                                                  P::Circulo(175, 525, 7.5),
                                                  P::Circulo(175, 525, 15),
                                                  P::Circulo(225, 737.5, 87.5),
                                                  P::Circulo(175, 737.5, 7.5),
                                                  P::Circulo(175, 737.5, 15),
                                              }));
}

TEST(ExportarFregadero, UnSenoConYSinEscurridor) {
    EXPECT_EQ(Dibujar(Fregadero("EU", 1, 0)),
              (std::vector<Primitiva>{P::CajaEn(100, 200, 302.5, 245), P::Circulo(237.5, 325, 87.5),
                                      P::Circulo(237.5, 275, 7.5), P::Circulo(237.5, 275, 15)}));
    EXPECT_EQ(Dibujar(Fregadero("SL", 1, 1)), (std::vector<Primitiva>{
                                                  P::CajaEn(100, 200, 245, 452.5),
                                                  P::Circulo(225, 337.5, 87.5),
                                                  P::Circulo(175, 337.5, 7.5),
                                                  P::Circulo(175, 337.5, 15),
                                                  P::Caja(150, 462.5, 300, 612.5),
                                                  P::Segmento(180, 462.5, 180, 612.5),
                                                  P::Segmento(210, 462.5, 210, 612.5),
                                                  P::Segmento(240, 462.5, 240, 612.5),
                                                  P::Segmento(270, 462.5, 270, 612.5),
                                              }));
    // The same outline, the bowl 25 mm apart.
    const std::vector<Primitiva> sl = Dibujar(Fregadero("SL", 1, 0));
    const std::vector<Primitiva> nl = Dibujar(Fregadero("NL", 1, 0));
    EXPECT_EQ(sl[0], P::CajaEn(100, 200, 245, 302.5));
    EXPECT_EQ(nl[0], sl[0]);
    EXPECT_EQ(sl[1].v[1], 200 + 137.5);
    EXPECT_EQ(nl[1].v[1], 200 + 150);
}

TEST(ExportarFregadero, NumeroDeSenosYEscurridor) {
    // Four bowls from a file: all drawn, 425 mm apart.
    ElementoMueble m = Elemento(TipoMueble::Fregadero, 1, 0, 0, QStringLiteral("WU"));
    m.NumeroSenos = 4;
    m.Escurridor = 0;
    std::vector<Primitiva> ps = Dibujar(m);
    ASSERT_EQ(ps.size(), 13u);
    EXPECT_EQ(ps[0], P::CajaEn(0, 0, 1880, 490));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ps[1 + 3 * i], P::Circulo(300 + 425 * i, 250, 175));
        EXPECT_EQ(ps[2 + 3 * i], P::Circulo(300 + 425 * i, 150, 15));
    }
    // No bowls: one drawn, and an S sink's drainer lies over it.
    m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("SL"));
    m.NumeroSenos = 0;
    m.Escurridor = 1;
    ps = Dibujar(m);
    EXPECT_EQ(ps[0], P::CajaEn(0, 0, 490, 480));
    EXPECT_EQ(ps[1], P::Circulo(250, 275, 175));
    EXPECT_EQ(ps[4], P::Caja(100, 100, 400, 400));
    // Any nonzero drainer counts as one; 2.5 bowls are 2.
    m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("NL"));
    m.NumeroSenos = 2.5;
    m.Escurridor = 2;
    ps = Dibujar(m);
    EXPECT_EQ(ps[0], P::CajaEn(0, 0, 490, 1330));
    EXPECT_EQ(ps.size(), 12u);
}

TEST(ExportarFregadero, OrdenDeCadaCodigo) {
    const std::vector<T> drenadorPrimero = {T::CajaEn,   T::Caja,     T::Segmento, T::Segmento,
                                            T::Segmento, T::Segmento, T::Circulo,  T::Circulo,
                                            T::Circulo,  T::Circulo,  T::Circulo,  T::Circulo};
    const std::vector<T> senosPrimero = {T::CajaEn,   T::Circulo,  T::Circulo,  T::Circulo,
                                         T::Circulo,  T::Circulo,  T::Circulo,  T::Caja,
                                         T::Segmento, T::Segmento, T::Segmento, T::Segmento};
    for (const char* c : {"NL", "NR", "WU", "WD"})
        EXPECT_EQ(Tipos(Dibujar(Fregadero(c, 2, 1))), drenadorPrimero) << c;
    for (const char* c : {"SL", "SR", "EU", "ED"})
        EXPECT_EQ(Tipos(Dibujar(Fregadero(c, 2, 1))), senosPrimero) << c;
    // The second letter puts the small circles on the other side of the bowl's centre.
    EXPECT_EQ(Dibujar(Fregadero("NR", 2, 1))[7], P::Circulo(275, 525, 7.5));
    EXPECT_EQ(Dibujar(Fregadero("ED", 1, 0))[2], P::Circulo(237.5, 375, 7.5));
    NadaConCodigos(TipoMueble::Fregadero, {"nl", "N", " NL", "EU ", ""});
}

TEST(ExportarCocina, MedidasDesdeElAnchoEnCentimetros) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Cocina, 0.5, 1000, 2000, QStringLiteral("50"))),
              (std::vector<Primitiva>{
                  P::CajaEn(1000, 2000, 250, 250),
                  P::CajaEn(1025, 2025, 200, 200),
                  P::Circulo(1080, 2080, 35),
                  P::Circulo(1170, 2170, 35),
                  P::Circulo(1080, 2170, 25),
                  P::Circulo(1170, 2080, 25),
              }));
    std::vector<Primitiva> ps = EnCero(TipoMueble::Cocina, "60");
    EXPECT_EQ(ps[1], P::CajaEn(50, 50, 500, 500));
    EXPECT_EQ(ps[3], P::Circulo(440, 440, 70));
    ps = Dibujar(Elemento(TipoMueble::Cocina, 0.25, 0, 0, QStringLiteral("50")));
    EXPECT_EQ(ps[1].v[0], 12.5);
    EXPECT_EQ(ps[2].v[2], 17.5);
    EXPECT_EQ(EnCero(TipoMueble::Cocina, "55")[0], P::CajaEn(0, 0, 550, 550));
}

TEST(ExportarCocinaYLavadora, UnAnchoQueNoEsNumeroNoDibujaNiTomaImagen) {
    for (TipoMueble tipo : {TipoMueble::Cocina, TipoMueble::Lavadora})
        for (const char* codigo : {"", "NR", "cincuenta", "300000000"}) {
            const Grabacion g = Grabar(Elemento(tipo, 0.5, 0, 0, QString::fromLatin1(codigo)));
            EXPECT_FALSE(g.completo) << codigo;
            EXPECT_EQ(g.tomada, 0) << codigo;
            EXPECT_TRUE(g.primitivas.empty()) << codigo;
        }
}

TEST(ExportarNevera, CodigoNRConZoomUnoYMedio) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Nevera, 1.5, 0, 0, QStringLiteral("NR"))),
              (std::vector<Primitiva>{P::CajaEn(0, 225, 900, 750), P::CajaEn(0, 75, 900, 150),
                                      P::CajaEn(600, 0, 300, 45)}));
}

TEST(ExportarNevera, LosCodigosSonImagenesUnosDeOtros) {
    const std::pair<const char*, const char*> espejos[] = {{"SR", "NR"}, {"SL", "NL"}};
    for (const auto& [s, n] : espejos)
        EXPECT_EQ(EnCero(TipoMueble::Nevera, s), Espejo(EnCero(TipoMueble::Nevera, n), 650)) << s;
    const std::pair<const char*, const char*> traspuestas[] = {
        {"WU", "NL"}, {"WD", "NR"}, {"EU", "SL"}, {"ED", "SR"}};
    for (const auto& [a, b] : traspuestas)
        EXPECT_EQ(EnCero(TipoMueble::Nevera, a), Aplicar(EnCero(TipoMueble::Nevera, b), Traspuesta))
            << a;
    NadaConCodigos(TipoMueble::Nevera, {"nr", "N", "", "NR "});
}

TEST(ExportarLavadora, CajaYDosCirculos) {
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavadora, 1.5, 0, 0, QStringLiteral("60"))),
              (std::vector<Primitiva>{P::CajaEn(0, 0, 900, 900), P::Circulo(450, 450, 240),
                                      P::Circulo(450, 450, 195)}));
    // The corner rounds halves to even.
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavadora, 1, 2.5f, 3.5f, QStringLiteral("50")))[0],
              P::CajaEn(2, 4, 500, 500));
}

TEST(ExportarLavadero, CodigoNYSusFracciones) {
    std::vector<Primitiva> ps = EnCero(TipoMueble::Lavadero, "N");
    ASSERT_EQ(ps.size(), 9u);
    EXPECT_EQ(ps[0], P::CajaEn(0, 0, 400, 700));
    EXPECT_EQ(ps[1], P::Segmento(60, 50, 350, 50));
    EXPECT_EQ(ps[5], P::Segmento(60, 290, 350, 290));
    EXPECT_EQ(ps[6], P::Caja(60, 350, 340, 640));
    EXPECT_EQ(ps[8], P::Circulo(200, 550, 30));
    ps = Dibujar(Elemento(TipoMueble::Lavadero, 1.5, 0, 0, QStringLiteral("N")));
    EXPECT_EQ(ps[0], P::CajaEn(0, 0, 600, 1050));
    EXPECT_EQ(ps[7], P::Circulo(300, 825, 22.5));
    EXPECT_EQ(ps[8], P::Circulo(300, 825, 45));
    // Z 0.125: the outline in whole twips (87.5 to 88), the rest with its fractions.
    ps = Dibujar(Elemento(TipoMueble::Lavadero, 0.125, 0, 0, QStringLiteral("N")));
    EXPECT_EQ(ps[0], P::CajaEn(0, 0, 50, 88));
    EXPECT_EQ(ps[1], P::Segmento(7.5, 6.25, 43.75, 6.25));
    EXPECT_EQ(ps[7], P::Circulo(25, 68.75, 1.875));
    EXPECT_EQ(ps[8], P::Circulo(25, 68.75, 3.75));
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavadero, 0.5, 0, 0, QStringLiteral("E")))[0],
              P::CajaEn(0, 0, 350, 200));
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Lavadero, 0.5, 0, 0, QStringLiteral("W")))[0],
              P::CajaEn(0, 0, 350, 200));
}

TEST(ExportarLavadero, LosCodigosSonImagenesUnosDeOtros) {
    const std::vector<Primitiva> n = EnCero(TipoMueble::Lavadero, "N");
    const std::vector<Primitiva> s = EnCero(TipoMueble::Lavadero, "S");
    EXPECT_EQ(s, Espejo(n, 700));
    EXPECT_EQ(EnCero(TipoMueble::Lavadero, "W"), Aplicar(n, Traspuesta));
    EXPECT_EQ(EnCero(TipoMueble::Lavadero, "E"), Aplicar(s, Traspuesta));
    NadaConCodigos(TipoMueble::Lavadero, {"n", "", "NR"});
}

TEST(ExportarVertedero, DesagueSegunCodigoYContornoEnTwipsEnteros) {
    EXPECT_EQ(
        Dibujar(Elemento(TipoMueble::Vertedero, 0.5, 1000, 2000, QStringLiteral("N"))),
        (std::vector<Primitiva>{P::CajaEn(1000, 2000, 300, 300), P::Caja(1030, 2030, 1270, 2270),
                                P::Circulo(1150, 2075, 22.5), P::Circulo(1150, 2075, 37.5)}));
    const std::pair<const char*, Primitiva> salidas[] = {{"S", P::Circulo(300, 450, 45)},
                                                         {"E", P::Circulo(450, 300, 45)},
                                                         {"W", P::Circulo(150, 300, 45)}};
    for (const auto& [codigo, salida] : salidas)
        EXPECT_EQ(EnCero(TipoMueble::Vertedero, codigo)[2], salida) << codigo;
    // 37.5 twips round to 38, 112.5 to 112.
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Vertedero, 0.0625, 0, 0, QStringLiteral("N")))[0],
              P::CajaEn(0, 0, 38, 38));
    EXPECT_EQ(Dibujar(Elemento(TipoMueble::Vertedero, 0.1875, 0, 0, QStringLiteral("W")))[0],
              P::CajaEn(0, 0, 112, 112));
    NadaConCodigos(TipoMueble::Vertedero, {"n", "", "Norte"});
}

TEST(ExportarMueble, UnDesbordamientoDelContornoParaAntesDeLaImagen) {
    for (TipoMueble tipo : {TipoMueble::Lavadero, TipoMueble::Vertedero}) {
        const Grabacion g = Grabar(Elemento(tipo, 1e8, 0, 0, QStringLiteral("N")));
        EXPECT_FALSE(g.completo);
        EXPECT_EQ(g.tomada, 0);
        EXPECT_TRUE(g.primitivas.empty());
    }
}
