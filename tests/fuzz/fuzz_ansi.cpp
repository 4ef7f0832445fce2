// Fuzz target for the Windows-1252 codec: every byte string reads and writes back
// unchanged, and any text writes as one byte a character, '?' for what the code
// page lacks.
#include "Comprobar.h"
#include "platform/Ansi.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const QString leido = DesdeAnsi(bytes);
    COMPROBAR(leido.size() == bytes.size(), leido);
    COMPROBAR(HaciaAnsi(leido) == bytes, leido);

    // The same bytes as UTF-16 text, lone surrogates included.
    QString texto(qsizetype(tamano / 2), Qt::Uninitialized);
    std::memcpy(texto.data(), datos, (tamano / 2) * 2);
    const QByteArray escrito = HaciaAnsi(texto);
    COMPROBAR(escrito.size() == texto.size(), texto);
    const QString vuelta = DesdeAnsi(escrito);
    for (qsizetype i = 0; i < texto.size(); ++i)
        COMPROBAR(vuelta[i] == texto[i] || escrito[i] == '?', texto);
    return 0;
}
