#include "walls/ui/Paralelas.h"

#include "drawing/QuedaSitio.h"
#include "platform/LimiteEventos.h"
#include "platform/Numeros.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/FiltrosTecla.h"
#include "platform/ui/SSRibbon.h"
#include "walls/KernelPared.h"
#include "walls/ParalelaPared.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kGrupoLados = 1;
const QPointF kCentroDiseno(1100, 1000); // twips inside the frame
constexpr double kGrosorLinea = 5;       // pixels
} // namespace

MarcoDireccion::MarcoDireccion(QWidget* padre)
    : QGroupBox(QStringLiteral("Posición de la pared"), padre) {}

QPointF MarcoDireccion::EnCaja(QPointF twips) const {
    return QRectF(contentsRect()).center() + (twips - kCentroDiseno) / 15;
}

QLineF MarcoDireccion::LineaDibujada() const {
    const QLineF linea(EnCaja(Line1.p1()), EnCaja(Line1.p2()));
    if (linea.length() == 0)
        return linea;
    // Its round ends and a pixel of air stay inside the box.
    const QRectF caja = QRectF(contentsRect()).adjusted(1, 1, -1, -1);
    const double margen = kGrosorLinea / 2 + 1;
    const QPointF centro = linea.center();
    const double ux = std::abs(linea.dx()) / linea.length();
    const double uy = std::abs(linea.dy()) / linea.length();
    double medio = linea.length() / 2;
    if (ux > 0)
        medio = std::min(medio, (caja.width() / 2 - margen) / ux);
    if (uy > 0)
        medio = std::min(medio, (caja.height() / 2 - margen) / uy);
    const QPointF u = (linea.p2() - linea.p1()) / linea.length();
    return QLineF(centro - u * medio, centro + u * medio);
}

void MarcoDireccion::paintEvent(QPaintEvent* e) {
    QGroupBox::paintEvent(e);
    if (Line1.isNull())
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColorDe(kRojo), kGrosorLinea, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(LineaDibujada());
}

Paralelas::Paralelas(Dibujo& d, EntornoParedes& e) : QDialog(e.VentanaPrincipal()), d_(d), e_(e) {
    setObjectName(QStringLiteral("Paralelas"));
    setWindowTitle(QStringLiteral("Situar Paralela"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    LetraDeDiseno(*this);
    setFixedSize(Px(2430), Px(3465));

    Frame1 = NuevoControl<MarcoDireccion>("Frame1", this, 90, 60, 2235, 1905);
    Punto1 = new SSRibbon(1, Frame1);
    Punto1->setObjectName(QStringLiteral("Punto1"));
    Punto2 = new SSRibbon(2, Frame1);
    Punto2->setObjectName(QStringLiteral("Punto2"));
    for (SSRibbon* punto : {Punto1, Punto2}) {
        punto->setGrupo(kGrupoLados);
        punto->resize(Px(405), Px(405));
    }
    ConectarEvento(Punto1, &SSRibbon::Click, this, [this] { Punto1_Pulsar(); });
    ConectarEvento(Punto2, &SSRibbon::Click, this, [this] { Punto2_Pulsar(); });

    auto* Frame2 =
        NuevoControl<QGroupBox>("Frame2", QStringLiteral("Distancia"), this, 90, 2070, 2235, 735);
    TxtDistancia = NuevoControl<QLineEdit>("TxtDistancia", Frame2, 540, 270, 705, 315);
    TxtDistancia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    new FiltroTecla(ClaseFiltro::Decimal, TxtDistancia);
    new SeleccionarAlEnfocar(TxtDistancia);
    // Room for the whole caption.
    NuevoControl<QLabel>("Label1", QStringLiteral("metros"), Frame2, 1290, 330, 705, 225);

    Command2 = NuevoControl<QPushButton>("Command2", QStringLiteral("Cancelar"), this, 120, 3030,
                                         1035, 315);
    Command1 = NuevoControl<QPushButton>("Command1", QStringLiteral("Aplicar"), this, 1290, 3030,
                                         1035, 315);
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    ConectarEvento(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    ConectarEvento(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Paralelas::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!cargado_) {
        cargado_ = true;
        ProtegerEvento([this] { Form_Load(); });
    }
}

void Paralelas::Form_Load() {
    AcoplarDialogo(*this, e_.VentanaPrincipal());
    Paso([&] {
        const VistaParalela v = VistaParalelas(d_.Pared.Leer(VarPared).Angulo);
        Frame1->Line1 = QLineF(v.LineaX1, v.LineaY1, v.LineaX2, v.LineaY2);
        Punto1->move(Frame1->EnCaja(QPointF(v.Punto1Left, v.Punto1Top)).toPoint());
        Punto2->move(Frame1->EnCaja(QPointF(v.Punto2Left, v.Punto2Top)).toPoint());
        Frame1->update();
    });
    Punto1->setPulsado(true);
    TxtDistancia->setText(FormatearNumero(d_.DistParalela, d_.FormatoNumero));
}

void Paralelas::Punto1_Pulsar() {
    TxtDistancia->setFocus();
}

void Paralelas::Punto2_Pulsar() {
    TxtDistancia->setFocus();
}

void Paralelas::Command1_Click() {
    if (cerrado_)
        return;
    // A distance that is not a number, a negative one, or one that would put the
    // copy beyond the largest sheet makes no wall: the dialog stays open for
    // another, the box selected.
    const std::optional<double> distancia = LeerDistancia(d_, TxtDistancia->text());
    bool admitida = false;
    if (distancia)
        Paso([&] {
            admitida = ParedAdmitida(d_, Paralela(d_, VarPared, *distancia, Punto1->Pulsado()));
        });
    if (!admitida) {
        servicios().Pitido();
        TxtDistancia->setFocus();
        TxtDistancia->selectAll();
        return;
    }
    // At the wall counter's limit the user is told, as the palettes do, and the
    // dialog closes with nothing made.
    const bool sitio = QuedaSitio(d_, TipoElemento::Pared);
    if (sitio)
        AplicarParalela(d_, e_, VarPared, *distancia, Punto1->Pulsado());
    cerrado_ = true;
    done(sitio ? QDialog::Accepted : QDialog::Rejected);
}

void Paralelas::Command2_Click() {
    if (cerrado_)
        return;
    cerrado_ = true;
    done(QDialog::Rejected);
}

void Paralelas::reject() {
    ProtegerEvento([this] { Command2_Click(); });
}

void MostrarParalelas(Dibujo& d, EntornoParedes& e, int16_t VarPared) {
    Paralelas dialogo(d, e);
    dialogo.VarPared = VarPared;
    servicios().MostrarModal(dialogo);
}
