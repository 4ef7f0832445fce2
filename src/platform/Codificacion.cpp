#include "platform/Codificacion.h"

#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace {

const QByteArrayView kMarca("\xEF\xBB\xBF");

enum class Contenido { Ascii, Utf8, Otro };

// Whether the bytes are UTF-8 as RFC 3629 has it (no long forms, no surrogates,
// nothing beyond U+10FFFF), and whether they hold more than ASCII.
Contenido Examinar(QByteArrayView bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    bool masQueAscii = false;
    qsizetype i = 0;
    while (i < n) {
        // ASCII, most of any file, eight bytes at a time.
        if (n - i >= 8) {
            quint64 ocho;
            std::memcpy(&ocho, b + i, 8);
            if ((ocho & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The sequence's length, and the range its second byte must lie in.
        int largo = 0;
        unsigned desde = 0x80, hasta = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            largo = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            largo = 3;
            if (c == 0xE0)
                desde = 0xA0;
            else if (c == 0xED)
                hasta = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            largo = 4;
            if (c == 0xF0)
                desde = 0x90;
            else if (c == 0xF4)
                hasta = 0x8F;
        } else {
            return Contenido::Otro;
        }
        if (n - i < largo || b[i + 1] < desde || b[i + 1] > hasta)
            return Contenido::Otro;
        for (int k = 2; k < largo; ++k)
            if ((b[i + k] & 0xC0) != 0x80)
                return Contenido::Otro;
        i += largo;
        masQueAscii = true;
    }
    return masQueAscii ? Contenido::Utf8 : Contenido::Ascii;
}

} // namespace

Codificacion CodificacionDe(QByteArrayView bytes) {
    const bool marca = bytes.startsWith(kMarca);
    switch (Examinar(marca ? bytes.sliced(kMarca.size()) : bytes)) {
    case Contenido::Ascii:
        return marca ? Codificacion::Utf8ConMarca : Codificacion::Ansi;
    case Contenido::Utf8:
        return marca ? Codificacion::Utf8ConMarca : Codificacion::Utf8;
    case Contenido::Otro:
        break;
    }
    return Codificacion::Ansi;
}

QString Decodificar(const QByteArray& bytes, Codificacion c) {
    const bool marca = bytes.startsWith(kMarca);
    if (c == Codificacion::Ansi)
        return DesdeAnsi(marca ? bytes.sliced(kMarca.size()) : bytes);
    // Only the first mark is no text: the decoder would drop a second one too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(marca ? QByteArrayView(bytes).sliced(kMarca.size()) : QByteArrayView(bytes));
}

QByteArrayView MarcaDe(Codificacion c) {
    return c == Codificacion::Utf8ConMarca ? kMarca : QByteArrayView();
}

QByteArray Codificar(QStringView texto, Codificacion c) {
    QByteArray bytes(BytesPorUnidad(c) * texto.size(), Qt::Uninitialized);
    bytes.truncate(EscribirCodificado(bytes.data(), texto, c) - bytes.constData());
    return bytes;
}

qsizetype BytesPorUnidad(Codificacion c) {
    return c == Codificacion::Ansi ? 1 : 3; // a surrogate pair's two units take 4
}

char* EscribirCodificado(char* destino, QStringView texto, Codificacion c) {
    if (c == Codificacion::Ansi)
        return EscribirAnsi(destino, texto);
    // A lone surrogate, which no file read gives, becomes U+FFFD.
    return QStringEncoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless)
        .appendToBuffer(destino, texto);
}
