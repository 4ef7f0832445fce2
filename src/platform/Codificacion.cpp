#include "platform/Codificacion.h"

#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QByteArrayView kMarca("\xEF\xBB\xBF");

enum class Contenido { Ascii, Utf8, Otro };

// Whether the bytes are UTF-8 as RFC 3629 has it (no long forms, no surrogates,
// nothing beyond U+10FFFF), as Qt tells it, and whether they hold more than ASCII.
Contenido Examinar(QByteArrayView bytes) {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(bytes.begin(), bytes.end(), ascii))
        return Contenido::Ascii;
    return bytes.isValidUtf8() ? Contenido::Utf8 : Contenido::Otro;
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

bool CodificacionAjena(QByteArrayView bytes) {
    const auto marcada = QStringConverter::encodingForData(bytes);
    if (marcada)
        return *marcada != QStringConverter::Utf8;
    // Text in Windows-1252 or UTF-8 has no NUL beside a character: UTF-16 and
    // UTF-32 without a mark have one beside the first.
    return bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0);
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
