// Chair, beds, wardrobe and seating: every code, a row of three seats
// in its four directions, rounding.
#include "AyudaSimbolos.h"

namespace {
struct CasoCodigo {
    const char* codigo;
    std::vector<Primitiva> esperado;
};

void ComprobarCodigos(TipoMueble tipo, const ElementoMueble& base,
                      const std::vector<CasoCodigo>& casos) {
    for (const CasoCodigo& c : casos) {
        SCOPED_TRACE(c.codigo);
        ElementoMueble m = base;
        m.Tipo = tipo;
        m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QString::fromLatin1(c.codigo));
        EXPECT_EQ(Dibujar(m), c.esperado);
    }
}
} // namespace

TEST(ExportarSilla, CuatroImagenesDeUnaSilla) {
    // A = round(450 x 0.5) = 225, B = 25.
    ElementoMueble m = Elemento(TipoMueble::Silla, 0.5, 1000, 2000);
    m.AnchoSilla = 450;
    ComprobarCodigos(
        TipoMueble::Silla, m,
        {
            {"Norte", {P::CajaEn(1000, 2000, 225, 175), P::CajaEn(1000, 2200, 225, 25)}},
            {"Sur", {P::CajaEn(1000, 2050, 225, 175), P::CajaEn(1000, 2000, 225, 25)}},
            {"Este", {P::CajaEn(1050, 2000, 175, 225), P::CajaEn(1000, 2000, 25, 225)}},
            {"Oeste", {P::CajaEn(1000, 2000, 175, 225), P::CajaEn(1200, 2000, 25, 225)}},
        });
    // A chair narrower than two backs has a seat of negative depth.
    m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("Norte"));
    m.AnchoSilla = 80; // A = 40, B = 25
    EXPECT_EQ(Dibujar(m)[0], P::CajaEn(1000, 2000, 40, -10));
}

TEST(ExportarCama90, CadaCodigo) {
    // Z 0.5: W 450, H 1000, P 150, Q 225.
    const ElementoMueble m = Elemento(TipoMueble::Cama90, 0.5, 0, 0);
    const P erguida = P::CajaEn(0, 0, 450, 1000), tumbada = P::CajaEn(0, 0, 1000, 450);
    ComprobarCodigos(TipoMueble::Cama90, m,
                     {
                         {"NR",
                          {erguida, P::CajaEn(0, 0, 450, 150), P::CajaEn(225, 150, 225, 225),
                           P::SegmentoDesde(225, 150, 225, 225)}},
                         {"NL",
                          {erguida, P::CajaEn(0, 0, 450, 150), P::CajaEn(0, 150, 225, 225),
                           P::SegmentoDesde(225, 150, -225, 225)}},
                         {"SR",
                          {erguida, P::CajaEn(0, 850, 450, 150), P::CajaEn(225, 625, 225, 225),
                           P::SegmentoDesde(225, 850, 225, -225)}},
                         {"SL",
                          {erguida, P::CajaEn(0, 850, 450, 150), P::CajaEn(0, 625, 225, 225),
                           P::SegmentoDesde(0, 625, 225, 225)}},
                         {"EU",
                          {tumbada, P::CajaEn(850, 0, 150, 450), P::CajaEn(625, 0, 225, 225),
                           P::SegmentoDesde(625, 0, 225, 225)}},
                         {"ED",
                          {tumbada, P::CajaEn(850, 0, 150, 450), P::CajaEn(625, 225, 225, 225),
                           P::SegmentoDesde(625, 450, 225, -225)}},
                         {"WU",
                          {tumbada, P::CajaEn(0, 0, 150, 450), P::CajaEn(150, 0, 225, 225),
                           P::SegmentoDesde(150, 225, 225, -225)}},
                         {"WD",
                          {tumbada, P::CajaEn(0, 0, 150, 450), P::CajaEn(150, 225, 225, 225),
                           P::SegmentoDesde(150, 225, 225, 225)}},
                     });
}

