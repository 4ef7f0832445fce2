#include "shell/VistaElementos.h"

#include "canvas/ImagenesSimbolo.h"
#include "furniture/EventosMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ErrorEjecucion.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"
#include "platform/ui/SinRepintar.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/ImagenesTexto.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <optional>

void ArrastrarControl(QWidget& control) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return; // released already: there is nothing to drag
    auto* datos = new QMimeData;
    datos->setData(Hoja::kFormatoArrastre, control.objectName().toUtf8());
    auto* arrastre = new QDrag(&control);
    arrastre->setMimeData(datos);
    arrastre->exec(Qt::MoveAction);
}

// The place of an element that has no control: moving it writes the element,
// and the sheet follows.
class VistaElementos::SinControl : public ControlMovible {
public:
    SinControl(Dibujo& d, TipoElemento tipo, int16_t n) : d_(d), tipo_(tipo), n_(n) {}
    float Left() const override {
        return tipo_ == TipoElemento::TextoLibre ? d_.TextoLibre.Leer(n_).Left
                                                 : Mueble().Leer(n_).Left;
    }
    float Top() const override {
        return tipo_ == TipoElemento::TextoLibre ? d_.TextoLibre.Leer(n_).Top
                                                 : Mueble().Leer(n_).Top;
    }
    void Move(float Left, float Top) override {
        if (tipo_ == TipoElemento::TextoLibre) {
            ElementoTextoLibre& t = d_.TextoLibre(n_);
            t.Left = Left;
            t.Top = Top;
        } else {
            ElementoMueble& m = Mueble()(n_);
            m.Left = Left;
            m.Top = Top;
        }
    }

private:
    ArregloElementos<ElementoMueble>& Mueble() const { return d_.Mueble(TipoMueble(int(tipo_))); }

    Dibujo& d_;
    TipoElemento tipo_;
    int16_t n_;
};

VistaElementos::VistaElementos(Dibujo& d, Hoja* hoja)
    : QObject(hoja), d_(d), hoja_(hoja), letra_(QApplication::font()) {
    IniciarArrastre = ArrastrarControl;
    imagenes_ = std::make_unique<ImagenesTexto>(letra_, hoja_);
    // The sheet outlives this view when the view goes first, and this view is
    // gone before the sheet's own members when the sheet goes first.
    const QPointer<VistaElementos> vista(this);
    hoja_->PintarElementos = [vista](QPainter& g, const QRegion& region) {
        if (vista)
            vista->Pintar(g, region);
    };
    pintados_.HacerZona = [this](const Entrada& e) -> QRegion {
        if (e.tipo == TipoElemento::TextoLibre)
            return {};
        const ElementoMueble& m = d_.Mueble(TipoMueble(int(e.tipo))).Leer(e.n);
        const FiguraMueble figura = FiguraDe(m);
        return ZonaDe(m, figura.caja.size(), figura.trazos);
    };
    hoja_->ElementoEn = [vista](QPoint p) { return vista && vista->pintados_.EnPunto(p); };
    hoja_->ControlEn = [vista](QPoint p) { return vista ? vista->ControlEn(p) : nullptr; };
    hoja_->ControlVecino = [vista](QWidget* actual, bool siguiente) {
        return vista ? vista->ControlVecino(actual, siguiente) : nullptr;
    };
    for (int i = 0; i < kTiposMueble; ++i) {
        const auto tipo = TipoMueble(i);
        auto& arreglo = d_.Mueble(tipo);
        // The loader may show a loaded element through the slot it got back, so
        // it is looked at later.
        arreglo.alCargar = [this, tipo](int n) { Tocado(ElementoDe(tipo), int16_t(n)); };
        arreglo.alDescargar = [this, tipo](int n) { Quitar(ElementoDe(tipo), int16_t(n)); };
        arreglo.alTocar = [this, tipo](int n) { Tocado(ElementoDe(tipo), int16_t(n)); };
        arreglo.ParaCadaElemento(
            [&](int16_t n, const ElementoMueble&) { Archivar(ElementoDe(tipo), n, false); });
    }
    constexpr auto texto = TipoElemento::TextoLibre;
    d_.TextoLibre.alCargar = [this](int n) { Tocado(texto, int16_t(n)); };
    d_.TextoLibre.alDescargar = [this](int n) { Quitar(texto, int16_t(n)); };
    d_.TextoLibre.alTocar = [this](int n) { Tocado(texto, int16_t(n)); };
    d_.TextoLibre.ParaCadaElemento(
        [&](int16_t n, const ElementoTextoLibre&) { Archivar(texto, n, false); });
}

