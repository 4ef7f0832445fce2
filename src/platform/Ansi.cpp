#include "platform/Ansi.h"

#include <optional>

namespace {

// 0x80..0x9F; the rest of the code page is Latin-1. 0 marks an unassigned byte,
// which the runtime reads as the control character of the same value.
constexpr char16_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QString DesdeAnsi(const QByteArray& bytes) {
    // Latin-1 at a block's speed, then the few bytes where the code page differs.
    QString texto = QString::fromLatin1(bytes);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool altos = false;
    for (qsizetype i = 0; i < n; ++i)
        altos |= (b[i] & 0xE0) == 0x80;
    if (!altos)
        return texto;
    char16_t* t = reinterpret_cast<char16_t*>(texto.data());
    for (qsizetype i = 0; i < n; ++i)
        if ((b[i] & 0xE0) == 0x80 && kAlto[b[i] - 0x80] != 0)
            t[i] = kAlto[b[i] - 0x80];
    return texto;
}

QChar* EscribirDesdeAnsi(QChar* destino, QByteArrayView bytes) {
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *destino++ = QChar((u & 0xE0) == 0x80 && kAlto[u - 0x80] != 0 ? kAlto[u - 0x80] : u);
    }
    return destino;
}

namespace {

// The byte of u; nothing when the code page lacks it.
std::optional<char> Byte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    if (u < 0xA0 && kAlto[u - 0x80] == 0)
        return static_cast<char>(u); // an unassigned byte read back as itself
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == u)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

void AgregarAnsi(QByteArray& bytes, QStringView texto) {
    const qsizetype inicio = bytes.size();
    bytes.resize(inicio + texto.size());
    EscribirAnsi(bytes.data() + inicio, texto);
}

char* EscribirAnsi(char* b, QStringView texto) {
    const char16_t* t = reinterpret_cast<const char16_t*>(texto.data());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = t[i];
        // Below 0x80 and from 0xA0 to 0xFF a character is its own byte.
        b[i] = u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? char(u) : Byte(u).value_or('?');
    }
    return b + n;
}

QByteArray HaciaAnsi(const QString& texto) {
    QByteArray bytes;
    AgregarAnsi(bytes, texto);
    return bytes;
}

bool EnAnsi(QChar c) {
    return Byte(c.unicode()).has_value();
}
