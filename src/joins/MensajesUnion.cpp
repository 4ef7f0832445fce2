#include "joins/MensajesUnion.h"

#include "platform/Servicios.h"

namespace {
PunteroHoja& puntero() {
    static PunteroHoja instalado;
    return instalado;
}
} // namespace

void InstalarPunteroHoja(PunteroHoja nuevo) {
    puntero() = std::move(nuevo);
}

int MensajeUnion(const QString& texto, int estilo, const QString& titulo) {
    if (puntero().Predeterminado)
        puntero().Predeterminado();
    const int respuesta = servicios().MsgBox(texto, estilo, titulo);
    if (puntero().Personalizado)
        puntero().Personalizado();
    return respuesta;
}

void AvisoUnion(const QString& texto) {
    MensajeUnion(texto, vbOKOnly + vbInformation, TextoUnion::Aviso);
}
