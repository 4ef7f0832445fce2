// Fuzz target for telling a file's encoding: any bytes read and write back as
// they were, but for a mark in front of Windows-1252, which is left out; and
// bytes are taken for Windows-1252 only where they hold more than ASCII and are
// no UTF-8.
#include "Comprobar.h"
#include "platform/Codificacion.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const Codificacion c = CodificacionDe(bytes);
    const QString texto = Decodificar(bytes, c);
    const QByteArray escrito = MarcaDe(c).toByteArray() + Codificar(texto, c);

    const QByteArrayView marca("\xEF\xBB\xBF");
    const QByteArrayView resto = bytes.startsWith(marca)
                                     ? QByteArrayView(bytes).sliced(marca.size())
                                     : QByteArrayView(bytes);
    if (c != Codificacion::Ansi) {
        COMPROBAR(escrito == bytes, texto);
        return 0;
    }
    COMPROBAR(escrito == resto, texto);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    const QString comoUtf8 = utf8.decode(resto);
    const bool ascii = std::all_of(resto.begin(), resto.end(), [](char b) { return b >= 0; });
    COMPROBAR(utf8.hasError() || (ascii && !bytes.startsWith(marca)), comoUtf8);
    return 0;
}
