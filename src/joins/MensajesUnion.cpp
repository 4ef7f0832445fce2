#include "joins/MensajesUnion.h"

#include "platform/Servicios.h"

int MensajeUnion(Dibujo& d, const QString& texto, int estilo, const QString& titulo) {
    // The window follows the sheet's pointer while the box's own event loop runs.
    d.Picture1().MousePointer = kPunteroPredeterminado;
    const int respuesta = servicios().MsgBox(texto, estilo, titulo);
    d.Picture1().MousePointer = kPunteroPropio;
    return respuesta;
}

void AvisoUnion(Dibujo& d, const QString& texto) {
    MensajeUnion(d, texto, vbOKOnly + vbInformation, TextoUnion::Aviso);
}
