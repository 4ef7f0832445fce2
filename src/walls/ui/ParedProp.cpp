#include "walls/ui/ParedProp.h"

#include "platform/LimiteEventos.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/FiltrosTecla.h"
#include "platform/ui/TextoLegible.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ColorVB kColorIdle = 0x800000;
constexpr ColorVB kColorElegido = 0x0000FF;
constexpr double kCentroX = 360, kCentroY = 1965; // the fan's centre inside Frame1
constexpr double kPi = 3.14159265358979;

// How the fan shows a ray's or caption's colour on the widget's ground: navy is
// the design's colour for a light ground and vanishes on a dark one, where it
// gives way to one that stands out; the chosen red shows on either.
QColor ColorEnAbanico(ColorVB color, const QWidget& w) {
    const QColor c = QColorDe(color);
    return color == kColorIdle ? TextoLegible(w.palette().color(QPalette::Window), c) : c;
}

// The point at radius r on ray i, in twips inside Frame1 (Y down).
QPointF PuntoRayo(int i, double r) {
    const double a = ParedProp::AnguloRayo(i) * kPi / 180;
    return {kCentroX + r * std::cos(a), kCentroY - r * std::sin(a)};
}

// The box of a caption of the given size centred at the angle a (degrees) of the
// labels' circle, 1100 twips from the fan's centre.
QRectF CajaEnCirculo(double a, QSizeF texto) {
    const double r = a * kPi / 180;
    const QPointF centro(kCentroX + 1100 * std::cos(r), kCentroY - 1100 * std::sin(r));
    return QRectF(centro - QPointF(texto.width() / 2, texto.height() / 2), texto);
}

// The centres of the thirteen fan labels, in twips inside Frame1, from the sizes
// of their captions. Each stands on its ray's line 1100 twips out, unless its
// caption would come within two pixels of one already placed: then it turns
// along the circle towards 0º, half a degree at a time. The minus signs make the
// lower captions wider than the arc between two rays, so from either end, 90º and
// -90º, each one makes room for the next.
std::array<QPointF, 14> CentrosEtiquetas(const std::array<QSizeF, 14>& textos) {
    constexpr double kHueco = 30; // two pixels
    std::array<QPointF, 14> centros{};
    std::vector<QRectF> colocadas;
    const auto colocar = [&](int i) {
        const double nominal = ParedProp::AnguloRayo(i);
        const double paso = nominal > 0 ? -0.5 : 0.5;
        double a = nominal;
        const auto choca = [&](const QRectF& caja) {
            const QRectF con = caja.adjusted(-kHueco, -kHueco, kHueco, kHueco);
            return std::any_of(colocadas.begin(), colocadas.end(),
                               [&](const QRectF& otra) { return con.intersects(otra); });
        };
        while (nominal != 0 && std::abs(a - nominal) < 15 && choca(CajaEnCirculo(a, textos[i])))
            a += paso;
        const QRectF caja = CajaEnCirculo(a, textos[i]);
        colocadas.push_back(caja);
        centros[i] = caja.center();
    };
    for (int i = 1; i <= 7; ++i)
        colocar(i);
    for (int i = 13; i >= 8; --i)
        colocar(i);
    return centros;
}

QLineEdit* CajaNumero(const char* nombre, QWidget* padre, double left, double top, double width,
                      double height) {
    auto* caja = NuevoControl<QLineEdit>(nombre, padre, left, top, width, height);
    caja->setAlignment(Qt::AlignCenter);
    return caja;
}

} // namespace

EtiquetaAngulo::EtiquetaAngulo(int Index, const QString& texto, QWidget* padre)
    : QLabel(texto, padre), indice_(Index) {
    setObjectName(QStringLiteral("EtiquetaAngulo(%1)").arg(Index));
    setAlignment(Qt::AlignCenter);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    setFont(letra);
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, ColorEnAbanico(kColorIdle, *this));
    setPalette(paleta);
    setCursor(Qt::PointingHandCursor); // the hand held by Mano
}

void EtiquetaAngulo::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (trasDobleClic_) {
        trasDobleClic_ = false;
        return;
    }
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click(indice_);
}

void EtiquetaAngulo::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    trasDobleClic_ = true;
    emit DblClick(indice_);
}

MarcoAbanico::MarcoAbanico(QWidget* padre) : QGroupBox(QStringLiteral("Angulo"), padre) {
    ColorRayo.fill(kColorIdle);
}

void MarcoAbanico::paintEvent(QPaintEvent* e) {
    QGroupBox::paintEvent(e);
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= 13; ++i) {
        g.setPen(QPen(ColorEnAbanico(ColorRayo[i], *this), 1));
        const QPointF desde = PuntoRayo(i, 330) / 15;
        const QPointF hasta = PuntoRayo(i, 930) / 15;
        g.drawLine(desde, hasta);
    }
}

