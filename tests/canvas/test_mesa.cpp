// The table with chairs: tables drawn in full, every layout code, rounding and
// the codes that draw nothing.
#include "AyudaSimbolos.h"

#include <algorithm>
#include <map>
#include <string>

namespace {
// Z 0.5 at (1000, 2000), table 1600 x 900, chair 450 wide and 500 deep:
// W 790, H 440, D 250, C 225.
ElementoMueble Mesa(const QString& codigo) {
    ElementoMueble m = Elemento(TipoMueble::Mesa, 0.5, 1000, 2000, codigo);
    m.MesaDimX = 1600;
    m.MesaDimY = 900;
    m.AltoSilla = 500;
    m.AnchoSilla = 450;
    return m;
}
constexpr float W = 790, H = 440, D = 250, C = 225;
} // namespace

TEST(ExportarMesa, UnaSillaDosSillasYNinguna) {
    EXPECT_EQ(Dibujar(Mesa(QStringLiteral("1L"))),
              (std::vector<Primitiva>{P::CajaEn(1250, 2000, 790, 440),
                                      P::CajaEn(1000, 2107.5, 250, 225)}));
    EXPECT_EQ(
        Dibujar(Mesa(QStringLiteral("2UU"))),
        (std::vector<Primitiva>{P::CajaEn(1000, 2250, 790, 440), P::CajaEn(1085, 2000, 225, 250),
                                P::CajaEn(1480, 2000, 225, 250)}));
    // "0" is the same rectangle drawn by its corners.
    EXPECT_EQ(Dibujar(Mesa(QStringLiteral("0"))),
              (std::vector<Primitiva>{P::Caja(1000, 2000, 1790, 2440)}));
}

// Each chair, in the order drawn, by the side of the table it touches.
TEST(ExportarMesa, CadaCodigoDibujaSusSillasContraSusLadosEnOrden) {
    const std::pair<const char*, const char*> casos[] = {
        {"1L", "L"},         {"1R", "R"},           {"1U", "U"},           {"1D", "D"},
        {"2UD", "UD"},       {"2RL", "LR"},         {"2UU", "UU"},         {"2DD", "DD"},
        {"2LL", "LL"},       {"2RR", "RR"},         {"3RUL", "LRU"},       {"3ULD", "LUD"},
        {"3LDR", "LRD"},     {"3DRU", "UDR"},       {"4RLUD", "LRUD"},     {"4RRLL", "LLRR"},
        {"4UUDD", "UUDD"},   {"5URRLL", "LLRRU"},   {"5DRRLL", "LLRRD"},   {"5LUUDD", "UUDDL"},
        {"5RUUDD", "UUDDR"}, {"6URRLLD", "LLRRUD"}, {"6LUUDDR", "UUDDLR"},
    };
    for (const auto& [codigo, lados] : casos) {
        SCOPED_TRACE(codigo);
        const QString c = QString::fromLatin1(codigo);
        const std::vector<Primitiva> ps = Dibujar(Mesa(c));
        ASSERT_EQ(ps.size(), 1 + strlen(lados));
        const Primitiva& t = ps[0];
        ASSERT_EQ(t.tipo, TipoPrimitiva::CajaEn);
        // The table keeps its corner, moved only by chairs on the left and top.
        EXPECT_EQ(t.v[0], 1000 + (c.contains('L') ? D : 0));
        EXPECT_EQ(t.v[1], 2000 + (c.contains('U') ? D : 0));
        EXPECT_EQ(t.v[2], W);
        EXPECT_EQ(t.v[3], H);
        const float x0 = t.v[0], y0 = t.v[1];
        for (size_t i = 1; i < ps.size(); ++i) {
            const Primitiva& s = ps[i];
            ASSERT_EQ(s.tipo, TipoPrimitiva::CajaEn);
            switch (lados[i - 1]) {
            case 'L':
                EXPECT_EQ(s.v, (std::array<float, 6>{1000, s.v[1], D, C}));
                break;
            case 'R':
                EXPECT_EQ(s.v, (std::array<float, 6>{x0 + W, s.v[1], D, C}));
                break;
            case 'U':
                EXPECT_EQ(s.v, (std::array<float, 6>{s.v[0], 2000, C, D}));
                break;
            case 'D':
                EXPECT_EQ(s.v, (std::array<float, 6>{s.v[0], y0 + H, C, D}));
                break;
            }
        }
    }
}

