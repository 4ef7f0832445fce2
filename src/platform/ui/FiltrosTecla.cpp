#include "platform/ui/FiltrosTecla.h"

#include "platform/Ansi.h"
#include "platform/LimiteEventos.h"
#include "platform/Servicios.h"
#include "platform/ui/MenuCaja.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int16_t kRetroceso = 8;

bool EsDigito(int16_t codigo) {
    return codigo >= '0' && codigo <= '9';
}

// The code page's code of a typed character; one it lacks comes as '?'.
int16_t Codigo(QChar c) {
    return int16_t(static_cast<unsigned char>(HaciaAnsi(QString(c)).at(0)));
}

// Focus moves and the dialog's cancel button never reach a box. Enter does, as
// the dialogs have no default button: the filter refuses it.
bool SinFiltro(const QKeyEvent& tecla) {
    switch (tecla.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return true;
    default:
        return tecla.text().isEmpty();
    }
}

} // namespace

int16_t FiltrarTeclaEntero(int16_t TeclaPulsada) {
    if (TeclaPulsada == kRetroceso)
        return TeclaPulsada;
    return EsDigito(TeclaPulsada) ? TeclaPulsada : 0;
}

int16_t FiltrarTeclaDecimal(int16_t TeclaPulsada) {
    if (TeclaPulsada != kRetroceso && TeclaPulsada != '.' && TeclaPulsada != ',' &&
        !EsDigito(TeclaPulsada))
        TeclaPulsada = 0;
    if (TeclaPulsada == '.')
        TeclaPulsada = ',';
    return TeclaPulsada;
}

FiltroTecla::FiltroTecla(ClaseFiltro clase, QObject* caja) : QObject(caja), clase_(clase) {
    caja->installEventFilter(this);
    if (auto* w = qobject_cast<QWidget*>(caja)) {
        w->setAcceptDrops(false);
        w->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

// Text that would go in whole (a paste, an input method's composition) is typed
// into the box character by character, so each passes the filter.
void FiltroTecla::Teclear(QObject* caja, const QString& texto) {
    for (QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(caja, &tecla);
    }
}

// The box's own menu, its "Pegar" typing the clipboard through the filter.
void FiltroTecla::MenuContextual(QLineEdit* caja, const QPoint& donde) {
    MenuConPegar(caja, [caja] {
        Teclear(caja, QGuiApplication::clipboard()->text());
    })->popup(donde);
}

// The ways in that are not key presses: an input method's text, a drop, the
// context menu's paste, the paste keys without a character and the middle button.
bool FiltroTecla::OtraEntrada(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::InputMethod:
        Teclear(objeto, static_cast<QInputMethodEvent*>(evento)->commitString());
        return true; // a composition under way shows nothing until committed
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        evento->ignore();
        return true;
    case QEvent::ContextMenu:
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
            MenuContextual(caja, static_cast<QContextMenuEvent*>(evento)->globalPos());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton)
            return false;
        if (QGuiApplication::clipboard()->supportsSelection())
            Teclear(objeto, QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->text().isEmpty() || !tecla->matches(QKeySequence::Paste))
            return false;
        Teclear(objeto, QGuiApplication::clipboard()->text());
        return true;
    }
    default:
        return false;
    }
}

bool FiltroTecla::eventFilter(QObject* objeto, QEvent* evento) {
    bool hecha = true; // a key whose filtering failed is not typed
    ProtegerEvento([&] { hecha = Filtrar(objeto, evento); });
    return hecha;
}

bool FiltroTecla::Filtrar(QObject* objeto, QEvent* evento) {
    if (OtraEntrada(objeto, evento))
        return true;
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (SinFiltro(*tecla))
        return false;

    const QString escrito = tecla->text();
    QString queda;
    bool rechazada = false;
    for (QChar c : escrito) {
        const int16_t TeclaPulsada = clase_ == ClaseFiltro::Entero ? FiltrarTeclaEntero(Codigo(c))
                                                                   : FiltrarTeclaDecimal(Codigo(c));
        if (TeclaPulsada == 0)
            rechazada = true;
        else
            queda += DesdeAnsi(QByteArray(1, char(TeclaPulsada)));
    }
    if (rechazada)
        servicios().Pitido();
    if (queda == escrito)
        return false;
    if (!queda.isEmpty()) {
        // What the filter left is typed in place of the key; it passes the filter
        // again unchanged.
        const Qt::Key clave =
            queda.size() == 1 ? Qt::Key(queda.at(0).toUpper().unicode()) : Qt::Key_unknown;
        QKeyEvent sustituta(QEvent::KeyPress, clave, tecla->modifiers(), queda,
                            tecla->isAutoRepeat(), ushort(tecla->count()));
        QCoreApplication::sendEvent(objeto, &sustituta);
    }
    return true;
}
