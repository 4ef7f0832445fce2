#include "shell/Hoja.h"

#include "platform/EventosVB.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

const QString Hoja::kFormatoArrastre = QStringLiteral("application/x-planzor-control");

namespace {

// The spots of a repaint, those near one another taken as one: each spot costs
// a pass over the items and its own copy to the screen, which outweigh the few
// pixels between close ones. Taken as rectangles: a region would merge its bands
// again at each one added.
QRegion Agrupada(std::vector<QRect> grupos) {
    // The merging weighs every pair again after each merge: past this many
    // spots, a large change, their bounding box is asked for instead.
    constexpr size_t kAgrupables = 64;
    if (grupos.size() > kAgrupables) {
        QRect todo;
        for (const QRect& g : grupos)
            todo |= g;
        return todo;
    }
    constexpr int kCerca = 64; // pixels
    for (bool juntadas = true; juntadas;) {
        juntadas = false;
        for (size_t i = 0; i < grupos.size() && !juntadas; ++i)
            for (size_t j = i + 1; j < grupos.size(); ++j)
                if (grupos[i].adjusted(-kCerca, -kCerca, kCerca, kCerca).intersects(grupos[j])) {
                    grupos[i] |= grupos[j];
                    grupos.erase(grupos.begin() + std::ptrdiff_t(j));
                    juntadas = true;
                    break;
                }
    }
    // Kept apart by the merging, but a region's own rectangles come in bands:
    // Qt builds them.
    QRegion agrupada;
    for (const QRect& g : grupos)
        agrupada += g;
    return agrupada;
}

bool DelPrograma(const QDropEvent* e) {
    return e->mimeData() && e->mimeData()->hasFormat(Hoja::kFormatoArrastre);
}

} // namespace

Hoja::Hoja(Dibujo& d, QWidget* padre) : QWidget(padre), d_(d) {
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
    setAcceptDrops(true);
    setBackgroundRole(QPalette::Base);
    // The sheet fills its own ground, except where the grid's tile lays it down
    // with the lines: one full fill less on every scroll and zoom step.
    setAttribute(Qt::WA_OpaquePaintEvent);
    cuadricula_.FijarFondo(palette().color(QPalette::Base));
    // Every change of the running event is gathered; the sheet repaints once,
    // where they were and where they are.
    d_.AvisoHoja.Conectar([this] {
        QMetaObject::invokeMethod(
            this, [this] { ProtegerEvento([this] { RepintarCambios(); }); }, Qt::QueuedConnection);
    });
}

void Hoja::RepintarCambios() {
    const Avisador::Cambios cambios = d_.AvisoHoja.Atender();
    if (cambios.Todo) {
        update();
        return;
    }
    std::vector<QRect> sitios;
    sitios.reserve(cambios.Zonas.size());
    for (const QRectF& z : cambios.Zonas) {
        if (!std::isfinite(z.left()) || !std::isfinite(z.top()) || !std::isfinite(z.right()) ||
            !std::isfinite(z.bottom())) {
            update();
            return;
        }
        // A cosmetic pen's pixel and the rounding of the ends on either side.
        const auto px = [](double twips, bool alto) {
            const double p = (alto ? std::ceil(twips / kTwipsPorPixel) + kMargenCambio
                                   : std::floor(twips / kTwipsPorPixel) - kMargenCambio);
            return int(std::clamp(p, -1e9, 1e9));
        };
        const QRect sitio = QRect(QPoint(px(z.left(), false), px(z.top(), false)),
                                  QPoint(px(z.right(), true), px(z.bottom(), true))) &
                            rect();
        if (!sitio.isEmpty())
            sitios.push_back(sitio);
    }
    if (!sitios.empty())
        update(Agrupada(std::move(sitios)));
}

void Hoja::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        cuadricula_.FijarFondo(palette().color(QPalette::Base));
}