TEST(ExportarMesa, LasSillasDeUnLadoVanCentradasOEspaciadasDesdeLaEsquina) {
    // One chair on a side: centred with its half twip; the table's corner moved by D.
    std::vector<Primitiva> ps = Dibujar(Mesa(QStringLiteral("4RLUD")));
    EXPECT_EQ(ps[1], P::CajaEn(1000, 2250 + 107.5f, D, C));
    EXPECT_EQ(ps[2], P::CajaEn(1250 + W, 2250 + 107.5f, D, C));
    EXPECT_EQ(ps[3], P::CajaEn(1250 + 282.5f, 2000, C, D));
    EXPECT_EQ(ps[4], P::CajaEn(1250 + 282.5f, 2250 + H, C, D));
    // Two chairs: g = round((790 - 450) / 4) = 85 and 3g + C = 480, from X0 = L + D;
    // on the sides g = round((440 - 450) / 4) = round(-2.5) = -2: overlapping, not clamped.
    ps = Dibujar(Mesa(QStringLiteral("6LUUDDR")));
    EXPECT_EQ(ps[1], P::CajaEn(1250 + 85, 2000, C, D));
    EXPECT_EQ(ps[2], P::CajaEn(1250 + 480, 2000, C, D));
    EXPECT_EQ(ps[3], P::CajaEn(1250 + 85, 2250 + H, C, D));
    ps = Dibujar(Mesa(QStringLiteral("2LL")));
    EXPECT_EQ(ps[1], P::CajaEn(1000, 2000 - 2, D, C));
    EXPECT_EQ(ps[2], P::CajaEn(1000, 2000 - 6 + C, D, C));
}

TEST(ExportarMesa, ElRedondeoVaAlParMasCercano) {
    struct Caso {
        double dimX, ancho;
        float x1, x2; // the two top chairs' offsets from L
    };
    // Z = 1: W = dimX - 20. (W - 2C) / 4 = 2.5 gives g = 2, 3.5 gives g = 4.
    const Caso casos[] = {{130, 50, 2, 56}, {134, 50, 4, 62}};
    for (const Caso& c : casos) {
        ElementoMueble m = Elemento(TipoMueble::Mesa, 1, 0, 0, QStringLiteral("2UU"));
        m.MesaDimX = c.dimX;
        m.MesaDimY = 100;
        m.AnchoSilla = c.ancho;
        m.AltoSilla = 40;
        const std::vector<Primitiva> ps = Dibujar(m);
        EXPECT_EQ(ps[1].v[0], c.x1);
        EXPECT_EQ(ps[2].v[0], c.x2);
    }
    // Sizes: (25 - 20) x 0.5 = 2.5 gives 2, (27 - 20) x 0.5 = 3.5 gives 4; Left 2.5 gives 2.
    ElementoMueble m = Elemento(TipoMueble::Mesa, 0.5, 2.5f, 3.5f, QStringLiteral("1D"));
    m.MesaDimX = 25;
    m.MesaDimY = 27;
    m.AnchoSilla = 3;
    m.AltoSilla = 5; // C = round(1.5) = 2, D = round(2.5) = 2
    EXPECT_EQ(Dibujar(m), (std::vector<Primitiva>{P::CajaEn(2, 4, 2, 4), P::CajaEn(2, 8, 2, 2)}));
    // W - C odd: the lone chair's offset keeps its half twip.
    EXPECT_EQ(Dibujar(Mesa(QStringLiteral("1U")))[1].v[0], 1000 + 282.5f);
}

