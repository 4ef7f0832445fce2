#include "shell/Planzor.h"

#include "commands/Configuracion.h"
#include "commands/Reset.h"
#include "furniture/ui/AbrirDialogoMueble.h"
#include "platform/Cursores.h"
#include "platform/EventosVB.h"
#include "platform/ImagenesBarra.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"
#include "platform/ui/BarraConVistas.h"
#include "platform/ui/BotonImagen.h"
#include "platform/ui/SSPanel.h"
#include "platform/ui/SinRepintar.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/PintarHoja.h"
#include "shell/EnlaceParedes.h"
#include "shell/Hoja.h"
#include "shell/PanelPaletas.h"
#include "shell/Regla.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegion>
#include <QScrollBar>

namespace {

// The client area at start: 9465 × 6360 twips.
constexpr int kAnchoInicial = 631;
constexpr int kAltoInicial = 424;

QRect Pixeles(const RectTwips& r) {
    return PixelesDe(r.Left, r.Top, r.Width, r.Height);
}

} // namespace

Planzor::Planzor(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Planzor"));
    setWindowTitle(QStringLiteral("Nuevo.plv - Planzor Zelvio"));
    setMouseTracking(true);
    CrearControles();

    // Timer2 opens a symbol's dialog once its double-click has been handled.
    timer2_.setInterval(1);
    ConectarEvento(&timer2_, &QTimer::timeout, this, &Planzor::Timer2_Timer);
    connect(&elementos_->Entorno(), &EntornoVista::Timer2Pedido, &timer2_,
            qOverload<>(&QTimer::start));
    // A symbol's double-click, or Timer2's tick, shows its dialog owned by this window.
    ConectarEvento(&elementos_->Entorno(), &EntornoVista::DialogoMueblePedido, this,
                   [this](TipoMueble tipo, int16_t Numero) {
                       AbrirDialogoMueble(d_, this, tipo, Numero, true);
                       AplicarVista();
                   });

    // The widgets follow the drawing state once the running event is done.
    d_.AvisoVista.Conectar([this] {
        QMetaObject::invokeMethod(
            this, [this] { ProtegerEvento([this] { AplicarVista(); }); }, Qt::QueuedConnection);
    });

    // The window sees every key before the control that has the focus.
    qApp->installEventFilter(this);

    resize(kAnchoInicial, kAltoInicial);
    Form_Resize(); // the controls' places as the window is created
    Form_Load();
}

Planzor::~Planzor() {
    qApp->removeEventFilter(this);
    // The controls go while the drawing state they show still exists.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    d_.AvisoVista.Conectar(nullptr);
    d_.AvisoHoja.Conectar(nullptr);
}