VistaElementos::~VistaElementos() {
    for (auto& arreglo : d_.Muebles) {
        arreglo.alCargar = nullptr;
        arreglo.alDescargar = nullptr;
        arreglo.alTocar = nullptr;
    }
    d_.TextoLibre.alCargar = nullptr;
    d_.TextoLibre.alDescargar = nullptr;
    d_.TextoLibre.alTocar = nullptr;
}

ControlMueble* VistaElementos::Mueble(TipoMueble tipo, int16_t n) {
    fijados_.insert({ElementoDe(tipo), n});
    return static_cast<ControlMueble*>(Materializar(ElementoDe(tipo), n));
}

ControlTextoLibre* VistaElementos::Texto(int16_t n) {
    fijados_.insert({TipoElemento::TextoLibre, n});
    return static_cast<ControlTextoLibre*>(Materializar(TipoElemento::TextoLibre, n));
}

int VistaElementos::Controles() const {
    int n = int(textos_.size());
    for (const auto& controles : muebles_)
        n += int(controles.size());
    return n;
}

QWidget* VistaElementos::Widget(TipoElemento tipo, int16_t n) const {
    if (tipo == TipoElemento::TextoLibre) {
        const auto i = textos_.find(n);
        return i == textos_.end() ? nullptr : i->second;
    }
    if (!EsMueble(tipo))
        return nullptr;
    const auto& controles = muebles_[int(tipo)];
    const auto i = controles.find(n);
    return i == controles.end() ? nullptr : i->second;
}

bool VistaElementos::Cargado(TipoElemento tipo, int16_t n, bool soloVisible) const {
    if (tipo == TipoElemento::TextoLibre)
        return d_.TextoLibre.Existe(n) && (!soloVisible || d_.TextoLibre.Leer(n).Visible);
    if (!EsMueble(tipo))
        return false;
    const auto& arreglo = d_.Mueble(TipoMueble(int(tipo)));
    return arreglo.Existe(n) && (!soloVisible || arreglo.Leer(n).Visible);
}

VistaElementos::Entrada* VistaElementos::Archivar(TipoElemento tipo, int16_t n, bool repintar) {
    // A zoom step files thousands and repaints the sheet whole: no region then.
    QRegion repintado;
    if (repintar)
        if (const Entrada* antes = pintados_.Buscar(tipo, n); antes && !antes->control)
            repintado += antes->caja;
    Entrada* e = nullptr;
    if (!Cargado(tipo, n, true)) {
        pintados_.Quitar(tipo, n);
    } else if (tipo == TipoElemento::TextoLibre) {
        e = &pintados_.Poner(tipo, n, CajaTexto::CajaDe(d_.TextoLibre.Leer(n)));
    } else {
        e = &pintados_.Poner(tipo, n, CajaMueble(d_.Mueble(TipoMueble(int(tipo))).Leer(n)));
    }
    if (e)
        pintados_.FijarControl(*e, Widget(tipo, n));
    if (repintar) {
        if (e && !e->control)
            repintado += e->caja;
        if (!repintado.isEmpty())
            Repintar(repintado);
    }
    return e;
}

QWidget* VistaElementos::ControlEn(QPoint p) {
    // A control made under a still pointer never saw it enter, so it will not
    // see it leave: the sheet's own move is the sign.
    punteroEn_ = p;
    for (Entrada* c : pintados_.ConControl())
        if (!pintados_.Toma(*c, p))
            Liberar(c->tipo, c->n, true);
    Entrada* e = pintados_.EnPunto(p);
    return e ? Materializar(e->tipo, e->n) : nullptr;
}