void Hoja::paintEvent(QPaintEvent* e) {
    QPainter g(this);
    ProtegerEvento([&] {
        // A few separate spots each on their own: the items between them stay untouched.
        const QRegion region =
            e->region().rectCount() > kZonasSueltas ? QRegion(e->rect()) : e->region();
        const QRect opaca = cuadricula_.Opaca(g, d_.Picture1.Leer().Imagen);
        const QBrush fondo = palette().brush(QPalette::Base);
        const ColoresHoja colores{fondo.color(), palette().color(QPalette::Text)};
        for (const QRect& r : region) {
            for (const QRect& suelo : QRegion(r) - (r & opaca))
                g.fillRect(suelo, fondo);
            g.save();
            g.setClipRect(r);
            PintarHoja(g, d_,
                       QRectF(Twips(r.x()), Twips(r.y()), Twips(r.width()), Twips(r.height())),
                       colores, &cuadricula_);
            g.restore();
        }
        // Above them all, each element once however many spots it meets.
        if (PintarElementos) {
            g.setClipRegion(region);
            PintarElementos(g, region);
        }
    });
}

Hoja::Destino Hoja::DestinoEn(float X, float Y) const {
    return Destino{AsaEn(d_, X, Y)};
}

bool Hoja::Enviar(const Destino& a, EventoRaton evento, int Button, int Shift, float X, float Y) {
    if (!a.asa) {
        switch (evento) {
        case EventoRaton::MouseDown:
            emit MouseDown(Button, Shift, X, Y);
            break;
        case EventoRaton::MouseMove:
            emit MouseMove(Button, Shift, X, Y);
            break;
        case EventoRaton::MouseUp:
            emit MouseUp(Button, Shift, X, Y);
            break;
        case EventoRaton::DblClick:
            emit DblClick();
            break;
        }
        return true;
    }
    const Asa* asa = BuscarAsa(d_, *a.asa);
    if (!asa)
        return false;
    emit EventoAsa(evento, *a.asa, Button, Shift, X - asa->Left, Y - asa->Top);
    return true;
}

// A platform drag begun by a press takes the release for itself, so the sheet
// never sees it: with no button held any more, the press's capture is over.
void Hoja::SoltarCapturaSinBotones(Qt::MouseButtons otrosBotones) {
    if (otrosBotones == Qt::NoButton)
        captura_.reset();
}

void Hoja::ArrastrarAlMover(std::function<void()> arrastre) {
    arrastrePendiente_ = std::move(arrastre);
}

// A pending drag begins once the pointer has gone the drag distance with a button
// held; short of it the move is the drag's, and reaches no one. True when the
// move was taken so.
bool Hoja::MovimientoDeArrastre(QMouseEvent* e) {
    if (!arrastrePendiente_)
        return false;
    if (e->buttons() == Qt::NoButton) {
        arrastrePendiente_ = nullptr;
        return false;
    }
    if ((e->position().toPoint() - puntoPulsado_).manhattanLength() <
        QApplication::startDragDistance())
        return true;
    const std::function<void()> arrastre = std::move(arrastrePendiente_);
    arrastrePendiente_ = nullptr;
    arrastre();
    return true;
}

bool Hoja::Reenviar(QMouseEvent* e) {
    const bool pulsacion =
        e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    // A platform drag begun by the press takes its release: with no other button
    // held, the press's forwarding is over.
    if (e->type() != QEvent::MouseButtonRelease &&
        (pulsacion ? e->buttons() & ~e->button() : e->buttons()) == Qt::NoButton)
        reenvio_.clear();
    QPointer<QWidget> destino = reenvio_.data();
    if (!destino) {
        // A handle's press keeps the pointer, and a press begun on the sheet stays
        // the sheet's while a button is held.
        if (captura_ || !ControlEn || (!pulsacion && e->buttons() != Qt::NoButton) ||
            e->type() == QEvent::MouseButtonRelease)
            return false;
        destino = ControlEn(e->position().toPoint());
        if (!destino)
            return false;
        // As Qt does for a press on a control: the focus first.
        if (pulsacion && (destino->focusPolicy() & Qt::ClickFocus) && !destino->hasFocus())
            destino->setFocus(Qt::MouseFocusReason);
        if (!destino)
            return true; // its focus procedure took it away
    }
    if (pulsacion)
        reenvio_ = destino;
    QMouseEvent copia(e->type(), destino->mapFrom(this, e->position()), e->scenePosition(),
                      e->globalPosition(), e->button(), e->buttons(), e->modifiers(),
                      e->pointingDevice());
    QCoreApplication::sendEvent(destino, &copia);
    if (e->buttons() == Qt::NoButton)
        reenvio_.clear();
    return true;
}