TEST(ExportarMesa, MesasDeMenosDeVeinteMilimetrosVanHaciaAtras) {
    ElementoMueble m = Elemento(TipoMueble::Mesa, 1, 500, 500, QStringLiteral("0"));
    m.MesaDimX = 10;
    m.MesaDimY = 0;
    EXPECT_EQ(Dibujar(m), (std::vector<Primitiva>{P::Caja(500, 500, 490, 480)}));
}

TEST(ExportarMesa, CodigosDesconocidosNoDibujanNadaTrasTomarLaImagen) {
    for (const char* codigo : {"2DU", "1l", " 1L", "1L ", "", "7", "4rlud"}) {
        const Grabacion g = Grabar(Mesa(QString::fromLatin1(codigo)));
        EXPECT_TRUE(g.completo);
        EXPECT_EQ(g.tomada, 1) << codigo;
        EXPECT_TRUE(g.primitivas.empty()) << codigo;
    }
}

TEST(ExportarMesa, UnDesbordamientoTerminaElDibujoDondeOcurre) {
    // A size beyond 32 bits fails before the picture is taken.
    ElementoMueble m = Mesa(QStringLiteral("1R"));
    m.AltoSilla = 1e10;
    Grabacion g = Grabar(m);
    EXPECT_FALSE(g.completo);
    EXPECT_EQ(g.tomada, 0);
    EXPECT_TRUE(g.primitivas.empty());
    // A chair past the 32-bit range: the table stays drawn.
    m = Elemento(TipoMueble::Mesa, 1, 2147479936.0f, 0, QStringLiteral("1R"));
    m.MesaDimX = 4020;
    m.MesaDimY = 1000;
    m.AnchoSilla = 400;
    m.AltoSilla = 400;
    g = Grabar(m);
    EXPECT_FALSE(g.completo);
    EXPECT_EQ(g.primitivas, (std::vector<Primitiva>{P::CajaEn(2147479936.0f, 0, 4000, 980)}));
}

// Along its side each chair sits centred when the side holds one, at g or 3g + C when
// it holds two: top and bottom from X0 (g 85), left and right from Y0 (g round(-2.5) = -2).
TEST(ExportarMesa, CadaCodigoEspaciaSusSillasSegunCuantasCompartenElLado) {
    const std::pair<const char*, const char*> casos[] = {
        {"1L", "L"},         {"1R", "R"},           {"1U", "U"},           {"1D", "D"},
        {"2UD", "UD"},       {"2RL", "LR"},         {"2UU", "UU"},         {"2DD", "DD"},
        {"2LL", "LL"},       {"2RR", "RR"},         {"3RUL", "LRU"},       {"3ULD", "LUD"},
        {"3LDR", "LRD"},     {"3DRU", "UDR"},       {"4RLUD", "LRUD"},     {"4RRLL", "LLRR"},
        {"4UUDD", "UUDD"},   {"5URRLL", "LLRRU"},   {"5DRRLL", "LLRRD"},   {"5LUUDD", "UUDDL"},
        {"5RUUDD", "UUDDR"}, {"6URRLLD", "LLRRUD"}, {"6LUUDDR", "UUDDLR"},
    };
    for (const auto& [codigo, lados] : casos) {
        SCOPED_TRACE(codigo);
        const std::string l = lados;
        const std::vector<Primitiva> ps = Dibujar(Mesa(QString::fromLatin1(codigo)));
        ASSERT_EQ(ps.size(), 1 + l.size());
        const float x0 = ps[0].v[0], y0 = ps[0].v[1];
        std::map<char, int> vistos;
        for (size_t i = 1; i < ps.size(); ++i) {
            const char lado = l[i - 1];
            const bool horizontal = lado == 'U' || lado == 'D';
            const auto enLado = std::count(l.begin(), l.end(), lado);
            const int orden = vistos[lado]++;
            const float s = horizontal ? ps[i].v[0] - x0 : ps[i].v[1] - y0;
            const float esperado = enLado == 1  ? (horizontal ? 282.5f : 107.5f)
                                   : orden == 0 ? (horizontal ? 85.0f : -2.0f)
                                                : (horizontal ? 480.0f : 219.0f);
            EXPECT_EQ(s, esperado) << lado << orden;
        }
    }
}
