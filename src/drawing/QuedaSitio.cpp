#include "drawing/QuedaSitio.h"

#include "platform/Servicios.h"

#include <limits>

bool QuedaSitio(const Dibujo& d, TipoElemento tipo) {
    if (d.Contadores[int(tipo)] < std::numeric_limits<int16_t>::max())
        return true;
    servicios().MsgBox(QStringLiteral("No se pueden crear más elementos de este tipo."),
                       vbExclamation, QStringLiteral("Aviso"));
    return false;
}