QWidget* VistaElementos::ControlVecino(QWidget* actual, bool siguiente) {
    for (const Entrada* c : pintados_.ConControl())
        if (c->control == actual) {
            const Entrada* vecina = pintados_.Vecina(*c, siguiente);
            return vecina ? Materializar(vecina->tipo, vecina->n) : nullptr;
        }
    return nullptr;
}

QWidget* VistaElementos::Materializar(TipoElemento tipo, int16_t n) {
    if (QWidget* w = Widget(tipo, n))
        return w;
    Entrada* e = pintados_.Buscar(tipo, n);
    if (!e)
        e = Archivar(tipo, n, false);
    if (!e)
        return nullptr;
    if (tipo == TipoElemento::TextoLibre)
        CrearTexto(n);
    else
        CrearMueble(TipoMueble(int(tipo)), n);
    QWidget* w = Widget(tipo, n);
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

bool VistaElementos::SobreUnControl(const Entrada& e) const {
    for (const Entrada* c : pintados_.ConControl())
        if (c->z < e.z && c->caja.intersects(e.caja))
            return true;
    return false;
}

void VistaElementos::Ordenar(Entrada& e) {
    if (!e.control) {
        if (SobreUnControl(e))
            Materializar(e.tipo, e.n);
        return;
    }
    for (Entrada* o : pintados_.EnZona(e.caja))
        if (o->z > e.z && !o->control)
            Materializar(o->tipo, o->n);
}

void VistaElementos::Liberar(TipoElemento tipo, int16_t n, bool punteroFuera) {
    QWidget* w = Widget(tipo, n);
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
    if (tipo == TipoElemento::TextoLibre)
        textos_.erase(n);
    else
        muebles_[int(tipo)].erase(n);
    w->removeEventFilter(this);
    w->disconnect(this);
    w->hide();
    w->deleteLater();
    // Those in front of it that came out for it go back too.
    for (Entrada* o : pintados_.EnZona(e->caja))
        if (o->z > e->z && o->control)
            Liberar(o->tipo, o->n, punteroFuera && !pintados_.Toma(*o, punteroEn_));
}

bool VistaElementos::eventFilter(QObject* objeto, QEvent* evento) {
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

void VistaElementos::Pintar(QPainter& g, const QRegion& region) {
    for (Entrada* e : pintados_.EnRegion(region)) {
        if (e->control || !Cargado(e->tipo, e->n, true))
            continue;
        if (e->tipo == TipoElemento::TextoLibre) {
            g.drawImage(e->caja.topLeft(), imagenes_->De(d_.TextoLibre.Leer(e->n)));
        } else if (!region.contains(e->caja) && !pintados_.Zona(*e).isEmpty() &&
                   !region.translated(-e->caja.topLeft()).intersects(pintados_.Zona(*e))) {
            // Its zone holds all it draws and two pixels more: nothing to paint here.
            continue;
        } else {
            // Within its box, from the picture its control shows.
            PintarSimboloEn(g, d_.Mueble(TipoMueble(int(e->tipo))).Leer(e->n), e->caja);
        }
    }
}

void VistaElementos::CrearMueble(TipoMueble tipo, int16_t n) {
    auto* c = new ControlMueble(d_, tipo, n, hoja_);
    muebles_[int(tipo)][n] = c;
    Tocado(ElementoDe(tipo), n); // the loader may write through the slot it got back
    ConectarEvento(c, &ControlMueble::GotFocus, this,
                   [this, tipo](int16_t i) { Atender([&] { Mbl_GotFocus(d_, *this, tipo, i); }); });
    ConectarEvento(c, &ControlMueble::LostFocus, this,
                   [this, tipo](int16_t i) { Atender([&] { Mbl_LostFocus(d_, tipo, i); }); });
    ConectarEvento(c, &ControlMueble::MouseDown, this,
                   [this, tipo](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { Mbl_MouseDown(d_, *this, tipo, i, Button, Shift, X, Y); });
                   });
    ConectarEvento(c, &ControlMueble::MouseMove, this,
                   [this, tipo](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { Mbl_MouseMove(d_, *this, tipo, i, Button, Shift, X, Y); });
                   });
    ConectarEvento(c, &ControlMueble::DblClick, this,
                   [this, tipo](int16_t i) { Atender([&] { Mbl_DblClick(d_, *this, tipo, i); }); });
}