ParedProp::ParedProp(Dibujo& d, QWidget* principal)
    : QDialog(principal), d_(d), principal_(principal) {
    setObjectName(QStringLiteral("ParedProp"));
    setWindowTitle(QStringLiteral("Propiedades de Muros y Tabiques"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    LetraDeDiseno(*this);
    setFixedSize(Px(5010), Px(3540));

    Frame1 = NuevoControl<MarcoAbanico>("Frame1", this, 120, 120, 1875, 3285);
    TxtAngulo = CajaNumero("TxtAngulo", Frame1, 1110, 390, 435, 315);
    auto* Label5 = NuevoControl<QLabel>("Label5", QStringLiteral("o"), Frame1, 1590, 330, 195, 165);
    QFont pequena = Label5->font(); // a small raised "o": degrees
    pequena.setPointSizeF(6);
    Label5->setFont(pequena);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    std::array<QSizeF, 14> leyendas{};
    for (int i = 1; i <= 13; ++i) {
        const QString texto = QString::number(AnguloRayo(i)) + QChar(0x00BA);
        auto* etiqueta = new EtiquetaAngulo(i, texto, Frame1);
        const QFontMetricsF medida(etiqueta->font());
        leyendas[i] = QSizeF(medida.horizontalAdvance(texto), medida.height()) * 15;
        ConectarEvento(etiqueta, &EtiquetaAngulo::Click, this, &ParedProp::EtiquetaAngulo_Click);
        ConectarEvento(etiqueta, &EtiquetaAngulo::DblClick, this,
                       &ParedProp::EtiquetaAngulo_DblClick);
        EtiquetaAngulo_[i] = etiqueta;
    }
    const std::array<QPointF, 14> centros = CentrosEtiquetas(leyendas);
    for (int i = 1; i <= 13; ++i) {
        const double ancho = std::max(EtiquetaAngulo_[i]->text().size() <= 2   ? 225.0
                                      : EtiquetaAngulo_[i]->text().size() == 3 ? 285.0
                                                                               : 345.0,
                                      leyendas[i].width());
        Colocar(EtiquetaAngulo_[i], centros[i].x() - ancho / 2, centros[i].y() - 112, ancho, 225);
    }

    Frame2 = NuevoControl<QGroupBox>("Frame2", QStringLiteral("Dimensiones"), this, 2130, 120, 2745,
                                     1515);
    Label4[0] =
        NuevoControl<QLabel>("Label4(0)", QStringLiteral("Longitud"), Frame2, 180, 300, 1365, 255);
    txtLongitud = CajaNumero("txtLongitud", Frame2, 1740, 240, 735, 315);
    Tipo[0] = NuevoControl<QRadioButton>("Tipo(0)", QStringLiteral("Ancho Muro"), Frame2, 150, 690,
                                         1395, 255);
    TxtAnchoMuro = CajaNumero("TxtAnchoMuro", Frame2, 1740, 690, 735, 315);
    Label4[1] =
        NuevoControl<QLabel>("Label4(1)", QStringLiteral("Anchura"), Frame2, 180, 900, 1365, 255);
    Label4[1]->hide();
    Tipo[1] = NuevoControl<QRadioButton>("Tipo(1)", QStringLiteral("Ancho Tabique"), Frame2, 150,
                                         1020, 1545, 255);
    TxtAnchoTabique = CajaNumero("TxtAnchoTabique", Frame2, 1740, 1020, 735, 315);
    for (int i = 0; i < 2; ++i)
        ConectarEvento(Tipo[i], &QRadioButton::clicked, this, [this, i] { Tipo_Click(i); });
    for (QLineEdit* caja : {txtLongitud, TxtAnchoMuro, TxtAnchoTabique}) {
        new FiltroTecla(ClaseFiltro::Decimal, caja);
        new SeleccionarAlEnfocar(caja);
    }

    auto* Frame3 = NuevoControl<QGroupBox>("Frame3", QStringLiteral("Coordenadas punto inicial"),
                                           this, 2130, 1740, 2745, 765);
    NuevoControl<QLabel>("Label2", QStringLiteral("X="), Frame3, 300, 330, 225, 285);
    TxtInicialX = CajaNumero("TxtInicialX", Frame3, 570, 300, 645, 315);
    TxtInicialX->setEnabled(false);
    NuevoControl<QLabel>("Label3", QStringLiteral("Y="), Frame3, 1410, 330, 255, 285);
    TxtInicialY = CajaNumero("TxtInicialY", Frame3, 1680, 300, 645, 315);
    TxtInicialY->setEnabled(false);

    // Room for the whole caption.
    ChkPredeterminar =
        NuevoControl<QCheckBox>("ChkPredeterminar", QStringLiteral("Salvar  como predeterminados"),
                                this, 2310, 2610, 2640, 285);

    const QString textos[2] = {QStringLiteral("Cancelar"), QStringLiteral("Aplicar")};
    for (int i = 0; i < 2; ++i) {
        Botones[i] = NuevoControl<QPushButton>(QStringLiteral("Botones(%1)").arg(i), textos[i],
                                               this, 2310 + 1290 * i, 3030, 1155, 375);
        // Neither button answers Enter or Escape.
        Botones[i]->setAutoDefault(false);
        ConectarEvento(Botones[i], &QPushButton::clicked, this, [this, i] { Botones_Click(i); });
    }
}

void ParedProp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!cargado_) {
        cargado_ = true;
        ProtegerEvento([this] { Form_Load(); });
    }
}