void Planzor::CrearControles() {
    ssPanel1_ = new SSPanel(this);
    ssPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    ConectarEvento(ssPanel1_, &SSPanel::MouseMove, this, &Planzor::QuitarBordeElevado);
    QFont letra = font();
    letra.setPointSizeF(8);
    for (int i = 0; i < 10; ++i) {
        auto* b = new BotonImagen(i, ssPanel1_);
        const QString caption = QString::fromUtf16(kBttPrincipal[i].Caption);
        b->setObjectName(QStringLiteral("BttPrincipal%1").arg(i));
        b->setCaption(caption);
        b->setPicture(ImagenBarra(caption));
        b->setFont(letra);
        b->setGeometry(
            PixelesDe(kBttPrincipal[i].Left, kTopBoton, kBttPrincipal[i].Width, kAltoBoton));
        ConectarEvento(b, &BotonImagen::Accion, this, &Planzor::BttPrincipal_Accion);
        ConectarEvento(b, &BotonImagen::MouseOver, this, &Planzor::BttPrincipal_MouseMove);
        bttPrincipal_[i] = b;
    }

    ssPanel2_ = new SSPanel(this);
    ssPanel2_->setObjectName(QStringLiteral("SSPanel2"));

    contImagen_ = new QWidget(this);
    contImagen_->setObjectName(QStringLiteral("ContImagen"));
    contImagen_->setAutoFillBackground(true);
    QPalette blanco = contImagen_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    contImagen_->setPalette(blanco);
    contImagen_->setAttribute(Qt::WA_NoMousePropagation);

    picture1_ = new Hoja(d_, contImagen_);
    ConectarEvento(picture1_, &Hoja::MouseDown, this, &Planzor::Picture1_MouseDown);
    ConectarEvento(picture1_, &Hoja::MouseMove, this, &Planzor::Picture1_MouseMove);
    ConectarEvento(picture1_, &Hoja::MouseUp, this, &Planzor::Picture1_MouseUp);
    ConectarEvento(picture1_, &Hoja::DblClick, this, &Planzor::Picture1_DblClick);
    ConectarEvento(picture1_, &Hoja::DragDrop, this, &Planzor::Picture1_DragDrop);
    enlaceParedes_ = new EnlaceParedes(*this, *picture1_);
    elementos_ = new VistaElementos(d_, picture1_);
    paletas_ = new PanelPaletas(d_, elementos_->Entorno(), ssPanel2_);
    ConectarEvento(paletas_, &PanelPaletas::BttTipo_MouseMove, this, &Planzor::QuitarBordeElevado);

    regla_ = new Regla(d_, contImagen_);
    ConectarEvento(regla_, &Regla::MouseDown, this, &Planzor::Regla_MouseDown);
    ConectarEvento(regla_, &Regla::MouseMove, this, &Planzor::Regla_MouseMove);
    ConectarEvento(regla_, &Regla::DblClick, this, &Planzor::Regla_DblClick);

    // The sheet moves when the scroll box is released, not while it is dragged.
    hScroll1_ = new BarraConVistas(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    vScroll1_ = new BarraConVistas(Qt::Vertical, this);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* b : {hScroll1_, vScroll1_}) {
        b->setTracking(false);
        b->setAttribute(Qt::WA_NoMousePropagation);
    }
    ConectarEvento(hScroll1_, &QScrollBar::valueChanged, this, &Planzor::HScroll1_Change);
    ConectarEvento(vScroll1_, &QScrollBar::valueChanged, this, &Planzor::VScroll1_Change);

    // The toolbar lies over the viewport's top edge.
    ssPanel1_->raise();
}

void Planzor::Form_Load() {
    ResetearDibujo();
}

void Planzor::resizeEvent(QResizeEvent*) {
    ProtegerEvento([this] { Form_Resize(); });
}

void Planzor::Form_Resize() {
    if (isMinimized())
        return;
    disposicion_ = CalcularDisposicion(Twips(width()), Twips(height()));
    AplicarDisposicionControles();
    AplicarDisposicion(d_, disposicion_);
    AplicarVista();
}

void Planzor::AplicarDisposicionControles() {
    const Disposicion& disp = disposicion_;
    ssPanel1_->setGeometry(Pixeles(disp.SSPanel1));
    ssPanel2_->setGeometry(Pixeles(disp.SSPanel2));
    bttPrincipal_[kBotonSalir]->setGeometry(Pixeles(disp.Salir));
    contImagen_->setGeometry(Pixeles(disp.ContImagen));
    vScroll1_->setGeometry(Pixeles(disp.VScroll1));
    hScroll1_->setGeometry(Pixeles(disp.HScroll1));
}

void Planzor::AplicarVista() {
    d_.AvisoVista.Atendido();
    const Lamina& p = d_.Picture1.Leer();
    const QRect hoja = PixelesDe(p.Left, p.Top, p.Width, p.Height);
    if (hoja.size() == picture1_->size() && hoja.topLeft() != picture1_->pos())
        DesplazarHoja(hoja.topLeft() - picture1_->pos());
    picture1_->setGeometry(hoja);
    if (p.Imagen != imagenMostrada_) {
        imagenMostrada_ = p.Imagen;
        picture1_->update();
    }
    if (p.MousePointer != punteroMostrado_ || p.MouseIcon != iconoMostrado_) {
        punteroMostrado_ = p.MousePointer;
        iconoMostrado_ = p.MouseIcon;
        if (p.MousePointer == kPunteroPropio)
            picture1_->setCursor(CursorDe(p.MouseIcon));
        else
            picture1_->unsetCursor();
    }

    const auto barra = [](QScrollBar* b, const BarraDesplazamiento& e) {
        const QSignalBlocker bloqueo(b);
        b->setRange(0, e.Max);
        b->setPageStep(e.LargeChange);
        b->setSingleStep(e.SmallChange);
        b->setValue(e.Value);
        b->setEnabled(e.Enabled);
    };
    barra(hScroll1_, d_.HScroll1.Leer());
    barra(vScroll1_, d_.VScroll1.Leer());

    const EstadoRegla& r = d_.Regla.Leer();
    regla_->setGeometry(PixelesDe(r.Left, r.Top, r.Width(), r.Height()));
    regla_->setVisible(r.Visible);
    if (r.Orientacion != reglaMostrada_.Orientacion || r.FactorZOOM != reglaMostrada_.FactorZOOM)
        regla_->update();
    reglaMostrada_ = r;
}

