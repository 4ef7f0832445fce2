#include "platform/ui/FiltroCodificacion.h"

#include "platform/Ansi.h"
#include "platform/Servicios.h"
#include "platform/ui/EntradaFiltrada.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

bool Control(char16_t u) {
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

// The length of what a and b share at their start and at their end, neither cutting
// a pair of surrogates, and together no longer than the shorter.
std::pair<qsizetype, qsizetype> Comunes(QStringView a, QStringView b) {
    const qsizetype corto = std::min(a.size(), b.size());
    qsizetype inicio = 0;
    while (inicio < corto && a[inicio] == b[inicio])
        ++inicio;
    if (inicio > 0 && a[inicio - 1].isHighSurrogate())
        --inicio;
    qsizetype fin = 0;
    while (fin < corto - inicio && a[a.size() - 1 - fin] == b[b.size() - 1 - fin])
        ++fin;
    if (fin > 0 && a[a.size() - fin].isLowSurrogate())
        --fin;
    return {inicio, fin};
}

} // namespace

FiltroCodificacion::FiltroCodificacion(int largoMaximo, const Codificacion& codificacion,
                                       QObject* padre)
    : QValidator(padre), largoMaximo_(largoMaximo), codificacion_(codificacion) {}

void FiltroCodificacion::Tomar(const QString& texto, bool parte) {
    parte_ = parte;
    if (texto.constData() == anterior_.constData() && texto.size() == anterior_.size())
        return; // a text the box already holds: a long one is not scanned again
    anterior_ = texto;
    largoDado_ = std::max(largoDado_, texto.size());
    for (const QChar c : texto)
        if (!Admitido(c))
            propios_.insert(c.unicode());
}

bool FiltroCodificacion::Admitido(QChar c) const {
    return !Control(c.unicode()) && (codificacion_ != Codificacion::Ansi || EnAnsi(c));
}

void FiltroCodificacion::Poner(QLineEdit* caja) {
    caja->setValidator(this);
    new EntradaFiltrada(*this, caja);
}

bool FiltroCodificacion::Pasa(QStringView traido, qsizetype quedan) const {
    if (parte_ || quedan + traido.size() > Largo())
        return false;
    for (const QChar c : traido)
        if (!Admitido(c) && !propios_.contains(c.unicode()))
            return false;
    return true;
}

QValidator::State FiltroCodificacion::validate(QString& texto, int& cursor) const {
    QString limpio = texto;
    int nuevoCursor = cursor;
    bool rechazado = false;
    const bool cambiado = Pesar(limpio, nuevoCursor, rechazado);
    if (rechazado)
        servicios().Pitido();
    if (cambiado) {
        if (limpio == anterior_)
            return Invalid; // the box undoes the change itself, keeping its undo steps
        texto = std::move(limpio);
        cursor = nuevoCursor;
    }
    anterior_ = texto;
    return Acceptable;
}

bool FiltroCodificacion::Pesar(QString& texto, int& cursor, bool& rechazado) const {
    rechazado = false;
    if (parte_) {
        // The rest of the text is not in the box: a change there would cut it.
        if (texto == anterior_)
            return false;
        texto = anterior_;
        rechazado = true;
        return true;
    }
    const auto [inicio, fin] = Comunes(anterior_, texto);
    const qsizetype hasta = texto.size() - fin; // what the change brought is [inicio, hasta)
    QString traido;
    traido.reserve(hasta - inicio);
    int nuevoCursor = cursor;
    for (qsizetype i = inicio; i < hasta; ++i) {
        const QChar c = texto[i];
        if (Admitido(c) || propios_.contains(c.unicode())) {
            traido.append(c);
        } else if (Control(c.unicode())) {
            traido.append(QChar(u' '));
        } else {
            rechazado = true;
            if (i < cursor)
                --nuevoCursor;
        }
    }
    // A text the box was given longer than a user may type keeps its length.
    const qsizetype cabe = Largo() - inicio - fin;
    if (traido.size() > cabe) {
        const qsizetype sobra = traido.size() - std::max<qsizetype>(cabe, 0);
        // What came last gives way, and the cursor stays after what stays.
        if (nuevoCursor >= inicio + traido.size())
            nuevoCursor -= int(sobra);
        else
            nuevoCursor = int(std::min<qsizetype>(nuevoCursor, inicio + traido.size() - sobra));
        traido.truncate(traido.size() - sobra);
        rechazado = true;
    }
    if (!rechazado && QStringView(traido) == QStringView(texto).sliced(inicio, hasta - inicio))
        return false;
    texto = texto.left(inicio) + traido + texto.sliced(hasta);
    cursor = nuevoCursor;
    return true;
}
