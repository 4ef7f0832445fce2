#include "platform/ui/FiltroAnsi.h"

#include "platform/Ansi.h"
#include "platform/Servicios.h"

#include <algorithm>

FiltroAnsi::FiltroAnsi(int largoMaximo, QObject* padre)
    : QValidator(padre), largoMaximo_(largoMaximo) {}

QValidator::State FiltroAnsi::validate(QString& texto, int& cursor) const {
    bool rechazado = false;
    QString limpio;
    limpio.reserve(texto.size());
    int nuevoCursor = cursor;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (!EnAnsi(c)) {
            rechazado = true;
            if (i < cursor)
                --nuevoCursor;
            continue;
        }
        const char16_t u = c.unicode();
        limpio.append(u < 0x20 || (u >= 0x7F && u < 0xA0) ? QChar(u' ') : c);
    }
    if (limpio.size() > largoMaximo_) {
        // What came last, just before the cursor, gives way; then the end.
        const qsizetype sobra = limpio.size() - largoMaximo_;
        const qsizetype desde = std::max<qsizetype>(0, nuevoCursor - sobra);
        const qsizetype quitados = std::min<qsizetype>(sobra, nuevoCursor - desde);
        limpio.remove(desde, quitados);
        nuevoCursor = int(desde);
        limpio.truncate(largoMaximo_);
        nuevoCursor = std::min(nuevoCursor, largoMaximo_);
        rechazado = true;
    }
    if (rechazado) {
        texto = limpio;
        cursor = nuevoCursor;
        servicios().Pitido();
    } else if (limpio != texto) {
        texto = limpio;
    }
    return Acceptable;
}
