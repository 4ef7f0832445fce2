#include "shell/VistaElementos.h"

#include "canvas/ImagenesSimbolo.h"
#include "furniture/EventosMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/LimiteEventos.h"
#include "platform/ui/SinRepintar.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/ImagenesTexto.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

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

VistaElementos::VistaElementos(Dibujo& d, Hoja* hoja)
    : QObject(hoja), d_(d), hoja_(hoja), letra_(QApplication::font()),
      entorno_(d, *this, letra_, hoja),
      prestados_(
          d, pintados_, [this](TipoElemento tipo, int16_t n) { return Archivar(tipo, n, false); },
          [this](TipoElemento tipo, int16_t n) { return Crear(tipo, n); }, this) {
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
    hoja_->ControlEn = [vista](QPoint p) { return vista ? vista->prestados_.En(p) : nullptr; };
    hoja_->ControlVecino = [vista](QWidget* actual, bool siguiente) {
        return vista ? vista->prestados_.Vecino(actual, siguiente) : nullptr;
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

int VistaElementos::Controles() const {
    return prestados_.Cuantos();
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
        pintados_.FijarControl(*e, prestados_.De(tipo, n));
    if (repintar) {
        if (e && !e->control)
            repintado += e->caja;
        if (!repintado.isEmpty())
            Repintar(repintado);
    }
    return e;
}

void VistaElementos::Pintar(QPainter& g, const QRegion& region) {
    // Symbols are lines of the sheet: its text colour, as the walls have.
    const QColor tinta = hoja_->palette().color(QPalette::Text);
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
            PintarSimboloEn(g, d_.Mueble(TipoMueble(int(e->tipo))).Leer(e->n), e->caja, tinta);
        }
    }
}

QWidget* VistaElementos::Crear(TipoElemento tipo, int16_t n) {
    if (tipo == TipoElemento::TextoLibre)
        return CrearTexto(n);
    return CrearMueble(TipoMueble(int(tipo)), n);
}

ControlMueble* VistaElementos::CrearMueble(TipoMueble tipo, int16_t n) {
    auto* c = new ControlMueble(d_, tipo, n, hoja_);
    Tocado(ElementoDe(tipo), n); // the loader may write through the slot it got back
    ConectarEvento(c, &ControlMueble::GotFocus, this, [this, tipo](int16_t i) {
        Atender([&] { Mbl_GotFocus(d_, entorno_, tipo, i); });
    });
    ConectarEvento(c, &ControlMueble::LostFocus, this,
                   [this, tipo](int16_t i) { Atender([&] { Mbl_LostFocus(d_, tipo, i); }); });
    ConectarEvento(c, &ControlMueble::MouseDown, this,
                   [this, tipo](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { Mbl_MouseDown(d_, entorno_, tipo, i, Button, Shift, X, Y); });
                   });
    ConectarEvento(c, &ControlMueble::MouseMove, this,
                   [this, tipo](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { Mbl_MouseMove(d_, entorno_, tipo, i, Button, Shift, X, Y); });
                   });
    ConectarEvento(c, &ControlMueble::DblClick, this, [this, tipo](int16_t i) {
        Atender([&] { Mbl_DblClick(d_, entorno_, tipo, i); });
    });
    return c;
}

ControlTextoLibre* VistaElementos::CrearTexto(int16_t n) {
    auto* c = new ControlTextoLibre(d_, n, letra_, hoja_);
    Tocado(TipoElemento::TextoLibre, n);
    ConectarEvento(c, &ControlTextoLibre::Change, this,
                   [this](int16_t i) { Atender([&] { TextoLibre_Change(d_, entorno_, i); }); });
    ConectarEvento(c, &ControlTextoLibre::GotFocus, this,
                   [this](int16_t i) { Atender([&] { TextoLibre_GotFocus(d_, entorno_, i); }); });
    ConectarEvento(c, &ControlTextoLibre::LostFocus, this,
                   [this](int16_t i) { Atender([&] { TextoLibre_LostFocus(d_, entorno_, i); }); });
    ConectarEvento(c, &ControlTextoLibre::MouseDown, this,
                   [this](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { TextoLibre_MouseDown(d_, entorno_, i, Button, Shift, X, Y); });
                   });
    ConectarEvento(c, &ControlTextoLibre::MouseMove, this,
                   [this](int16_t i, int Button, int Shift, float X, float Y) {
                       Atender([&] { TextoLibre_MouseMove(d_, entorno_, i, Button, Shift, X, Y); });
                   });
    return c;
}

void VistaElementos::Quitar(TipoElemento tipo, int16_t n) {
    if (const Entrada* e = pintados_.Buscar(tipo, n)) {
        if (!e->control)
            Repintar(e->caja);
        pintados_.Quitar(tipo, n);
    }
    entorno_.Olvidar(tipo, n);
    prestados_.Quitar(tipo, n);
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
        if (QWidget* w = prestados_.De(tipo, n)) {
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
            prestados_.Ordenar(*e);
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
            prestados_.OlvidarArrastre();
        procedimiento();
    }
    if (profundidad_ > 0)
        return;
    Sincronizar();
    if (QWidget* w = prestados_.TomarArrastre())
        IniciarArrastre(*w);
}

void VistaElementos::AlFrente(TipoElemento tipo, int16_t n) {
    Entrada* e = pintados_.Buscar(tipo, n);
    if (e) {
        pintados_.AlFrente(*e);
        if (!e->control)
            Repintar(e->caja);
    }
    if (QWidget* w = prestados_.De(tipo, n))
        w->raise();
    if (e)
        prestados_.Ordenar(*e);
}
