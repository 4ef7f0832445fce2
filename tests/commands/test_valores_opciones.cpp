// The options dialog's logic on texts: what it shows, how it reads the boxes the
// Spanish way, which boxes it refuses, and what applying and the built-in values do.
#include "BarrasPrueba.h"
#include "DibujoOrdenes.h"
#include "commands/ValoresOpciones.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/LimitesHoja.h"

namespace {

using ValoresOpciones = DibujoOrdenes;

TEST_F(ValoresOpciones, ConLosValoresIncorporados) {
    const TextosOpciones t = TextosDeOpciones(d);
    EXPECT_EQ(t.AnchoHoja, QStringLiteral("200"));
    EXPECT_EQ(t.AltoHoja, QStringLiteral("200"));
    EXPECT_EQ(t.Cuadricula, QStringLiteral("0,10"));
    EXPECT_TRUE(t.Arrastre);
    EXPECT_FALSE(t.Iman);
    EXPECT_FALSE(t.Visible);
}

TEST_F(ValoresOpciones, UnaCajaInservibleSeNombraYNadaSeLee) {
    struct Caso {
        const char *ancho, *alto, *cuadricula;
        CajaOpciones mala;
    } const casos[] = {
        {"", "200", "0,10", CajaOpciones::AnchoHoja},
        {"abc", "200", "0,10", CajaOpciones::AnchoHoja},
        {"0", "200", "0,10", CajaOpciones::AnchoHoja},
        {"-5", "200", "0,10", CajaOpciones::AnchoHoja},
        {"0,001", "200", "0,10", CajaOpciones::AnchoHoja},      // 0.1 mm rounds to nothing
        {"21.474.837", "200", "0,10", CajaOpciones::AnchoHoja}, // beyond 32 bits
        {"335.545", "200", "0,10", CajaOpciones::AnchoHoja},    // beyond the largest sheet
        {"200", "", "0,10", CajaOpciones::AltoHoja},
        {"200", "1,,5", "0,10", CajaOpciones::AltoHoja},
        {"200", "200", "", CajaOpciones::Cuadricula},
        {"200", "200", "0", CajaOpciones::Cuadricula},
        {"200", "200", "1,,5", CajaOpciones::Cuadricula},
        {"", "", "", CajaOpciones::AnchoHoja},
        {"0,4", "200", "0,10", CajaOpciones::AnchoHoja},       // 40 mm would show as 0
        {"0,5", "0,5", "0,005", CajaOpciones::Ninguna},        // shown as 1 and 0,01
        {"200", "200", "0,004", CajaOpciones::Cuadricula},     // would show as 0,00
        {"200", "200", "16.778", CajaOpciones::Cuadricula},    // wider than any sheet
        {"335.544", "335.544", "0,05", CajaOpciones::Ninguna}, // exactly the largest at 0.5
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ancho) + " " + c.alto + " " + c.cuadricula);
        TextosOpciones t;
        t.AnchoHoja = QString::fromUtf8(c.ancho);
        t.AltoHoja = QString::fromUtf8(c.alto);
        t.Cuadricula = QString::fromUtf8(c.cuadricula);
        Configuracion leida;
        leida.AnchoArea = 1;
        EXPECT_EQ(LeerOpciones(d, t, leida), c.mala);
        if (c.mala != CajaOpciones::Ninguna) {
            EXPECT_EQ(leida.AnchoArea, 1);
        }
    }
}

TEST_F(ValoresOpciones, LosTextosSeLeenComoLosEscribeElFormato) {
    d.AnchoArea = 200000;
    d.AltoArea = 15050;
    d.Cuadricula = 12.5;
    TextosOpciones t = TextosDeOpciones(d);
    EXPECT_EQ(t.AnchoHoja, QStringLiteral("2.000"));
    EXPECT_EQ(t.Cuadricula, QStringLiteral("0,01"));
    t.Iman = true;
    Configuracion c;
    ASSERT_EQ(LeerOpciones(d, t, c), CajaOpciones::Ninguna);
    EXPECT_EQ(c.AnchoArea, 200000);
    EXPECT_EQ(c.AltoArea, 15100); // the box showed whole hundredths
    EXPECT_EQ(c.Cuadricula, 10);
    EXPECT_TRUE(c.NoDrag);
    EXPECT_TRUE(c.Iman);
    EXPECT_FALSE(c.VerCuadricula);
}

