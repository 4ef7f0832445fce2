#include "platform/ui/EntradaFiltrada.h"

#include "platform/LimiteEventos.h"
#include "platform/Servicios.h"
#include "platform/ui/FiltroCodificacion.h"
#include "platform/ui/MenuCaja.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Whether the box types the key's text: the rule of Qt's text boxes.
bool Escribe(const QKeyEvent& tecla) {
    const QString texto = tecla.text();
    if (texto.isEmpty())
        return false;
    const QChar c = texto.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers m = tecla.modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && texto.size() > 1 && texto[1].isLowSurrogate());
}

// Where a change in caja begins and ends: its selection, or its cursor.
std::pair<int, int> Elegido(const QLineEdit& caja) {
    if (caja.hasSelectedText())
        return {caja.selectionStart(), caja.selectionEnd()};
    return {caja.cursorPosition(), caja.cursorPosition()};
}

} // namespace

EntradaFiltrada::EntradaFiltrada(const FiltroCodificacion& filtro, QLineEdit* caja)
    : QObject(caja), filtro_(filtro), caja_(caja) {
    caja->installEventFilter(this);
}

bool EntradaFiltrada::eventFilter(QObject*, QEvent* evento) {
    bool hecha = true; // what failed to come in stays out
    ProtegerEvento([&] { hecha = Filtrar(evento); });
    return hecha;
}

bool EntradaFiltrada::Filtrar(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::InputMethod:
        return Componer(static_cast<QInputMethodEvent*>(evento));
    case QEvent::KeyPress:
        return !componiendo_ && Tecla(static_cast<QKeyEvent*>(evento));
    case QEvent::Drop:
        return !componiendo_ && Soltar(static_cast<QDropEvent*>(evento));
    case QEvent::MouseButtonRelease:
        // On X11 the middle button pastes the selection at the cursor its press
        // put, the box's own selection dropped.
        if (componiendo_ || static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() || caja_->isReadOnly())
            return false;
        caja_->deselect();
        return Pegar(QClipboard::Selection);
    case QEvent::ContextMenu:
        if (componiendo_)
            return false; // the box shows no menu while an input method composes
        MenuConPegar(caja_, [this] {
            ProtegerEvento([this] {
                if (!Pegar(QClipboard::Clipboard))
                    caja_->paste();
            });
        })->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    default:
        return false;
    }
}

bool EntradaFiltrada::Tecla(QKeyEvent* tecla) {
    if (caja_->isReadOnly())
        return false;
    if (tecla->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert, a paste key of X11's alone, pastes the selection.
        const bool seleccion = tecla->key() == Qt::Key_Insert &&
                               tecla->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!Pegar(seleccion ? QClipboard::Selection : QClipboard::Clipboard))
            return false;
        tecla->accept();
        return true;
    }
    if (!Escribe(*tecla))
        return false;
    const QString antes = caja_->text();
    const auto [desde, hasta] = Elegido(*caja_);
    const std::optional<QString> parte =
        Parte(QStringView(antes).first(desde), tecla->text(), QStringView(antes).sliced(hasta));
    if (!parte)
        return false;
    // Typed as the key would type it; refused whole, it leaves the selection it
    // would have replaced.
    if (!parte->isEmpty())
        caja_->insert(*parte);
    tecla->accept();
    return true;
}

bool EntradaFiltrada::Pegar(QClipboard::Mode modo) {
    if (caja_->isReadOnly())
        return false;
    const QString texto = QGuiApplication::clipboard()->text(modo);
    const QString antes = caja_->text();
    const auto [desde, hasta] = Elegido(*caja_);
    const std::optional<QString> parte =
        Parte(QStringView(antes).first(desde), texto, QStringView(antes).sliced(hasta));
    if (!parte)
        return false;
    // Refused whole, it leaves the selection it would have replaced.
    if (parte->isEmpty())
        return true;
    Separar();
    caja_->insert(*parte);
    Separar();
    return true;
}

bool EntradaFiltrada::Soltar(QDropEvent* suelta) {
    const QString texto = suelta->mimeData()->text();
    // The box's own text, dragged within it, the box moves itself.
    if (texto.isNull() || caja_->isReadOnly() || suelta->source() == caja_)
        return false;
    // The box drops the text where the pointer is, its selection dropped.
    const int donde = caja_->cursorPositionAt(suelta->position().toPoint());
    const QString antes = caja_->text();
    const std::optional<QString> parte =
        Parte(QStringView(antes).first(donde), texto, QStringView(antes).sliced(donde));
    if (!parte)
        return false;
    caja_->setCursorPosition(donde);
    suelta->acceptProposedAction();
    caja_->insert(*parte);
    // As after the box's own drop, the caret the drag showed goes.
    QDragLeaveEvent fuera;
    QCoreApplication::sendEvent(caja_, &fuera);
    return true;
}

bool EntradaFiltrada::Componer(QInputMethodEvent* metodo) {
    componiendo_ = !metodo->preeditString().isEmpty();
    const QString texto = metodo->commitString();
    if (texto.isEmpty() || caja_->isReadOnly())
        return false;
    // The box takes its selection out, then puts the text in place of the stretch
    // the event replaces, which is counted from the cursor.
    QString resto = caja_->text();
    int cursor = caja_->cursorPosition();
    if (caja_->hasSelectedText()) {
        cursor = caja_->selectionStart();
        resto.remove(cursor, caja_->selectionLength());
    }
    const int desde = std::max(0, cursor + metodo->replacementStart());
    if (desde > resto.size())
        return false;
    const int hasta = desde + metodo->replacementLength() <= resto.size()
                          ? desde + metodo->replacementLength()
                          : desde;
    const std::optional<QString> parte =
        Parte(QStringView(resto).first(desde), texto, QStringView(resto).sliced(hasta));
    if (!parte)
        return false;
    QInputMethodEvent cortado(metodo->preeditString(), metodo->attributes());
    // Refused whole, it leaves what it would have replaced.
    if (!parte->isEmpty())
        cortado.setCommitString(*parte, metodo->replacementStart(), metodo->replacementLength());
    QCoreApplication::sendEvent(caja_, &cortado);
    metodo->accept();
    return true;
}

std::optional<QString> EntradaFiltrada::Parte(QStringView delante, const QString& texto,
                                              QStringView detras) const {
    bool rechazado = false;
    const qsizetype quedan = delante.size() + detras.size();
    if (filtro_.Pasa(texto, quedan))
        return std::nullopt;
    QString despues;
    despues.reserve(quedan + texto.size());
    despues.append(delante).append(texto).append(detras);
    int cursor = int(delante.size() + texto.size());
    if (!filtro_.Pesar(despues, cursor, rechazado) || despues == caja_->text())
        return std::nullopt; // whole, or refused whole: the box's own undo handles that
    if (despues.size() < quedan || !despues.startsWith(delante) || !despues.endsWith(detras))
        return std::nullopt;
    if (rechazado)
        servicios().Pitido();
    return despues.sliced(delante.size(), despues.size() - quedan);
}

void EntradaFiltrada::Separar() {
    // Taking a selection out begins a step of its own.
    if (caja_->hasSelectedText())
        return;
    // In an empty box, clearing it only ends the step; elsewhere a move of the
    // cursor does, as it does between two stretches of typing.
    if (caja_->text().isEmpty()) {
        caja_->clear();
        return;
    }
    const int cursor = caja_->cursorPosition();
    caja_->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    caja_->setCursorPosition(cursor);
}
