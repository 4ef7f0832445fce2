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

int MensajeUnion(Dibujo& d, const QString& texto, int estilo, const QString& titulo) {
    d.Picture1().MousePointer = kPunteroPredeterminado;
    if (puntero().Predeterminado)
        puntero().Predeterminado();
    const int respuesta = servicios().MsgBox(texto, estilo, titulo);
    d.Picture1().MousePointer = kPunteroPropio;
    if (puntero().Personalizado)
        puntero().Personalizado();
    return respuesta;
}

void AvisoUnion(Dibujo& d, const QString& texto) {
    MensajeUnion(d, texto, vbOKOnly + vbInformation, TextoUnion::Aviso);
}
