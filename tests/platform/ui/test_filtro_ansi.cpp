#include "platform/Ansi.h"
#include "platform/ui/FiltroAnsi.h"

#include "ServiciosPrueba.h"

#include <gtest/gtest.h>

TEST(FiltroAnsi, GuardaLoQueElArchivoDevuelveYLoDemasPita) {
    const struct Caso {
        const char* texto; // the box's text after the change, the cursor at '|'
        const char* queda;
        bool pitido;
    } casos[] = {
        {"Baño € ‰|", "Baño € ‰|", false},
        {"a\tb\r\nc|", "a b  c|", false},    // one line
        {"a\x01\x7F|b", "a  |b", false},     // other control characters
        {"x日|本y", "x|y", true},            // the code page lacks them
        {"😀|", "|", true},                   // a pair of surrogates
        {"ab1234567|cd", "ab1234|cd", true}, // too long: the last typed give way
        {"1|234567890", "|23456789", true},  // more than there is before the cursor
        {"123456789|", "12345678|", true},   // set as a whole
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ServiciosPrueba s;
        FiltroAnsi filtro(8, nullptr);
        QString texto = QString::fromUtf8(c.texto);
        int cursor = int(texto.indexOf(QLatin1Char('|')));
        texto.remove(cursor, 1);
        EXPECT_EQ(filtro.validate(texto, cursor), QValidator::Acceptable);
        EXPECT_EQ(texto.insert(cursor, QLatin1Char('|')), QString::fromUtf8(c.queda));
        EXPECT_EQ(s.pitidos, c.pitido ? 1 : 0);
    }
}

TEST(FiltroAnsi, CaracteresDeLaPaginaDeCodigos) {
    for (const char16_t u : {u'a', u'ñ', u'€', u'Ÿ', u'\x81', u'\t', u'\xA0'})
        EXPECT_TRUE(EnAnsi(QChar(u))) << int(u);
    for (const char16_t u : {u'\x80', u'ő', u'日', u'\xD83D'})
        EXPECT_FALSE(EnAnsi(QChar(u))) << int(u);
}
