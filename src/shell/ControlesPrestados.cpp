#include "shell/ControlesPrestados.h"

#include "furniture/ui/ControlMueble.h"
#include "platform/LimiteEventos.h"
#include "sheet/EntornoElementos.h"
#include "shell/ControlTextoLibre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

ControlesPrestados::ControlesPrestados(Dibujo& d, ElementosPintados& pintados, Archivar archivar,
                                       Crear crear, QObject* receptor)
    : d_(d), pintados_(pintados), archivar_(std::move(archivar)), crear_(std::move(crear)),
      receptor_(receptor) {}

QWidget* ControlesPrestados::De(TipoElemento tipo, int16_t n) const {
    const auto i = controles_.find({tipo, n});
    return i == controles_.end() ? nullptr : i->second;
}

QWidget* ControlesPrestados::En(QPoint p) {
    // A control made under a still pointer never saw it enter, so it will not
    // see it leave: the sheet's own move is the sign.
    punteroEn_ = p;
    for (Entrada* c : pintados_.ConControl())
        if (!pintados_.Toma(*c, p))
            Liberar(c->tipo, c->n, true);
    Entrada* e = pintados_.EnPunto(p);
    return e ? Materializar(e->tipo, e->n) : nullptr;
}

QWidget* ControlesPrestados::Vecino(QWidget* actual, bool siguiente) {
    for (const Entrada* c : pintados_.ConControl())
        if (c->control == actual) {
            const Entrada* vecina = pintados_.Vecina(*c, siguiente);
            return vecina ? Materializar(vecina->tipo, vecina->n) : nullptr;
        }
    return nullptr;
}

QWidget* ControlesPrestados::Materializar(TipoElemento tipo, int16_t n) {
    if (QWidget* w = De(tipo, n))
        return w;
    Entrada* e = pintados_.Buscar(tipo, n);
    if (!e)
        e = archivar_(tipo, n);
    if (!e)
        return nullptr;
    QWidget* w = crear_(tipo, n);
    controles_[{tipo, n}] = w;
    // In its place among the other controls: under the first one in front of it.
    for (const Entrada* c : pintados_.ConControl())
        if (c->z > e->z) {
            w->stackUnder(c->control);
            break;
        }
    pintados_.FijarControl(*e, w);
    w->installEventFilter(this);
    Ordenar(*e);
    return w;
}

bool ControlesPrestados::SobreUnControl(const Entrada& e) const {
    for (const Entrada* c : pintados_.ConControl())
        if (c->z < e.z && c->caja.intersects(e.caja))
            return true;
    return false;
}

void ControlesPrestados::Ordenar(Entrada& e) {
    if (!e.control) {
        if (SobreUnControl(e))
            Materializar(e.tipo, e.n);
        return;
    }
    for (Entrada* o : pintados_.EnZona(e.caja))
        if (o->z > e.z && !o->control)
            Materializar(o->tipo, o->n);
}

void ControlesPrestados::Liberar(TipoElemento tipo, int16_t n, bool punteroFuera) {
    QWidget* w = De(tipo, n);
    Entrada* e = pintados_.Buscar(tipo, n);
    // The focus widget of an inactive window gets the focus back when the window
    // comes back: it keeps its control as if it had the focus.
    if (!w || !e || w->window()->focusWidget() == w || (!punteroFuera && w->underMouse()) ||
        fijados_.count({tipo, n}) || QGuiApplication::mouseButtons() != Qt::NoButton ||
        w == arrastre_.data() || d_.ObjetoMovido == dynamic_cast<ControlMovible*>(w))
        return;
    if (SobreUnControl(*e))
        return; // painted, it would show through the control behind it
    pintados_.FijarControl(*e, nullptr);
    Retirar(tipo, n, w);
    // Those in front of it that came out for it go back too.
    for (Entrada* o : pintados_.EnZona(e->caja))
        if (o->z > e->z && o->control)
            Liberar(o->tipo, o->n, punteroFuera && !pintados_.Toma(*o, punteroEn_));
}

QWidget* ControlesPrestados::TomarArrastre() {
    QWidget* w = arrastre_.data();
    arrastre_.clear();
    return w;
}

void ControlesPrestados::Quitar(TipoElemento tipo, int16_t n) {
    fijados_.erase({tipo, n});
    if (QWidget* w = De(tipo, n))
        Retirar(tipo, n, w);
}

void ControlesPrestados::Retirar(TipoElemento tipo, int16_t n, QWidget* w) {
    controles_.erase({tipo, n});
    if (d_.ObjetoMovido == dynamic_cast<ControlMovible*>(w))
        d_.ObjetoMovido = nullptr;
    w->removeEventFilter(this);
    w->disconnect(receptor_);
    // The frame shows only round the control that has the focus.
    if (w->hasFocus()) {
        w->parentWidget()->setFocus();
        d_.RectSel().Visible = false;
    }
    w->hide();
    w->deleteLater();
}

bool ControlesPrestados::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type t = evento->type();
    if (t != QEvent::Leave && t != QEvent::FocusOut && t != QEvent::FocusIn)
        return false;
    TipoElemento tipo;
    int16_t n;
    if (auto* m = qobject_cast<ControlMueble*>(objeto)) {
        tipo = ElementoDe(m->Tipo());
        n = m->Index();
    } else if (auto* texto = qobject_cast<ControlTextoLibre*>(objeto)) {
        tipo = TipoElemento::TextoLibre;
        n = texto->Index();
    } else {
        return false;
    }
    // A text that took the focus keeps its box: its caret and scroll stay put.
    if (t == QEvent::FocusIn) {
        if (tipo == TipoElemento::TextoLibre)
            fijados_.insert({tipo, n});
        return false;
    }
    QMetaObject::invokeMethod(
        this, [this, tipo, n] { ProtegerEvento([&] { Liberar(tipo, n, false); }); },
        Qt::QueuedConnection);
    return false;
}
