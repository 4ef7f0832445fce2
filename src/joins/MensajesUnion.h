// The joins' message boxes, shown with the sheet's default pointer.
#pragma once

#include "drawing/Dibujo.h"

#include <QString>

// A message box through the platform's services, with the sheet's default pointer
// while it is up and its custom pointer again after it; returns the button's number.
int MensajeUnion(Dibujo& d, const QString& texto, int estilo, const QString& titulo);
// An "Aviso" box with the OK button and the information icon.
void AvisoUnion(Dibujo& d, const QString& texto);

// Texts of the joins' messages.
namespace TextoUnion {
inline const QString Aviso = QStringLiteral("Aviso");
inline const QString EsquinaParalelas =
    QStringLiteral("Las líneas señaladas son paralelas y no pueden formar una esquina");
inline const QString UnionParalelas = QStringLiteral(
    "Las líneas señaladas son paralelas y no pueden formar una unión en 'X' o en 'T'");
inline const QString OfertaEsquina =
    QStringLiteral("El encuentro de las paredes seleccionadas no es una unión en 'X' ni una "
                   "unión en 'T'. ¿Desea realizar una unión en esquina?");
inline const QString EsquinaAnguloFuera =
    QStringLiteral("Las paredes con un ángulo fuera de -90 a 90 grados no pueden formar una "
                   "esquina");
inline const QString UnionAnguloFuera =
    QStringLiteral("Las paredes con un ángulo fuera de -90 a 90 grados no pueden formar una "
                   "unión en 'X' o en 'T'");
inline const QString EsquinaSinEncuentro =
    QStringLiteral("Las paredes señaladas no se encuentran en una esquina");
inline const QString UnionAngulos = QStringLiteral(
    "Las paredes señaladas no pueden formar una unión en 'X' o en 'T' con estos ángulos");
inline const QString UnionPosicion =
    QStringLiteral("Las paredes señaladas no pueden formar una unión en 'X' o en 'T' en la "
                   "posición en que están");
inline const QString UnionSinParedes =
    QStringLiteral("No quedan paredes libres en el dibujo para realizar la unión en 'X' o en 'T'");
inline const QString UnionSinGrupos = QStringLiteral(
    "No quedan números de grupo libres para agrupar las paredes de la unión en 'X' o en 'T'");
} // namespace TextoUnion