QRect Planzor::VisorDescubierto() const {
    QRegion libre(contImagen_->rect());
    bool encima = false;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == contImagen_)
            encima = true;
        else if (encima && w && w->isVisible())
            libre -= w->geometry().translated(-contImagen_->pos());
    }
    return libre.rectCount() == 1 ? libre.boundingRect() : QRect();
}

void Planzor::DesplazarHoja(QPoint paso) {
    // Qt copies a moving widget's pixels only where nothing lies over it, and
    // the toolbar lies over the viewport's top edge: the sheet moved as it is
    // would repaint all of it and every symbol and text shown on it.
    const QRect libre = VisorDescubierto();
    if (!contImagen_->isVisible() || !contImagen_->updatesEnabled() || libre.isEmpty())
        return;
    const auto ventanaEnHoja = [&](QPoint origen) {
        const QRect r = rect().adjusted(1, 1, -1, -1).translated(-origen);
        return QRectF(Twips(r.x()), Twips(r.y()), Twips(r.width()), Twips(r.height()));
    };
    const QPoint origen = picture1_->mapTo(this, QPoint(0, 0));
    if (DiscontinuasCortadas(d_, ventanaEnHoja(origen)) ||
        DiscontinuasCortadas(d_, ventanaEnHoja(origen + paso)))
        return;
    contImagen_->scroll(paso.x(), paso.y(), libre);
    // Its pixels went ahead of it: the sheet moves without painting them again.
    {
        const SinRepintar callada(picture1_);
        picture1_->move(picture1_->pos() + paso);
    }
    // The ruler was copied along with everything else, but it stays put.
    if (regla_->isVisible()) {
        const QRegion rastro = QRegion((regla_->geometry() & libre).translated(paso)) & libre;
        regla_->update();
        picture1_->update(rastro.translated(-picture1_->pos()));
        contImagen_->update(rastro - picture1_->geometry());
    }
}

void Planzor::ResetearDibujo() {
    ::ResetearDibujo(d_, RutaConfiguracion());
    AplicarVista();
}

void Planzor::ActualizarBarras() {
    ::ActualizarBarras(d_);
    AplicarVista();
}

void Planzor::DibujarCuadricula() {
    ::DibujarCuadricula(d_);
    AplicarVista();
}

void Planzor::mouseMoveEvent(QMouseEvent*) {
    ProtegerEvento([this] { QuitarBordeElevado(); });
}

void Planzor::HScroll1_Change() {
    ::HScroll1_Change(d_, int16_t(hScroll1_->value()));
    AplicarVista();
}

void Planzor::VScroll1_Change() {
    ::VScroll1_Change(d_, int16_t(vScroll1_->value()));
    AplicarVista();
}

bool Planzor::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* control = qobject_cast<QWidget*>(objeto);
    if (tecla->key() != Qt::Key_Delete || !control || control->window() != this)
        return false;
    // Delete always means "Eliminar" here: it never reaches the control, which the
    // command may just have deleted.
    ProtegerEvento([&] { Form_KeyDown(vbKeyDelete, ShiftVB(tecla->modifiers())); });
    return true;
}

InteraccionParedes& Planzor::Paredes() {
    return enlaceParedes_->Paredes();
}