void VistaElementos::CrearTexto(int16_t n) {
    auto* c = new ControlTextoLibre(d_, n, letra_, hoja_);
    textos_[n] = c;
    Tocado(TipoElemento::TextoLibre, n);
    ConectarEvento(c, &ControlTextoLibre::Change, this,
                   [this](int16_t i) { Atender([&] { TextoLibre_Change(d_, *this, i); }); });
    ConectarEvento(c, &ControlTextoLibre::GotFocus, this,
                   [this](int16_t i) { Atender([&] { TextoLibre_GotFocus(d_, *this, i); }); });
    ConectarEvento(c, &ControlTextoLibre::LostFocus, this,
                   [this](int16_t i) { Atender([&] { TextoLibre_LostFocus(d_, *this, i); }); });
    ConectarEvento(c, &ControlTextoLibre::MouseDown, this,
                   [this](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { TextoLibre_MouseDown(d_, *this, i, Button, Shift, X, Y); });
                   });
    ConectarEvento(c, &ControlTextoLibre::MouseMove, this,
                   [this](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { TextoLibre_MouseMove(d_, *this, i, Button, Shift, X, Y); });
                   });
}

void VistaElementos::Quitar(TipoElemento tipo, int16_t n) {
    if (const Entrada* e = pintados_.Buscar(tipo, n)) {
        if (!e->control)
            Repintar(e->caja);
        pintados_.Quitar(tipo, n);
    }
    fijados_.erase({tipo, n});
    if (const auto s = sinControl_.find({tipo, n}); s != sinControl_.end()) {
        if (d_.ObjetoMovido == s->second.get())
            d_.ObjetoMovido = nullptr;
        sinControl_.erase(s);
    }
    QWidget* w = Widget(tipo, n);
    if (!w)
        return;
    if (tipo == TipoElemento::TextoLibre)
        textos_.erase(n);
    else
        muebles_[int(tipo)].erase(n);
    if (d_.ObjetoMovido == dynamic_cast<ControlMovible*>(w))
        d_.ObjetoMovido = nullptr;
    // The control may be inside one of its own events: it goes quietly, later.
    w->removeEventFilter(this);
    w->disconnect(this);
    // The frame shows only round the control that has the focus.
    if (w->hasFocus()) {
        hoja_->setFocus();
        d_.RectSel().Visible = false;
    }
    w->hide();
    w->deleteLater();
}

void VistaElementos::Repintar(const QRegion& zona) {
    const bool primera = porRepintar_.isEmpty() && !repintarTodo_;
    // Opening or clearing a large drawing touches thousands: past a few dozen
    // spots the sheet repaints whole, instead of growing one region spot by spot.
    constexpr int kSueltos = 64;
    if (!repintarTodo_ && porRepintar_.rectCount() + zona.rectCount() > kSueltos) {
        repintarTodo_ = true;
        porRepintar_ = QRegion();
    }
    if (!repintarTodo_)
        porRepintar_ += zona;
    if (!primera)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (std::exchange(repintarTodo_, false))
                hoja_->update();
            else
                hoja_->update(std::exchange(porRepintar_, QRegion()));
        },
        Qt::QueuedConnection);
}

void VistaElementos::Tocado(TipoElemento tipo, int16_t n) {
    tocados_.push_back({tipo, n});
    if (alcancePendiente_)
        return;
    alcancePendiente_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ProtegerEvento([this] { Sincronizar(); }); }, Qt::QueuedConnection);
}

void VistaElementos::Sincronizar() {
    Alcanzar(false);
}

void VistaElementos::SincronizarEnBloque() {
    {
        // The sheet too: each control's move would add its old and new place to
        // the window's region to repaint, one rectangle at a time.
        const SinRepintar callada(hoja_);
        Alcanzar(true);
    }
    hoja_->update();
}

