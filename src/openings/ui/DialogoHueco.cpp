#include "openings/ui/DialogoHueco.h"

#include "openings/ui/PropiedadesHueco.h"
#include "platform/LimiteEventos.h"
#include "platform/Servicios.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

void MarcoMuestra::Lineas(const Segmento* primera, int cuantas) {
    lineas_ = primera;
    cuantas_ = cuantas;
    update();
}

void MarcoMuestra::paintEvent(QPaintEvent* e) {
    QGroupBox::paintEvent(e);
    QPainter g(this);
    for (int i = 0; i < cuantas_; ++i) {
        const Segmento& s = lineas_[i];
        if (!s.Visible)
            continue;
        QPen pluma(QColorDe(s.Color), 0);
        if (s.Estilo == EstiloLinea::Punteada)
            pluma.setStyle(Qt::DotLine);
        g.setPen(pluma);
        g.drawLine(QPointF(s.X1, s.Y1) / 15, QPointF(s.X2, s.Y2) / 15);
    }
}

QIcon ImagenPunto() {
    QPixmap imagen(20, 20);
    imagen.fill(QColorDe(0xC0C0C0));
    QPainter g(&imagen);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColorDe(kRojo));
    g.drawEllipse(QPointF(10, 10), 4.5, 4.5);
    g.setPen(QPen(Qt::black, 1.5));
    g.drawLine(QPointF(3, 3), QPointF(17, 17));
    g.drawLine(QPointF(17, 3), QPointF(3, 17));
    return QIcon(imagen);
}

SSRibbon* BotonPunto(const char* nombre, int indice, int grupo, QWidget* marco) {
    auto* boton = new SSRibbon(indice, marco);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setGrupo(grupo);
    boton->setIcon(ImagenPunto());
    boton->setIconSize(QSize(20, 20));
    boton->resize(Px(345), Px(345));
    boton->hide();
    return boton;
}

void Deseleccionar(QRadioButton* opcion) {
    // The selected button of a group cannot be unselected while it excludes the others.
    opcion->setAutoExclusive(false);
    opcion->setChecked(false);
    opcion->setAutoExclusive(true);
}

void MoverBoton(SSRibbon* boton, PuntoMuestra esquina) {
    boton->move(Px(esquina.X), Px(esquina.Y));
}

Lados CargarLados(bool oculto, bool izquierda, bool derecha, SSRibbon* Lado1, SSRibbon* Lado2) {
    if (oculto) {
        Lado1->hide();
        Lado1->setPulsado(true);
        Lado2->hide();
        return Lados::Ocultos;
    }
    if (izquierda) {
        Lado1->show();
        Lado1->setPulsado(true);
        Lado2->show();
        return Lados::Visibles;
    }
    if (derecha) {
        Lado1->show();
        Lado2->show();
        Lado2->setPulsado(true);
        return Lados::Visibles;
    }
    return Lados::Otro;
}

DialogoHueco::DialogoHueco(Dibujo& d, QWidget* principal, const char* nombre, double ancho,
                           double alto, double topBotones, double leftCancelar, double leftAplicar)
    : QDialog(principal), d_(d), principal_(principal) {
    setObjectName(QString::fromLatin1(nombre));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    LetraDeDiseno(*this);
    setFixedSize(Px(ancho), Px(alto));

    Command1 = NuevoControl<QPushButton>("Command1", QStringLiteral("Aplicar"), this, leftAplicar,
                                         topBotones, 1065, 315);
    Command2 = NuevoControl<QPushButton>("Command2", QStringLiteral("Cancelar"), this, leftCancelar,
                                         topBotones, 1065, 315);
    // No default button: Enter presses nothing.
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    ConectarEvento(Command1, &QPushButton::clicked, this, [this] {
        if (!cerrado_)
            Command1_Click();
    });
    ConectarEvento(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void DialogoHueco::Command2_Click() {
    if (cerrado_)
        return;
    cerrado_ = true;
    done(QDialog::Rejected);
}

void DialogoHueco::ConectarOpciones(const std::array<QRadioButton*, 2>& opciones,
                                    const std::function<void(int)>& procedimiento) {
    for (int i = 0; i < 2; ++i) {
        QRadioButton* opcion = opciones[size_t(i)];
        ConectarEvento(opcion, &QRadioButton::clicked, this, [opcion, procedimiento, i] {
            if (opcion->isChecked())
                procedimiento(i);
        });
    }
}

void DialogoHueco::ConectarAlineacionYPuntos() {
    ConectarOpciones(optAlineacion, [this](int i) { optAlineacion_Click(i); });
    ConectarEvento(Punto1, &SSRibbon::Click, this, [this](int, bool p) { Punto1_Click(p); });
    ConectarEvento(Punto2, &SSRibbon::Click, this, [this](int, bool p) { Punto2_Click(p); });
}

void DialogoHueco::Acoplar() {
    AcoplarDialogo(*this, principal_);
}

void DialogoHueco::Aplicado(CajaHueco fuera) {
    if (fuera != CajaHueco::Ninguna) {
        Rechazar(fuera == CajaHueco::Distancia ? TxtDistancia : txtLongitud);
        return;
    }
    cerrado_ = true;
    done(QDialog::Accepted);
}

bool DialogoHueco::LeerCajas(QLineEdit* distancia, QLineEdit* longitud, double guardada,
                             double& Distancia, double& Longitud) {
    if (!distancia->isEnabled())
        Distancia = MilimetrosSinComprobar(distancia->text(), guardada);
    for (auto [caja, valor] : {std::pair{distancia, &Distancia}, std::pair{longitud, &Longitud}}) {
        if (!caja->isEnabled())
            continue;
        const std::optional<double> mm = LeerMilimetros(d_, caja->text());
        if (!mm) {
            Rechazar(caja);
            return false;
        }
        *valor = *mm;
    }
    return true;
}

void DialogoHueco::Rechazar(QLineEdit* caja) {
    servicios().Pitido();
    caja->setFocus();
    caja->selectAll();
}

void DialogoHueco::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!cargado_) {
        cargado_ = true;
        ProtegerEvento([this] { Form_Load(); });
    }
}

void DialogoHueco::reject() {
    ProtegerEvento([this] { Command2_Click(); });
}
