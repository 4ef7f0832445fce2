#include "platform/Codificacion.h"

#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace {

const QByteArrayView kMarca("\xEF\xBB\xBF");

enum class Contenido { Ascii, Utf8, Otro };

constexpr bool FinDeLinea(char c) {
    return c == '\n' || c == '\r';
}

// The first byte beyond ASCII from `i` on, or the end: most text is ASCII, so
// eight bytes are looked at a time.
qsizetype NoAsciiDesde(QByteArrayView bytes, qsizetype i) {
    const qsizetype n = bytes.size();
    for (; i + 8 <= n; i += 8) {
        quint64 ocho;
        std::memcpy(&ocho, bytes.data() + i, 8);
        if (ocho & 0x8080808080808080u)
            break;
    }
    while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

// Calls `linea` with each line that holds a byte beyond ASCII, its end of line
// left out, in file order, until it returns false. CR, LF and CR LF end a line
// alike, and no UTF-8 sequence holds either byte.
template <typename F> void LineasNoAscii(QByteArrayView bytes, F linea) {
    const qsizetype n = bytes.size();
    for (qsizetype i = NoAsciiDesde(bytes, 0); i < n; i = NoAsciiDesde(bytes, i)) {
        qsizetype inicio = i;
        while (inicio > 0 && !FinDeLinea(bytes[inicio - 1]))
            --inicio;
        while (i < n && !FinDeLinea(bytes[i]))
            ++i;
        if (!linea(bytes.sliced(inicio, i - inicio)))
            return;
    }
}

// Whether the bytes are UTF-8 as RFC 3629 has it (no long forms, no surrogates,
// nothing beyond U+10FFFF), as Qt tells it, and whether they hold more than
// ASCII. A file that is not UTF-8 as a whole is UTF-8 still where a line beyond
// ASCII is: another editor added the lines that are not.
Contenido Examinar(QByteArrayView bytes) {
    const qsizetype primero = NoAsciiDesde(bytes, 0);
    if (primero == bytes.size())
        return Contenido::Ascii;
    if (bytes.sliced(primero).isValidUtf8())
        return Contenido::Utf8;
    bool utf8 = false;
    LineasNoAscii(bytes, [&](QByteArrayView linea) {
        utf8 = linea.isValidUtf8();
        return !utf8;
    });
    return utf8 ? Contenido::Utf8 : Contenido::Otro;
}

QStringDecoder DecodificadorUtf8() {
    // Only the file's first mark is no text: the decoder would drop a later one too.
    return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
}

// Each line in UTF-8 where it is UTF-8, in Windows-1252 where it is not,
// written straight into the text: no byte gives more than one character.
QString DecodificarPorLineas(QByteArrayView bytes) {
    QStringDecoder utf8 = DecodificadorUtf8();
    QString texto(utf8.requiredSpace(bytes.size()), Qt::Uninitialized);
    QChar* fin = texto.data();
    qsizetype desde = 0; // the lines in UTF-8 not yet decoded
    LineasNoAscii(bytes, [&](QByteArrayView linea) {
        if (linea.isValidUtf8())
            return true;
        const qsizetype inicio = linea.data() - bytes.data();
        fin = utf8.appendToBuffer(fin, bytes.sliced(desde, inicio - desde));
        const QString ansi = DesdeAnsi(linea.toByteArray());
        fin = std::copy(ansi.begin(), ansi.end(), fin);
        desde = inicio + linea.size();
        return true;
    });
    fin = utf8.appendToBuffer(fin, bytes.sliced(desde));
    texto.truncate(fin - texto.constData());
    return texto;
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
    const QByteArrayView texto =
        marca ? QByteArrayView(bytes).sliced(kMarca.size()) : QByteArrayView(bytes);
    QStringDecoder utf8 = DecodificadorUtf8();
    QString entero = utf8.decode(texto);
    if (!utf8.hasError())
        return entero;
    entero = QString(); // its room is given back before the text is decoded again
    return DecodificarPorLineas(texto);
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