TEST(ExportarCama90, ElCuadradoSeMideConQYNoConMedioAncho) {
    // Z 1.001: W = 901 but Q = 450.
    ElementoMueble m = Elemento(TipoMueble::Cama90, 1.001, 1000, 2000, QStringLiteral("NR"));
    std::vector<Primitiva> ps = Dibujar(m);
    EXPECT_EQ(ps[0], P::CajaEn(1000, 2000, 901, 2002));
    EXPECT_EQ(ps[2], P::CajaEn(1450, 2300, 450, 450));
    m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("ED"));
    ps = Dibujar(m);
    EXPECT_EQ(ps[2], P::CajaEn(1000 + 1252, 2450, 450, 450));
    EXPECT_EQ(ps[3], P::SegmentoDesde(1000 + 1252, 2901, 450, -450));
}

TEST(ExportarCama130, CadaCodigo) {
    // Z 0.5: W 650, H 1000, P 150, Q 225.
    const ElementoMueble m = Elemento(TipoMueble::Cama130, 0.5, 0, 0);
    const P erguida = P::CajaEn(0, 0, 650, 1000), tumbada = P::CajaEn(0, 0, 1000, 650);
    ComprobarCodigos(TipoMueble::Cama130, m,
                     {
                         {"N",
                          {erguida, P::CajaEn(0, 0, 650, 150), P::CajaEn(425, 150, 225, 225),
                           P::SegmentoDesde(425, 150, 225, 225), P::CajaEn(0, 150, 225, 225),
                           P::SegmentoDesde(225, 150, -225, 225)}},
                         {"S",
                          {erguida, P::CajaEn(0, 850, 650, 150), P::CajaEn(425, 625, 225, 225),
                           P::SegmentoDesde(425, 850, 225, -225), P::CajaEn(0, 625, 225, 225),
                           P::SegmentoDesde(0, 625, 225, 225)}},
                         {"E",
                          {tumbada, P::CajaEn(850, 0, 150, 650), P::CajaEn(625, 0, 225, 225),
                           P::SegmentoDesde(625, 0, 225, 225), P::CajaEn(625, 425, 225, 225),
                           P::SegmentoDesde(625, 650, 225, -225)}},
                         {"W",
                          {tumbada, P::CajaEn(0, 0, 150, 650), P::CajaEn(150, 0, 225, 225),
                           P::SegmentoDesde(150, 225, 225, -225), P::CajaEn(150, 425, 225, 225),
                           P::SegmentoDesde(150, 425, 225, 225)}},
                     });
}