void Hoja::mousePressEvent(QMouseEvent* e) {
    if (Reenviar(e))
        return;
    const float X = Twips(e->position().x());
    const float Y = Twips(e->position().y());
    arrastrePendiente_ = nullptr;
    puntoPulsado_ = e->position().toPoint();
    SoltarCapturaSinBotones(e->buttons() & ~e->button());
    if (!captura_) {
        captura_ = DestinoEn(X, Y);
        if (!captura_->asa)
            setFocus(Qt::MouseFocusReason); // a handle, like a label, takes no focus
    }
    const Destino destino = *captura_;
    if (!Enviar(destino, EventoRaton::MouseDown, BotonVB(e->button()), ShiftVB(e->modifiers()), X,
                Y))
        captura_.reset();
}

void Hoja::mouseMoveEvent(QMouseEvent* e) {
    if (MovimientoDeArrastre(e) || Reenviar(e))
        return;
    const float X = Twips(e->position().x());
    const float Y = Twips(e->position().y());
    SoltarCapturaSinBotones(e->buttons());
    const Destino destino = captura_ ? *captura_ : DestinoEn(X, Y);
    if (!Enviar(destino, EventoRaton::MouseMove, BotonVB(e->buttons()), ShiftVB(e->modifiers()), X,
                Y))
        captura_.reset();
}

void Hoja::mouseReleaseEvent(QMouseEvent* e) {
    if (Reenviar(e))
        return;
    arrastrePendiente_ = nullptr; // released within the drag distance: a click
    const float X = Twips(e->position().x());
    const float Y = Twips(e->position().y());
    const Destino destino = captura_ ? *captura_ : DestinoEn(X, Y);
    if (e->buttons() == Qt::NoButton)
        captura_.reset();
    Enviar(destino, EventoRaton::MouseUp, BotonVB(e->button()), ShiftVB(e->modifiers()), X, Y);
}

void Hoja::mouseDoubleClickEvent(QMouseEvent* e) {
    if (Reenviar(e))
        return;
    arrastrePendiente_ = nullptr;
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    const float X = Twips(e->position().x());
    const float Y = Twips(e->position().y());
    if (!captura_)
        captura_ = DestinoEn(X, Y);
    const Destino destino = *captura_;
    if (!Enviar(destino, EventoRaton::DblClick, 0, 0, 0, 0))
        captura_.reset();
}

void Hoja::dragEnterEvent(QDragEnterEvent* e) {
    if (DelPrograma(e))
        e->acceptProposedAction();
}

void Hoja::dragMoveEvent(QDragMoveEvent* e) {
    if (DelPrograma(e))
        e->acceptProposedAction();
}

void Hoja::dropEvent(QDropEvent* e) {
    if (!DelPrograma(e))
        return;
    const QPoint p = e->position().toPoint();
    const float X = Twips(e->position().x());
    const float Y = Twips(e->position().y());
    // Only the bare sheet takes a drop: not a symbol, a text or a handle on it.
    if (childAt(p) || (ElementoEn && ElementoEn(p)) || AsaEn(d_, X, Y))
        return;
    e->acceptProposedAction();
    emit DragDrop(e->source(), X, Y);
}

// Tab from a symbol or a text goes to the next one, which may have no control yet.
bool Hoja::focusNextPrevChild(bool next) {
    if (ControlVecino) {
        if (QWidget* w = ControlVecino(QApplication::focusWidget(), next)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}
