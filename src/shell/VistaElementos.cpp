#include "shell/VistaElementos.h"

#include "furniture/EventosMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ErrorEjecucion.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"
#include "platform/ui/SinRepintar.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>

#include <optional>
#include <set>

void ArrastrarControl(QWidget& control) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return; // released already: there is nothing to drag
    auto* datos = new QMimeData;
    datos->setData(Hoja::kFormatoArrastre, control.objectName().toUtf8());
    auto* arrastre = new QDrag(&control);
    arrastre->setMimeData(datos);
    arrastre->exec(Qt::MoveAction);
}

VistaElementos::VistaElementos(Dibujo& d, QWidget* hoja)
    : QObject(hoja), d_(d), hoja_(hoja), letra_(QApplication::font()) {
    IniciarArrastre = ArrastrarControl;
    for (int i = 0; i < kTiposMueble; ++i) {
        const auto tipo = TipoMueble(i);
        auto& arreglo = d_.Mueble(tipo);
        // A loaded element gets its control when it is first shown: the loader
        // may show it through the slot it got back, so it is looked at later.
        arreglo.alCargar = [this, tipo](int n) { Tocado(ElementoDe(tipo), int16_t(n)); };
        arreglo.alDescargar = [this, tipo](int n) { Quitar(ElementoDe(tipo), int16_t(n)); };
        arreglo.alTocar = [this, tipo](int n) { Tocado(ElementoDe(tipo), int16_t(n)); };
        arreglo.ParaCadaElemento([&](int16_t n, const ElementoMueble& m) {
            if (m.Visible)
                CrearMueble(tipo, n);
        });
    }
    constexpr auto texto = TipoElemento::TextoLibre;
    d_.TextoLibre.alCargar = [this](int n) { Tocado(texto, int16_t(n)); };
    d_.TextoLibre.alDescargar = [this](int n) { Quitar(texto, int16_t(n)); };
    d_.TextoLibre.alTocar = [this](int n) { Tocado(texto, int16_t(n)); };
    d_.TextoLibre.ParaCadaElemento([&](int16_t n, const ElementoTextoLibre& t) {
        if (t.Visible)
            CrearTexto(n);
    });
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

ControlMueble* VistaElementos::Mueble(TipoMueble tipo, int16_t n) const {
    const auto& controles = muebles_[int(tipo)];
    const auto i = controles.find(n);
    return i == controles.end() ? nullptr : i->second;
}

ControlTextoLibre* VistaElementos::Texto(int16_t n) const {
    const auto i = textos_.find(n);
    return i == textos_.end() ? nullptr : i->second;
}

QWidget* VistaElementos::Widget(TipoElemento tipo, int16_t n) const {
    if (tipo == TipoElemento::TextoLibre)
        return Texto(n);
    if (EsMueble(tipo))
        return Mueble(TipoMueble(int(tipo)), n);
    return nullptr;
}

bool VistaElementos::Cargado(TipoElemento tipo, int16_t n, bool soloVisible) const {
    if (tipo == TipoElemento::TextoLibre)
        return d_.TextoLibre.Existe(n) && (!soloVisible || d_.TextoLibre.Leer(n).Visible);
    if (!EsMueble(tipo))
        return false;
    const auto& arreglo = d_.Mueble(TipoMueble(int(tipo)));
    return arreglo.Existe(n) && (!soloVisible || arreglo.Leer(n).Visible);
}

QWidget* VistaElementos::Asegurar(TipoElemento tipo, int16_t n, bool soloVisible) {
    if (QWidget* w = Widget(tipo, n))
        return w;
    if (!Cargado(tipo, n, soloVisible))
        return nullptr;
    if (tipo == TipoElemento::TextoLibre)
        CrearTexto(n);
    else
        CrearMueble(TipoMueble(int(tipo)), n);
    return Widget(tipo, n);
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
    w->disconnect(this);
    // The frame shows only round the control that has the focus.
    if (w->hasFocus()) {
        hoja_->setFocus();
        d_.RectSel().Visible = false;
    }
    w->hide();
    w->deleteLater();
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
    const auto tocados = std::exchange(tocados_, {});
    // Each control once; a new control takes its place and look from its element.
    std::set<QWidget*> hechos;
    for (const auto& [tipo, n] : tocados) {
        QWidget* w = Widget(tipo, n);
        if (!w) {
            Asegurar(tipo, n, true);
            continue;
        }
        if (!hechos.insert(w).second)
            continue;
        // Each repaint request is weighed at paint time against every sibling
        // above it, and the sheet holds thousands: the sheet repaints whole instead.
        std::optional<SinRepintar> callado;
        if (enBloque)
            callado.emplace(w);
        if (tipo == TipoElemento::TextoLibre)
            static_cast<ControlTextoLibre*>(w)->Sincronizar();
        else
            static_cast<ControlMueble*>(w)->Sincronizar();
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
    QWidget* w = Asegurar(tipo, n, false);
    if (!w)
        throw ErrorEjecucion(ErrElementoNoExiste);
    if (tipo == TipoElemento::TextoLibre)
        return *static_cast<ControlTextoLibre*>(w);
    return *static_cast<ControlMueble*>(w);
}

void VistaElementos::AlFrente(TipoElemento tipo, int16_t n) {
    if (QWidget* w = Widget(tipo, n))
        w->raise();
}

void VistaElementos::Arrastrar(TipoElemento tipo, int16_t n) {
    arrastre_ = Widget(tipo, n);
}

void VistaElementos::Enfocar(TipoElemento tipo, int16_t n) {
    Sincronizar(); // a control that is still hidden would not take the focus
    QWidget* w = Widget(tipo, n);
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
                        Twips(ControlTextoLibre::AltoCaja(letra, texto))};
    medidas_.insert(clave, m);
    return m;
}

void VistaElementos::ActivarTimer2() {
    emit Timer2Pedido();
}

void VistaElementos::MostrarDialogoMueble(TipoMueble tipo, int16_t Numero) {
    emit DialogoMueblePedido(tipo, Numero);
}
