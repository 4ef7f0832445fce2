#include "platform/Numeros.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(Numeros, TextoConComaDecimal) {
    EXPECT_EQ(TextoNumero(12.5), "12,5");
    EXPECT_EQ(TextoNumero(100.0), "100");
    EXPECT_EQ(TextoNumero(0.1), "0,1");
    EXPECT_EQ(TextoNumero(-0.0), "0");
    EXPECT_EQ(TextoNumero(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(TextoNumero(20000), "20000");
    EXPECT_EQ(TextoNumero(1e-5), "1E-05");
    // Single precision keeps its own seven digits, not the double's noise.
    EXPECT_EQ(TextoNumero(0.1f), "0,1");
    EXPECT_EQ(TextoNumero(1234.567f), "1234,567");
}

TEST(Numeros, FormatoDeDialogos) {
    const QString f = QStringLiteral("###,##0.00");
    EXPECT_EQ(FormatearNumero(0, f), "0,00");
    EXPECT_EQ(FormatearNumero(4, f), "4,00");
    EXPECT_EQ(FormatearNumero(0.72, f), "0,72");
    EXPECT_EQ(FormatearNumero(1234.5, f), "1.234,50");
    EXPECT_EQ(FormatearNumero(1234567.891, f), "1.234.567,89");
    EXPECT_EQ(FormatearNumero(-1234.5, f), "-1.234,50");
    EXPECT_EQ(FormatearNumero(-0.001, f), "0,00");
    // The largest doubles: scaled for rounding they would overflow to "inf".
    for (const double v : {DBL_MAX, -DBL_MAX, 1e300}) {
        double leido = 0;
        EXPECT_TRUE(LeerNumeroEspanol(FormatearNumero(v, f), leido)) << v;
        EXPECT_EQ(leido, v);
    }
    EXPECT_TRUE(FormatearNumero(DBL_MAX, f).startsWith("179.769.313.486.231.570."));
}

TEST(Numeros, LecturaConComaOPunto) {
    const struct {
        const char* texto;
        double valor;
        bool ok;
    } casos[] = {
        {"12,5", 12.5, true},       {"12.5", 12.5, true},
        {" 7 ", 7, true},           {"1.234,50", 1234.5, true},
        {"1,234.50", 1234.5, true}, {"-0,25", -0.25, true},
        {"1E-05", 1e-5, true},      {"", 0, false},
        {"abc", 0, false},          {"12,5x", 0, false},
    };
    for (const auto& c : casos) {
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(LeerNumero(QString::fromUtf8(c.texto), &ok), c.valor) << c.texto;
        EXPECT_EQ(ok, c.ok) << c.texto;
    }
    // What the program writes, it reads back exactly.
    for (double v : {12.5, 0.1, 123456.789, -4000.0, 0.72})
        EXPECT_EQ(LeerNumero(TextoNumero(v)), v);
}

TEST(Numeros, TodoLoQueSeEscribeSeLeeIgual) {
    // 15 digits round the largest doubles past the range; the text must still read.
    // Fifteen digits hold a double to within its last digits; the largest exactly.
    for (double v : {DBL_MAX, -DBL_MAX, DBL_MIN, 4.9406564584124654e-324, 1e308, 1.0 / 3}) {
        bool ok = false;
        EXPECT_NEAR(LeerNumero(TextoNumero(v), &ok), v, std::abs(v) * 1e-14)
            << TextoNumero(v).toStdString();
        EXPECT_TRUE(ok) << TextoNumero(v).toStdString();
    }
    EXPECT_EQ(LeerNumero(TextoNumero(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(LeerNumero(TextoNumero(-DBL_MAX)), -DBL_MAX);
    EXPECT_EQ(TextoNumero(DBL_MAX), QStringLiteral("1,7976931348623157E+308"));
    // A single-precision position keeps its whole twips up to the largest sheet.
    for (float v : {16777215.f, 16777216.f, 12345679.f, -9999999.f, FLT_MAX, 0.1f, 1234.567f})
        EXPECT_EQ(float(LeerNumero(TextoNumero(v))), v) << TextoNumero(v).toStdString();
    EXPECT_EQ(TextoNumero(16777215.f), QStringLiteral("16777215"));
    EXPECT_EQ(TextoNumero(9999999.f), QStringLiteral("9999999"));
}

TEST(Numeros, InfinitosYNoNumerosNoSeLeen) {
    for (const char* texto : {"inf", "-inf", "nan", "1E+400", "-1E+400", "1,79769313486232E+308"}) {
        bool ok = true;
        EXPECT_EQ(LeerNumero(QString::fromUtf8(texto), &ok), 0) << texto;
        EXPECT_FALSE(ok) << texto;
    }
}

TEST(Numeros, Booleanos) {
    EXPECT_EQ(TextoBooleano(true), "Verdadero");
    EXPECT_EQ(TextoBooleano(false), "Falso");
    EXPECT_TRUE(LeerBooleano("Verdadero"));
    EXPECT_FALSE(LeerBooleano("verdadero"));
    EXPECT_FALSE(LeerBooleano(" Verdadero"));
    EXPECT_FALSE(LeerBooleano("True"));
}

TEST(Numeros, FormatoEnteroDeDialogos) {
    const QString kEntero = QStringLiteral("###,##0");
    EXPECT_EQ(FormatearNumero(150.5, kEntero), QStringLiteral("151"));
    EXPECT_EQ(FormatearNumero(-2.5, kEntero), QStringLiteral("-3"));
    EXPECT_EQ(FormatearNumero(0, kEntero), QStringLiteral("0"));
    EXPECT_EQ(FormatearNumero(200, kEntero), QStringLiteral("200"));
    EXPECT_EQ(FormatearNumero(150.4, kEntero), QStringLiteral("150"));
    EXPECT_EQ(FormatearNumero(2000, kEntero), QStringLiteral("2.000"));
    EXPECT_EQ(FormatearNumero(21474836.47, kEntero), QStringLiteral("21.474.836"));
}

TEST(Numeros, LecturaEspanolaDeDialogos) {
    struct Caso {
        const char* texto;
        bool bien;
        double valor;
    } const casos[] = {
        {"2.000", true, 2000}, {"20.000", true, 20000}, {"1.234.567", true, 1234567},
        {"0,10", true, 0.1},   {"1,5", true, 1.5},      {",5", true, 0.5},
        {"7,", true, 7},       {" 150 ", true, 150},    {"1.234,5", true, 1234.5},
        {"-3", true, -3},      {"0", true, 0},          {"1.5", false, 0},
        {"12.34", false, 0},   {"1,,5", false, 0},      {"1,5,", false, 0},
        {"", false, 0},        {"   ", false, 0},       {"abc", false, 0},
        {"1e3", false, 0},     {"2.000.00", false, 0},  {".5", false, 0},
    };
    for (const Caso& c : casos) {
        double valor = -99;
        EXPECT_EQ(LeerNumeroEspanol(QString::fromUtf8(c.texto), valor), c.bien) << c.texto;
        if (c.bien) {
            EXPECT_EQ(valor, c.valor) << c.texto;
        }
    }
}
