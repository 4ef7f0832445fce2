// The furniture dialogs' logic without widgets: size boxes read the Spanish way
// and written all or none, counts and lengths matched to options, the template
// copy of every kind, and the table's layout codes both ways.
#include "furniture/PropiedadesMueble.h"
#include "furniture/TablasDialogosMueble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(LeerMedida, MetrosALaEspanolaEnMilimetros) {
    const struct {
        const char* texto;
        double milimetros; // 0: refused
    } casos[] = {
        {"1,23", 1230}, {"0,45", 450}, {"2", 2000},  {"1.234,5", 1234500},
        {" 0,9 ", 900}, {",5", 500},   {"3,", 3000}, {"", 0},
        {",", 0},       {"1,,2", 0},   {"abc", 0},   {"Text1", 0},
        {"0", 0},       {"0,00", 0},   {"-1", 0},    {"1.5", 0},
        {"1e3", 0},     {"1,2,3", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::optional<double> m = LeerMedida(QString::fromUtf8(c.texto));
        if (c.milimetros == 0) {
            EXPECT_FALSE(m.has_value());
        } else {
            ASSERT_TRUE(m.has_value());
            EXPECT_DOUBLE_EQ(*m, c.milimetros);
        }
    }
}

TEST(TextoMedida, MetrosConDosDecimales) {
    Dibujo d;
    EXPECT_EQ(TextoMedida(d, 1234), QStringLiteral("1,23"));
    EXPECT_EQ(TextoMedida(d, 450), QStringLiteral("0,45"));
    EXPECT_EQ(TextoMedida(d, 1234567), QStringLiteral("1.234,57"));
    EXPECT_EQ(*LeerMedida(TextoMedida(d, 1234)), 1230); // shown rounded, read back rounded
}

TEST(EscribirMedidas, TodasONingunaYLaPrimeraRechazada) {
    Dibujo d;
    ElementoMueble& mesa = d.Mueble(TipoMueble::Mesa).Cargar(1);
    const auto X = &ElementoMueble::MesaDimX;
    const auto Y = &ElementoMueble::MesaDimY;
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "1,5"}, {Y, "0,8"}}), -1);
    EXPECT_EQ(mesa.MesaDimX, 1500);
    EXPECT_EQ(mesa.MesaDimY, 800);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "2"}, {Y, "-1"}}), 1);
    EXPECT_EQ(mesa.MesaDimX, 1500); // nothing half-way
    // An empty box keeps its length; the others are written.
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, ""}, {Y, "0,9"}}), -1);
    EXPECT_EQ(mesa.MesaDimX, 1500);
    EXPECT_EQ(mesa.MesaDimY, 900);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "1,5"}, {Y, "  "}}), -1);
    EXPECT_EQ(mesa.MesaDimY, 900);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, ""}, {Y, "0"}}), 1);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "0,8"}, {Y, "0,8"}}), -1);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "0"}, {Y, "2"}}), 0);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "1"}, {Y, "0,0049"}}), 1); // "0,00"
    // Beyond what the drawers can draw at the largest zoom.
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "2"}, {Y, "99.999.999"}}), 1);
    EXPECT_EQ(mesa.MesaDimY, 800);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "12.000"}}), 0);
    EXPECT_EQ(EscribirMedidas(d, TipoMueble::Mesa, 1, {{X, "5.000"}}), -1);
    EXPECT_EQ(mesa.MesaDimX, 5000000);
    EXPECT_THROW(EscribirMedidas(d, TipoMueble::Mesa, 2, {{X, "1"}}), ErrorEjecucion);
}

TEST(CabeEnLosDibujos, ElSimboloALaMayorEscala) {
    Dibujo d;
    ElementoMueble a = PlantillaMueble(TipoMueble::Armario);
    EXPECT_TRUE(CabeEnLosDibujos(d, a));
    a.DimX = 12000000; // 12 km at 1.5 twips a millimetre pass the largest sheet
    EXPECT_FALSE(CabeEnLosDibujos(d, a));
    a.DimX = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CabeEnLosDibujos(d, a));
    ElementoMueble s = PlantillaMueble(TipoMueble::Silla);
    s.AnchoSilla = 2e9; // the drawer's whole twips overflow
    EXPECT_FALSE(CabeEnLosDibujos(d, s));
    // Drawn as the buttons may leave it: with a code that draws nothing, or one
    // seat where the options give four.
    s.AnchoSilla = 1e8;
    s.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("x"));
    EXPECT_FALSE(CabeEnLosDibujos(d, s));
    ElementoMueble asiento = PlantillaMueble(TipoMueble::Asiento);
    asiento.NumeroAsientos = 1;
    asiento.AnchoAsiento = 5e6;
    EXPECT_FALSE(CabeEnLosDibujos(d, asiento));
}

TEST(OpcionDeCuenta, RedondeadaAlParYDentroDelIntervalo) {
    const struct {
        double cuenta;
        int opcion;
    } casos[] = {{1, 1},  {2.5, 2}, {3.5, 4}, {4.5, 4},           {1.4, 1},   {0.5, -1},
                 {0, -1}, {5, -1},  {-1, -1}, {std::nan(""), -1}, {1e300, -1}};
    for (const auto& c : casos)
        EXPECT_EQ(OpcionDeCuenta(c.cuenta, 1, 4), c.opcion) << c.cuenta;
    EXPECT_EQ(OpcionDeCuenta(3.5, 1, 3), -1);
    EXPECT_EQ(OpcionDeCuenta(2.5, 1, 3), 2);
}

