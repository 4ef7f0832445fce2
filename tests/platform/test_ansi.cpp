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