void VistaElementos::Alcanzar(bool enBloque) {
    alcancePendiente_ = false;
    auto tocados = std::exchange(tocados_, {});
    // Each element once.
    std::sort(tocados.begin(), tocados.end());
    tocados.erase(std::unique(tocados.begin(), tocados.end()), tocados.end());
    for (const auto& [tipo, n] : tocados) {
        if (QWidget* w = Widget(tipo, n)) {
            // Each repaint request is weighed at paint time against every sibling
            // above it: in a batch the sheet repaints whole instead.
            std::optional<SinRepintar> callado;
            if (enBloque)
                callado.emplace(w);
            if (tipo == TipoElemento::TextoLibre)
                static_cast<ControlTextoLibre*>(w)->Sincronizar();
            else
                static_cast<ControlMueble*>(w)->Sincronizar();
        }
        if (Entrada* e = Archivar(tipo, n, !enBloque))
            Ordenar(*e);
    }
}

void VistaElementos::Atender(const std::function<void()>& procedimiento) {
    // Procedures run inside others (a focus event inside a press): the outermost
    // one catches up and starts the drag.
    struct Nivel {
        int& n;
        explicit Nivel(int& p) : n(++p) {}
        ~Nivel() { --n; }
    };
    {
        const Nivel nivel(profundidad_);
        if (profundidad_ == 1)
            arrastre_.clear();
        procedimiento();
    }
    if (profundidad_ > 0)
        return;
    Sincronizar();
    if (QWidget* w = arrastre_.data()) {
        arrastre_.clear();
        IniciarArrastre(*w);
    }
}

ControlMovible& VistaElementos::Control(TipoElemento tipo, int16_t n) {
    if (QWidget* w = Widget(tipo, n)) {
        if (tipo == TipoElemento::TextoLibre)
            return *static_cast<ControlTextoLibre*>(w);
        return *static_cast<ControlMueble*>(w);
    }
    if (!Cargado(tipo, n, false))
        throw ErrorEjecucion(ErrElementoNoExiste);
    std::unique_ptr<SinControl>& c = sinControl_[{tipo, n}];
    if (!c)
        c = std::make_unique<SinControl>(d_, tipo, n);
    return *c;
}

void VistaElementos::AlFrente(TipoElemento tipo, int16_t n) {
    Entrada* e = pintados_.Buscar(tipo, n);
    if (e) {
        pintados_.AlFrente(*e);
        if (!e->control)
            Repintar(e->caja);
    }
    if (QWidget* w = Widget(tipo, n))
        w->raise();
    if (e)
        Ordenar(*e);
}

void VistaElementos::Arrastrar(TipoElemento tipo, int16_t n) {
    arrastre_ = Materializar(tipo, n);
}

void VistaElementos::Enfocar(TipoElemento tipo, int16_t n) {
    Sincronizar(); // a control that is still hidden would not take the focus
    QWidget* w = Materializar(tipo, n);
    if (!w)
        throw ErrorEjecucion(ErrElementoNoExiste);
    w->setFocus(Qt::OtherFocusReason);
}

bool VistaElementos::TieneFoco(TipoElemento tipo, int16_t n) const {
    const QWidget* w = Widget(tipo, n);
    return w && w->hasFocus();
}

MedidaTexto VistaElementos::TamanoTexto(const QString& texto, double puntos) {
    const QPair<QString, double> clave(texto, puntos);
    if (const auto i = medidas_.constFind(clave); i != medidas_.constEnd())
        return *i;
    // Each text is kept under its sizes of the zoom levels; a bound keeps typing
    // and many texts from growing it without end.
    constexpr qsizetype kMedidasGuardadas = 50000;
    if (medidas_.size() >= kMedidasGuardadas)
        medidas_.clear();
    QFont letra = letra_;
    if (puntos > 0)
        letra.setPointSizeF(puntos);
    const QFontMetrics medida(letra, hoja_);
    const MedidaTexto m{Twips(medida.horizontalAdvance(texto)),
                        Twips(CajaTexto::AltoCaja(letra, texto))};
    medidas_.insert(clave, m);
    return m;
}

void VistaElementos::ActivarTimer2() {
    emit Timer2Pedido();
}

void VistaElementos::MostrarDialogoMueble(TipoMueble tipo, int16_t Numero) {
    emit DialogoMueblePedido(tipo, Numero);
}
