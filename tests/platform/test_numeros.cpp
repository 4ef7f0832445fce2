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
