#include "platform/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, IdaYVueltaWindows1252) {
    const QString texto = QStringLiteral("Baño 5 € «ñ» Ñandú – ‰");
    const QByteArray bytes = HaciaAnsi(texto);
    EXPECT_EQ(bytes.size(), texto.size()); // one byte per character
    EXPECT_EQ(bytes, QByteArray("Ba\xF1o 5 \x80 \xAB\xF1\xBB \xD1"
                                "and\xFA \x96 \x89"));
    EXPECT_EQ(DesdeAnsi(bytes), texto);
}

TEST(Ansi, CaracterAusenteSeVuelveInterrogacion) {
    EXPECT_EQ(HaciaAnsi(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    // An unassigned byte survives a round trip.
    EXPECT_EQ(HaciaAnsi(DesdeAnsi(QByteArray("\x81\x8D"))), QByteArray("\x81\x8D"));
}

// Every byte reads as the same character written in place as in a new text, the
// unassigned ones too.
TEST(Ansi, CadaByteSeLeeIgualEscritoEnSuSitio) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    QString texto(bytes.size(), Qt::Uninitialized);
    EXPECT_EQ(EscribirDesdeAnsi(texto.data(), bytes), texto.data() + bytes.size());
    EXPECT_EQ(texto, DesdeAnsi(bytes));
    EXPECT_EQ(HaciaAnsi(texto), bytes);
}