TEST(ExportarDormitorio, LosCodigosNoSeCompartenYDistinguenMayusculas) {
    const std::pair<TipoMueble, const char*> casos[] = {
        {TipoMueble::Cama90, "N"},    {TipoMueble::Cama130, "NR"}, {TipoMueble::Asiento, "Norte"},
        {TipoMueble::Silla, "norte"}, {TipoMueble::Silla, "N"},    {TipoMueble::Cama90, "nr"},
        {TipoMueble::Asiento, " N"},  {TipoMueble::Cama130, ""},
    };
    for (const auto& [tipo, codigo] : casos) {
        ElementoMueble m = Elemento(tipo, 0.5, 0, 0, QString::fromLatin1(codigo));
        m.AnchoSilla = m.AnchoAsiento = m.FondoAsiento = 500;
        m.NumeroAsientos = 2;
        const Grabacion g = Grabar(m);
        EXPECT_EQ(g.tomada, 1) << codigo;
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
}

TEST(ExportarArmario, VeinteMilimetrosMenosALaDerechaYAbajo) {
    ElementoMueble m = Elemento(TipoMueble::Armario, 0.5, 1000, 2000);
    m.DimX = 1220;
    m.DimY = 620;
    EXPECT_EQ(Dibujar(m), (std::vector<Primitiva>{P::CajaEn(1000, 2000, 600, 300)}));
    m.DimX = 10; // round(-5) = -5: not clamped
    m.DimY = 25; // round(2.5) = 2
    EXPECT_EQ(Dibujar(m), (std::vector<Primitiva>{P::CajaEn(1000, 2000, -5, 2)}));
}

TEST(ExportarAsiento, CuatroImagenesDeUnaFilaDeTresAsientos) {
    // A 300, F 350, N 3, B 95: the back starts on a half twip.
    ElementoMueble m = Elemento(TipoMueble::Asiento, 0.5, 1000, 2000);
    m.AnchoAsiento = 600;
    m.FondoAsiento = 700;
    m.NumeroAsientos = 3;
    ComprobarCodigos(TipoMueble::Asiento, m,
                     {
                         {"N",
                          {P::CajaEn(1047.5, 2350, 995, 95), P::CajaEn(1000, 2047.5, 95, 302.5),
                           P::CajaEn(1995, 2047.5, 95, 302.5), P::CajaEn(1095, 2000, 300, 350),
                           P::CajaEn(1395, 2000, 300, 350), P::CajaEn(1695, 2000, 300, 350)}},
                         {"S",
                          {P::CajaEn(1047.5, 2000, 995, 95), P::CajaEn(1000, 2095, 95, 302.5),
                           P::CajaEn(1995, 2095, 95, 302.5), P::CajaEn(1095, 2095, 300, 350),
                           P::CajaEn(1395, 2095, 300, 350), P::CajaEn(1695, 2095, 300, 350)}},
                         {"E",
                          {P::CajaEn(1000, 2047.5, 95, 995), P::CajaEn(1095, 2000, 302.5, 95),
                           P::CajaEn(1095, 2995, 302.5, 95), P::CajaEn(1095, 2095, 350, 300),
                           P::CajaEn(1095, 2395, 350, 300), P::CajaEn(1095, 2695, 350, 300)}},
                         {"W",
                          {P::CajaEn(1350, 2047.5, 95, 995), P::CajaEn(1047.5, 2000, 302.5, 95),
                           P::CajaEn(1047.5, 2995, 302.5, 95), P::CajaEn(1000, 2095, 350, 300),
                           P::CajaEn(1000, 2395, 350, 300), P::CajaEn(1000, 2695, 350, 300)}},
                     });
}

TEST(ExportarAsiento, ElNumeroDeAsientosRedondeaAParYSiempreDibujaUno) {
    struct Caso {
        double numero;
        size_t asientos;
        float segundoBrazo; // x of the arm at the end of the row: A·N + B
    };
    const Caso casos[] = {{2.5, 2, 695}, {3.5, 4, 1295}, {1, 1, 395}, {0, 1, 95}, {-1, 1, -205}};
    for (const Caso& c : casos) {
        ElementoMueble m = Elemento(TipoMueble::Asiento, 0.5, 0, 0, QStringLiteral("N"));
        m.AnchoAsiento = 600;
        m.FondoAsiento = 700;
        m.NumeroAsientos = c.numero;
        const std::vector<Primitiva> ps = Dibujar(m);
        EXPECT_EQ(ps.size(), 3 + c.asientos) << c.numero;
        EXPECT_EQ(ps[2].v[0], c.segundoBrazo) << c.numero;
        EXPECT_EQ(ps[0].v[2], c.segundoBrazo) << c.numero; // the back's length
    }
    // Z 0.75: B = round(142.5) = 142, half of it 71.
    ElementoMueble m = Elemento(TipoMueble::Asiento, 0.75, 0, 0, QStringLiteral("N"));
    m.AnchoAsiento = 400;
    m.FondoAsiento = 400;
    m.NumeroAsientos = 1;
    EXPECT_EQ(Dibujar(m)[1], P::CajaEn(0, 71, 142, 229));
}

TEST(ExportarAsiento, UnNumeroDeAsientosDanadoCortaLaFila) {
    ElementoMueble m = Elemento(TipoMueble::Asiento, 0.01, 0, 0, QStringLiteral("E"));
    m.AnchoAsiento = 100;
    m.FondoAsiento = 100;
    m.NumeroAsientos = 5e8;
    const std::vector<Primitiva> ps = Dibujar(m);
    EXPECT_EQ(ps.size(), 3u + 1000u);
    EXPECT_EQ(ps[0], P::CajaEn(0, 1, 2, float(500000002))); // the back still spans A·N + B
}
