// Fuzz target for telling a file's encoding: bytes taken for Windows-1252 read
// and write back as they were, but for a mark in front of them, which is left
// out, and they are so taken only where no line beyond ASCII is UTF-8. Bytes
// taken for UTF-8 write back as they were where they are UTF-8 whole; where
// some lines are not, those are written in UTF-8 too, and what is written reads
// back as the same text in the same encoding.
#include "Comprobar.h"
#include "platform/Codificacion.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool Ascii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b >= 0; });
}

// Whether a line holds more than ASCII and is UTF-8: CR and LF end lines alike.
bool AlgunaLineaUtf8(const QByteArray& bytes) {
    for (const QByteArray& tramo : bytes.split('\n'))
        for (const QByteArray& linea : tramo.split('\r'))
            if (!Ascii(linea) && QByteArrayView(linea).isValidUtf8())
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const Codificacion c = CodificacionDe(bytes);
    const QString texto = Decodificar(bytes, c);
    const QByteArray escrito = MarcaDe(c).toByteArray() + Codificar(texto, c);

    const QByteArrayView marca("\xEF\xBB\xBF");
    const QByteArray resto = bytes.startsWith(marca) ? bytes.sliced(marca.size()) : bytes;
    if (c != Codificacion::Ansi) {
        if (resto.isValidUtf8())
            COMPROBAR(escrito == bytes, texto);
        COMPROBAR(CodificacionDe(escrito) == c, texto);
        COMPROBAR(Decodificar(escrito, c) == texto, texto);
        return 0;
    }
    COMPROBAR(escrito == resto, texto);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    const QString comoUtf8 = utf8.decode(resto);
    COMPROBAR(utf8.hasError() || (Ascii(resto) && !bytes.startsWith(marca)), comoUtf8);
    COMPROBAR(!AlgunaLineaUtf8(resto), texto);
    return 0;
}
