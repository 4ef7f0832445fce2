#include "platform/Numeros.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

namespace {

// The number text as the program first wrote it, through Qt's own formatting and
// a reading back; files written since must keep every byte of it.
QString conComa(QString texto) {
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    texto.replace(QLatin1Char('e'), QLatin1Char('E'));
    return texto;
}

QString TextoNumeroQt(double valor) {
    if (valor == 0.0)
        return QStringLiteral("0");
    QString texto = conComa(QString::number(valor, 'g', 15));
    bool bien = false;
    LeerNumero(texto, &bien);
    if (!bien)
        texto = conComa(QString::number(valor, 'g', QLocale::FloatingPointShortest));
    return texto;
}

QString TextoNumeroQt(float valor) {
    if (valor == 0.0f)
        return QStringLiteral("0");
    QString texto;
    for (int digitos = 7; digitos <= 9; ++digitos) {
        texto = conComa(QString::number(static_cast<double>(valor), 'g', digitos));
        if (static_cast<float>(LeerNumero(texto)) == valor)
            break;
    }
    return texto;
}

template <class N> void ComoConQt(N v) {
    const QString esperado = TextoNumeroQt(v);
    ASSERT_EQ(TextoNumero(v), esperado) << double(v);
    char t[kLargoNumero];
    ASSERT_EQ(QByteArray(t, EscribirNumero(t, v) - t), esperado.toLatin1()) << double(v);
}

} // namespace

TEST(Numeros, TextoDeBordesIgualQueConQt) {
    const double dobles[] = {
        DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.797693134862315e308,
        1.79769313486231e308, 1.7976931348623149e308, 1e308, 9.99999999999999e307, DBL_MIN,
        -DBL_MIN, std::nextafter(DBL_MIN, 0.0), std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(), 1e-300, 1e-5, 1e-4, 9.99999999999999e-5,
        0.000099999999999999995, 0.0001, 4e13, 3.9999999999999996e13, 4.0000000000000004e13,
        39999999999999.99, 39999999999999.995, 4e13 + 0.5, -4e13, 1e14, 999999999999999.0,
        999999999999999.5, 1e15, 1e16, 123456789012345678.0, 0.1, 0.2 + 0.1, 1.0 / 3, -2.5, 1.0,
        -1.0, 7500.0, 12.5, 1e-320, 5e-324, 2.2250738585072009e-308,
        // Halfway between two texts of 15 digits, which round away from zero.
        123456789012344.5, -123456789012344.5, 1234567890123465.0, 0.12345678901234375,
        99999999999999.5, 2.5, 1e22 + 5e6};
    for (const double v : dobles)
        ComoConQt(v);
    const float simples[] = {
        FLT_MAX,    -FLT_MAX,   FLT_MIN,      std::numeric_limits<float>::denorm_min(),
        16777215.f, 16777216.f, 16777217.f,   9999999.f,
        10000000.f, 12345679.f, 0.1f,         1234.567f,
        1e-5f,      1e-4f,      4e13f,        3.4e38f,
        -0.5f,      1e20f,      -139403.125f, 1907777.25f,
        1234567.5f, 9999999.5f};
    for (const float v : simples)
        ComoConQt(v);
    for (const int v : {0, 1, -1, 32767, -32768, std::numeric_limits<int>::max(),
                        std::numeric_limits<int>::min()})
        EXPECT_EQ(TextoNumero(v), QString::number(v));
    EXPECT_EQ(TextoNumero(-0.0f), "0");
}

TEST(Numeros, TextoAlAzarIgualQueConQt) {
    std::mt19937_64 azar(20261217);
    for (int i = 0; i < 100000; ++i) {
        // Any bit pattern, so every exponent shows; then the values of a drawing.
        const uint64_t bits = azar();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            ComoConQt(v);
        ComoConQt(double(int64_t(azar() % 2000000001) - 1000000000) / 1000);
        ComoConQt(std::uniform_real_distribution<double>(-1e5, 1e5)(azar));
        ComoConQt(double(int64_t(azar() % 8000000000000000) + 1000000000000000) / 2);
        ComoConQt(std::ldexp(double(azar() >> 11), -int(azar() % 80)));
        const auto bits32 = uint32_t(azar());
        float f = 0;
        std::memcpy(&f, &bits32, sizeof f);
        if (std::isfinite(f))
            ComoConQt(f);
        ComoConQt(float(int(azar() % 2000001) - 1000000) / 8);
        ComoConQt(std::uniform_real_distribution<float>(-3e7f, 3e7f)(azar));
        ComoConQt(std::uniform_real_distribution<float>(-2e4f, 2e4f)(azar));
        ComoConQt(std::uniform_real_distribution<float>(-1.f, 1.f)(azar));
        ComoConQt(float(std::ldexp(double(azar() >> 40), -int(azar() % 40))));
    }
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

// Whole numbers, read the quick way, are the doubles the text stands for, to the
// bit: minus zero, leading zeros and the longest ones included.
TEST(Numeros, EnterosAlBitComoConQt) {
    std::mt19937_64 azar(31);
    std::vector<std::string> textos = {"0",
                                       "-0",
                                       "007",
                                       "-000",
                                       "1",
                                       "-1",
                                       "32767",
                                       "-32768",
                                       "999999999999999",
                                       "-999999999999999",
                                       "1000000000000000",
                                       "9007199254740993",
                                       "123456789012345678901"};
    for (int i = 0; i < 20000; ++i) {
        const int cifras = 1 + int(azar() % 18);
        std::string t = azar() % 2 ? "-" : "";
        for (int k = 0; k < cifras; ++k)
            t += char('0' + azar() % 10);
        textos.push_back(t);
    }
    for (const std::string& t : textos) {
        bool ok = false;
        const double v = LeerNumero(QString::fromStdString(t), &ok);
        const double esperado = QLocale::c().toDouble(QString::fromStdString(t));
        ASSERT_TRUE(ok) << t;
        EXPECT_EQ(std::memcmp(&v, &esperado, sizeof v), 0) << t;
    }
}
