#include "platform/Ansi.h"
#include "platform/ui/FiltroCodificacion.h"

#include "ServiciosPrueba.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kAnsi = Codificacion::Ansi;
constexpr auto kUtf8 = Codificacion::Utf8;

// A change from antes to despues, the cursor at '|' after it, weighed by a filter
// of at most 8 characters that was given dado.
struct Caso {
    const char* antes;
    const char* despues;
    Codificacion codificacion;
    const char* queda; // null when the change is undone
    bool pitido;
    const char* dado = "";
};

TEST(FiltroCodificacion, PesaSoloLoQueElCambioTrae) {
    const Caso casos[] = {
        {"", "Baño € ‰|", kAnsi, "Baño € ‰|", false},
        {"", "a\tb\r\nc|", kAnsi, "a b  c|", false}, // one line
        {"a", "a\x01\x7F|b", kAnsi, "a  |b", false}, // other control characters
        {"xy", "xa日|本y", kAnsi, "xa|y", true},     // the code page lacks them
        {"xy", "x日|本y", kUtf8, "x日|本y", false},  // UTF-8 holds them
        {"", "😀|", kAnsi, nullptr, true},            // a pair of surrogates
        {"😀", "😀😀|", kUtf8, "😀😀|", false},
        {"ab", "abΩ|", kAnsi, nullptr, true},               // refused whole: the box undoes it
        {"abcd", "ab1234567|cd", kAnsi, "ab1234|cd", true}, // too long: the last typed give way
        {"12345678", "123456789|", kAnsi, nullptr, true},
        {"12345678", "1234|", kAnsi, "1234|", false}, // taking out is always fine
        // What the box was given stays, and may come back by undo.
        {"", "Ω Ł\tz|", kAnsi, "Ω Ł\tz|", false, "Ω Ł\tz"},
        {"Ω Łz", "Ω Ł\tz|", kAnsi, "Ω Ł\tz|", false, "Ω Ł\tz"},
        {"Ω Łz", "Ω ŁΩz|", kAnsi, "Ω ŁΩz|", false, "Ω Ł\tz"},
        {"Ω Łz", "Ω ŁΣz|", kAnsi, nullptr, true, "Ω Ł\tz"},
        {"", "0123456789|", kAnsi, "0123456789|", false, "0123456789"},
        {"012345678", "0123456789x|", kAnsi, "0123456789|", true, "0123456789"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " -> " + c.despues);
        ServiciosPrueba s;
        Codificacion codificacion = c.codificacion;
        FiltroCodificacion filtro(8, codificacion, nullptr);
        filtro.Tomar(QString::fromUtf8(c.dado));
        filtro.Tomar(QString::fromUtf8(c.antes));
        QString texto = QString::fromUtf8(c.despues);
        int cursor = int(texto.indexOf(QLatin1Char('|')));
        texto.remove(cursor, 1);
        const QValidator::State estado = filtro.validate(texto, cursor);
        if (c.queda) {
            EXPECT_EQ(estado, QValidator::Acceptable);
            EXPECT_EQ(texto.insert(cursor, QLatin1Char('|')), QString::fromUtf8(c.queda));
        } else {
            EXPECT_EQ(estado, QValidator::Invalid);
        }
        EXPECT_EQ(s.pitidos, c.pitido ? 1 : 0);
    }
}

// The box follows the drawing's encoding as it is at each change.
TEST(FiltroCodificacion, LeeLaCodificacionEnCadaCambio) {
    ServiciosPrueba s;
    Codificacion codificacion = kAnsi;
    FiltroCodificacion filtro(8, codificacion, nullptr);
    QString texto = QStringLiteral("Ω");
    int cursor = 1;
    EXPECT_EQ(filtro.validate(texto, cursor), QValidator::Invalid);
    codificacion = Codificacion::Utf8ConMarca;
    EXPECT_EQ(filtro.validate(texto, cursor), QValidator::Acceptable);
    EXPECT_EQ(s.pitidos, 1);
}

TEST(FiltroCodificacion, CaracteresDeLaPaginaDeCodigos) {
    for (const char16_t u : {u'a', u'ñ', u'€', u'Ÿ', u'\x81', u'\t', u'\xA0'})
        EXPECT_TRUE(EnAnsi(QChar(u))) << int(u);
    for (const char16_t u : {u'\x80', u'ő', u'日', u'\xD83D'})
        EXPECT_FALSE(EnAnsi(QChar(u))) << int(u);
}

} // namespace
