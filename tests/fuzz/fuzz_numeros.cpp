// Fuzz target for the program's number text: every finite value it writes to a
// file or a dialog box reads back, and any text read as a number gives a finite
// value or a refusal.
#include "Comprobar.h"
#include "platform/Numeros.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void Doble(double v) {
    if (!std::isfinite(v))
        return;
    const QString texto = TextoNumero(v);
    bool ok = false;
    const double leido = LeerNumero(texto, &ok);
    COMPROBAR(ok && std::isfinite(leido), texto);
    COMPROBAR(TextoNumero(leido) == texto, texto); // 15 digits: the text is stable
    for (const QString& formato : {QStringLiteral("###,##0.00"), QStringLiteral("###,##0")}) {
        const QString caja = FormatearNumero(v, formato);
        double enCaja = 0;
        COMPROBAR(LeerNumeroEspanol(caja, enCaja), caja);
        COMPROBAR(FormatearNumero(enCaja, formato) == caja, caja);
    }
}

void Simple(float v) {
    if (!std::isfinite(v))
        return;
    const QString texto = TextoNumero(v);
    bool ok = false;
    const double leido = LeerNumero(texto, &ok);
    COMPROBAR(ok && static_cast<float>(leido) == v, texto);
}

void Texto(const QString& texto) {
    bool ok = false;
    const double v = LeerNumero(texto, &ok);
    COMPROBAR(std::isfinite(v) && (ok || v == 0), texto);
    double espanol = 0;
    if (LeerNumeroEspanol(texto, espanol))
        COMPROBAR(std::isfinite(espanol), texto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano >= sizeof(double)) {
        double d;
        std::memcpy(&d, datos, sizeof d);
        Doble(d);
    }
    if (tamano >= sizeof(float)) {
        float f;
        std::memcpy(&f, datos, sizeof f);
        Simple(f);
    }
    if (tamano >= sizeof(int32_t)) {
        int32_t i;
        std::memcpy(&i, datos, sizeof i);
        COMPROBAR(LeerNumero(TextoNumero(int(i))) == i, TextoNumero(int(i)));
    }
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    Texto(QString::fromUtf8(bytes));
    Texto(QString::fromLatin1(bytes));
    return 0;
}