void ParedProp::Form_Load() {
    AcoplarDialogo(*this, principal_);
    const TextosParedProp t = TextosDePared(d_, VarPared);
    txtLongitud->setText(t.Longitud);
    TxtAngulo->setText(t.Angulo);
    for (int i = 1; i <= 13; ++i)
        if (EtiquetaAngulo_[i]->text() == TxtAngulo->text() + QChar(0x00BA))
            EtiquetaAngulo_Click(i);
    TxtAnchoMuro->setText(t.AnchoMuro);
    TxtAnchoTabique->setText(t.AnchoTabique);
    diseno_ = t.Diseno;
    switch (diseno_) {
    case DisenoParedProp::Muro:
        Tipo[0]->setChecked(true);
        Tipo_Click(0);
        break;
    case DisenoParedProp::Pilar:
        ChkPredeterminar->hide();
        Tipo[0]->hide();
        Tipo[1]->hide();
        TxtAnchoTabique->hide();
        Label4[1]->show();
        TxtAnchoMuro->move(TxtAnchoMuro->x(), Px(900));
        txtLongitud->move(txtLongitud->x(), Px(440));
        Label4[0]->move(Label4[0]->x(), Px(500));
        break;
    case DisenoParedProp::Tabique:
        Tipo[1]->setChecked(true);
        Tipo_Click(1);
        break;
    case DisenoParedProp::Disenado:
        break;
    }
    TxtInicialX->setText(t.InicialX);
    TxtInicialY->setText(t.InicialY);
}

void ParedProp::HabilitarCaja(QLineEdit* caja, bool habilitada) {
    caja->setEnabled(habilitada);
    QPalette paleta = caja->palette();
    const QColor fondo = habilitada ? QColorDe(kBlanco) : ColorFondoBoton();
    paleta.setColor(QPalette::Active, QPalette::Base, fondo);
    paleta.setColor(QPalette::Inactive, QPalette::Base, fondo);
    paleta.setColor(QPalette::Disabled, QPalette::Base, fondo);
    // The open box is white whatever the colour scheme: its text stands out on it.
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::Text,
                        TextoLegible(fondo, palette().color(grupo, QPalette::Text)));
    caja->setPalette(paleta);
}

void ParedProp::Tipo_Click(int Index) {
    HabilitarCaja(TxtAnchoMuro, Index == 0);
    HabilitarCaja(TxtAnchoTabique, Index == 1);
}

void ParedProp::EtiquetaAngulo_Click(int Index) {
    for (int i = 1; i <= 13; ++i) {
        const ColorVB color = i == Index ? kColorElegido : kColorIdle;
        Frame1->ColorRayo[i] = color;
        QPalette paleta = EtiquetaAngulo_[i]->palette();
        paleta.setColor(QPalette::WindowText, ColorEnAbanico(color, *EtiquetaAngulo_[i]));
        EtiquetaAngulo_[i]->setPalette(paleta);
    }
    Frame1->update();
    const QString texto = EtiquetaAngulo_[Index]->text();
    TxtAngulo->setText(texto.left(texto.size() - 1));
}

void ParedProp::EtiquetaAngulo_DblClick(int Index) {
    // The label's angle is chosen first, as the click before every double-click does.
    EtiquetaAngulo_Click(Index);
    Botones_Click(1);
}

void ParedProp::Botones_Click(int Index) {
    if (cerrado_)
        return;
    if (Index == 0) {
        Paso([&] { CancelarParedProp(d_, VarPared); });
    } else {
        EntradaParedProp e;
        e.Longitud = txtLongitud->text();
        e.Angulo = TxtAngulo->text();
        e.AnchoMuro = TxtAnchoMuro->text();
        e.AnchoTabique = TxtAnchoTabique->text();
        e.Opcion = Tipo[0]->isChecked()   ? OpcionTipo::Muro
                   : Tipo[1]->isChecked() ? OpcionTipo::Tabique
                                          : OpcionTipo::Ninguna;
        e.Predeterminar = ChkPredeterminar->isChecked();
        e.Pilar = diseno_ == DisenoParedProp::Pilar;
        AplicarParedProp(d_, VarPared, e);
    }
    cerrado_ = true;
    done(Index == 0 ? QDialog::Rejected : QDialog::Accepted);
}

void ParedProp::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept(); // Escape does not close this dialog
        return;
    }
    QDialog::keyPressEvent(e);
}

void ParedProp::reject() {
    ProtegerEvento([this] { Botones_Click(0); });
}

void MostrarParedProp(Dibujo& d, QWidget* principal, int16_t VarPared) {
    ParedProp dialogo(d, principal);
    dialogo.VarPared = VarPared;
    servicios().MostrarModal(dialogo);
}