TEST_F(ValoresOpciones, LoQueAdmitenLosLimitesElDialogoLoMuestraYLoToma) {
    struct Caso {
        int32_t ancho, alto;
        double cuadricula;
    } const casos[] = {
        {50, 50, 5},
        {33554432, 33554432, 16777214},
        {20000, 20000, 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ancho);
        ASSERT_TRUE(LadoHojaAdmitido(c.ancho, d.FactorZoomActual));
        ASSERT_TRUE(CuadriculaAdmitida(c.cuadricula));
        d.AnchoArea = c.ancho;
        d.AltoArea = c.alto;
        d.Cuadricula = c.cuadricula;
        Configuracion leida;
        EXPECT_EQ(LeerOpciones(d, TextosDeOpciones(d), leida), CajaOpciones::Ninguna);
    }
}

TEST_F(ValoresOpciones, AplicarRedimensionaLaHojaSinMoverLosElementos) {
    const int16_t n = Mueble(TipoMueble::Armario, 9000, 300);
    FijarValorHScroll1(d, 50);
    ASSERT_EQ(d.Picture1.Leer().Left, -1250);
    TextosOpciones t = TextosDeOpciones(d);
    t.AnchoHoja = QStringLiteral("150");
    t.Visible = true;
    t.Iman = true;
    t.Arrastre = false;
    t.Cuadricula = QStringLiteral("0,2");
    Configuracion c;
    ASSERT_EQ(LeerOpciones(d, t, c), CajaOpciones::Ninguna);
    AplicarValores(d, c);
    EXPECT_EQ(d.AnchoArea, 15000);
    EXPECT_EQ(d.AltoArea, 20000);
    const Lamina& p = d.Picture1.Leer();
    EXPECT_EQ(p.Width, 7500);
    EXPECT_EQ(p.Height, 10000);
    EXPECT_EQ(p.Left, 0); // no overhang left across
    EXPECT_FALSE(d.HScroll1.Leer().Enabled);
    EXPECT_EQ(d.Mueble(TipoMueble::Armario).Leer(n).Left, 9000);
    EXPECT_FALSE(d.NoDrag);
    EXPECT_TRUE(d.Iman);
    EXPECT_EQ(d.Cuadricula, 200);
    EXPECT_TRUE(p.Imagen.Cuadricula);
    EXPECT_EQ(p.Imagen.Paso, 100);

    t.Visible = false;
    ASSERT_EQ(LeerOpciones(d, t, c), CajaOpciones::Ninguna);
    AplicarValores(d, c);
    EXPECT_FALSE(d.VerCuadricula);
    EXPECT_FALSE(d.Picture1.Leer().Imagen.Cuadricula);
}

TEST_F(ValoresOpciones, LosValoresOriginalesNoTocanLaHojaNiLaCuadricula) {
    d.AnchoArea = 30000;
    d.NoDrag = false;
    d.Iman = true;
    d.VerCuadricula = true;
    d.Cuadricula = 250;
    d.FactorZoomActual = 1.5;
    DibujarCuadricula(d);
    const Lamina antes = d.Picture1.Leer();
    ValoresOriginales(d);
    const Configuracion c = ConfiguracionDe(d);
    EXPECT_EQ(c.AnchoArea, 20000);
    EXPECT_EQ(c.AltoArea, 20000);
    EXPECT_TRUE(c.NoDrag);
    EXPECT_FALSE(c.Iman);
    EXPECT_FALSE(c.VerCuadricula);
    EXPECT_EQ(c.Cuadricula, 100);
    EXPECT_EQ(d.FactorZoomActual, 1.5);
    EXPECT_EQ(d.Picture1.Leer().Width, antes.Width);
    EXPECT_EQ(d.Picture1.Leer().Imagen, antes.Imagen);
}

} // namespace