TEST(OpcionDeLongitud, SoloLasSeisLongitudesExactas) {
    for (int k = 0; k < kOpcionesLongitud; ++k) {
        EXPECT_EQ(LongitudDeOpcion(k), 1000 + 200 * k);
        EXPECT_EQ(OpcionDeLongitud(LongitudDeOpcion(k)), k);
    }
    EXPECT_EQ(OpcionDeLongitud(1700), -1);
    EXPECT_EQ(OpcionDeLongitud(1200.0001), -1);
    EXPECT_EQ(OpcionDeLongitud(0), -1);
}

TEST(CopiarModelo, CadaTipoCopiaLoQueEditaSuDialogo) {
    Dibujo d;
    for (int i = 0; i < kTiposMueble; ++i) {
        const auto tipo = TipoMueble(i);
        ElementoMueble& m = d.Mueble(tipo).Cargar(1);
        m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("X"));
        m.ColocacionSillas = QStringLiteral("2UU");
        m.MesaDimX = m.MesaDimY = m.AnchoSilla = m.AltoSilla = 111;
        m.DimX = m.DimY = m.AnchoAsiento = m.FondoAsiento = m.Longitud = 222;
        m.NumeroAsientos = m.NumeroSenos = 3;
        m.Escurridor = 0;
        m.FactorZOOM = 1.5;
        m.Left = 999;
        CopiarModelo(d, tipo, 1);
        const ElementoMueble& modelo = d.Mueble(tipo).Leer(0);
        const ElementoMueble antes = PlantillaMueble(tipo);
        SCOPED_TRACE(i);
        const bool orientacion = tipo != TipoMueble::Mesa && tipo != TipoMueble::Armario;
        EXPECT_EQ(modelo.Orientacion, orientacion ? m.Orientacion : antes.Orientacion);
        const bool mesa = tipo == TipoMueble::Mesa;
        EXPECT_EQ(modelo.ColocacionSillas, mesa ? m.ColocacionSillas : antes.ColocacionSillas);
        EXPECT_EQ(modelo.MesaDimX, mesa ? 111 : antes.MesaDimX);
        EXPECT_EQ(modelo.AltoSilla, mesa ? 111 : antes.AltoSilla);
        const bool silla = mesa || tipo == TipoMueble::Silla;
        EXPECT_EQ(modelo.AnchoSilla, silla ? 111 : antes.AnchoSilla);
        EXPECT_EQ(modelo.DimY, tipo == TipoMueble::Armario ? 222 : antes.DimY);
        EXPECT_EQ(modelo.FondoAsiento, tipo == TipoMueble::Asiento ? 222 : antes.FondoAsiento);
        EXPECT_EQ(modelo.NumeroAsientos, tipo == TipoMueble::Asiento ? 3 : antes.NumeroAsientos);
        EXPECT_EQ(modelo.Longitud, tipo == TipoMueble::Banera ? 222 : antes.Longitud);
        const bool fregadero = tipo == TipoMueble::Fregadero;
        EXPECT_EQ(modelo.NumeroSenos, fregadero ? 3 : antes.NumeroSenos);
        EXPECT_EQ(modelo.Escurridor, fregadero ? 0 : antes.Escurridor);
        // Never the place or the zoom.
        EXPECT_EQ(modelo.FactorZOOM, antes.FactorZOOM);
        EXPECT_EQ(modelo.Left, antes.Left);
    }
}

TEST(ColocacionesMesa, CadaCodigoConSuBotonEnAmbosSentidos) {
    int codigos = 0;
    for (int k = 0; k < kMarcosMesa; ++k)
        for (int b = 0; b < kBotonesMesa; ++b) {
            const QString codigo = CodigoMesa(k, b);
            if (codigo.isEmpty())
                continue;
            EXPECT_EQ(codigo.left(1).toInt(), k) << codigo.toStdString();
            const auto boton = BotonDeColocacion(codigo);
            ASSERT_TRUE(boton.has_value());
            EXPECT_EQ(boton->k, k);
            if (k > 0) {
                EXPECT_EQ(boton->b, b) << codigo.toStdString();
                ++codigos;
            }
        }
    EXPECT_EQ(codigos, 23); // and "0"
    EXPECT_EQ(BotonDeColocacion(QStringLiteral("0"))->b, 0);
    EXPECT_EQ(BotonDeColocacion(QStringLiteral("1U"))->b, 3);
    EXPECT_EQ(BotonDeColocacion(QStringLiteral("2LL"))->b, 5);
    for (const char* ajeno : {"1u", "", "4rlud", "7", "2UD "})
        EXPECT_FALSE(BotonDeColocacion(QString::fromUtf8(ajeno)).has_value()) << ajeno;
    EXPECT_TRUE(CodigoMesa(1, 4).isEmpty());
    EXPECT_TRUE(CodigoMesa(7, 0).isEmpty());
}

} // namespace
