// Fuzz target for telling a file's encoding. The file is the encoding most of
// its runs of bytes beyond ASCII are valid in: UTF-8 where more runs are UTF-8
// than not, or as many behind a mark; Windows-1252 otherwise. Bytes taken for
// Windows-1252 read and write back as they were, but for a mark in front of
// them, which is left out. Bytes taken for UTF-8 read each run that is not
// UTF-8 in Windows-1252, write back as they were where they are UTF-8 whole, and
// what is written reads back as the same text in the same encoding.
#include "Comprobar.h"
#include "platform/Ansi.h"
#include "platform/Codificacion.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool Ascii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b >= 0; });
}

bool Alto(char b) {
    return b < 0;
}

QString Utf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

// The runs of bytes beyond ASCII that are UTF-8 and that are not, and the text
// read with each run that is not in Windows-1252.
struct Tramos {
    qsizetype utf8 = 0, otros = 0;
    QString texto;
};

Tramos Leer(QByteArrayView bytes) {
    Tramos t;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype fin = i;
        const bool alto = Alto(bytes[i]);
        while (fin < bytes.size() && Alto(bytes[fin]) == alto)
            ++fin;
        const QByteArrayView tramo = bytes.sliced(i, fin - i);
        if (!alto) {
            t.texto += QString::fromLatin1(tramo);
        } else if (tramo.isValidUtf8()) {
            ++t.utf8;
            t.texto += Utf8(tramo);
        } else {
            ++t.otros;
            t.texto += DesdeAnsi(tramo.toByteArray());
        }
        i = fin;
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const Codificacion c = CodificacionDe(bytes);
    const QString texto = Decodificar(bytes, c);
    const QByteArray escrito = MarcaDe(c).toByteArray() + Codificar(texto, c);

    const QByteArrayView marca("\xEF\xBB\xBF");
    const bool conMarca = bytes.startsWith(marca);
    const QByteArray resto = conMarca ? bytes.sliced(marca.size()) : bytes;
    const Tramos tramos = Leer(resto);
    const bool utf8 = conMarca ? tramos.utf8 >= tramos.otros : tramos.utf8 > tramos.otros;
    COMPROBAR(c == (!utf8      ? Codificacion::Ansi
                    : conMarca ? Codificacion::Utf8ConMarca
                               : Codificacion::Utf8),
              texto);
    if (c != Codificacion::Ansi) {
        COMPROBAR(texto == tramos.texto, texto);
        if (resto.isValidUtf8())
            COMPROBAR(escrito == bytes, texto);
        COMPROBAR(CodificacionDe(escrito) == c, texto);
        COMPROBAR(Decodificar(escrito, c) == texto, texto);
        return 0;
    }
    COMPROBAR(texto == DesdeAnsi(resto), texto);
    COMPROBAR(escrito == resto, texto);
    COMPROBAR(!resto.isValidUtf8() || (Ascii(resto) && !conMarca), Utf8(resto));
    return 0;
}
