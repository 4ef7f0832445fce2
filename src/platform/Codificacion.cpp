#include "platform/Codificacion.h"

#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace {

const QByteArrayView kMarca("\xEF\xBB\xBF");

constexpr bool Alto(char b) {
    return static_cast<unsigned char>(b) >= 0x80;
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
    while (i < n && !Alto(bytes[i]))
        ++i;
    return i;
}

// Calls `tramo` with each run of bytes beyond ASCII, in file order. No UTF-8
// sequence holds an ASCII byte, so each run is UTF-8 whole or not: the bytes
// one editor typed between two ASCII characters.
template <typename F> void TramosNoAscii(QByteArrayView bytes, F tramo) {
    const qsizetype n = bytes.size();
    for (qsizetype i = NoAsciiDesde(bytes, 0); i < n; i = NoAsciiDesde(bytes, i)) {
        const qsizetype inicio = i;
        while (i < n && Alto(bytes[i]))
            ++i;
        tramo(bytes.sliced(inicio, i - inicio));
    }
}

// How many runs beyond ASCII are UTF-8 as RFC 3629 has it (no long forms, no
// surrogates, nothing beyond U+10FFFF), as Qt tells it, and how many are not.
struct Recuento {
    qsizetype utf8 = 0;
    qsizetype otros = 0;
};

Recuento Contar(QByteArrayView bytes) {
    Recuento r;
    const qsizetype primero = NoAsciiDesde(bytes, 0);
    if (primero == bytes.size())
        return r;
    // Most files are one or the other whole: a file UTF-8 whole needs no count.
    if (bytes.sliced(primero).isValidUtf8()) {
        r.utf8 = 1;
        return r;
    }
    TramosNoAscii(bytes.sliced(primero),
                  [&](QByteArrayView tramo) { ++(tramo.isValidUtf8() ? r.utf8 : r.otros); });
    return r;
}

QStringDecoder DecodificadorUtf8() {
    // Only the file's first mark is no text: the decoder would drop a later one too.
    return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
}

// Each run in UTF-8 where it is UTF-8, in Windows-1252 where it is not,
// written straight into the text: no byte gives more than one character.
QString DecodificarPorTramos(QByteArrayView bytes) {
    QStringDecoder utf8 = DecodificadorUtf8();
    QString texto(utf8.requiredSpace(bytes.size()), Qt::Uninitialized);
    QChar* fin = texto.data();
    qsizetype desde = 0; // the bytes in UTF-8 not yet decoded
    TramosNoAscii(bytes, [&](QByteArrayView tramo) {
        if (tramo.isValidUtf8())
            return;
        const qsizetype inicio = tramo.data() - bytes.data();
        fin = utf8.appendToBuffer(fin, bytes.sliced(desde, inicio - desde));
        fin = EscribirDesdeAnsi(fin, tramo);
        desde = inicio + tramo.size();
    });
    fin = utf8.appendToBuffer(fin, bytes.sliced(desde));
    texto.truncate(fin - texto.constData());
    return texto;
}

} // namespace

Codificacion CodificacionDe(QByteArrayView bytes) {
    const bool marca = bytes.startsWith(kMarca);
    const Recuento r = Contar(marca ? bytes.sliced(kMarca.size()) : bytes);
    // As many of each is Windows-1252, the format's own, but behind a mark.
    if (marca ? r.utf8 < r.otros : r.utf8 <= r.otros)
        return Codificacion::Ansi;
    return marca ? Codificacion::Utf8ConMarca : Codificacion::Utf8;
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
    return DecodificarPorTramos(texto);
}

QString OtraGrafia(QStringView nombre, Codificacion c) {
    if (std::all_of(nombre.begin(), nombre.end(), [](QChar ch) { return ch.unicode() < 0x80; }))
        return QString();
    QString otra;
    if (c == Codificacion::Ansi) {
        otra = DesdeAnsi(nombre.toUtf8());
    } else {
        if (!std::all_of(nombre.begin(), nombre.end(), EnAnsi))
            return QString();
        otra = DecodificarPorTramos(HaciaAnsi(nombre.toString()));
    }
    return otra == nombre ? QString() : otra;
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
