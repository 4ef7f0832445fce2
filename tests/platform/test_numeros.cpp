#include "platform/Numeros.h"

#include <gtest/gtest.h>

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
