#include "furniture/ui/DialogoMueble.h"

#include "furniture/PropiedadesMueble.h"
#include "furniture/ui/ImagenesMueble.h"
#include "platform/LimiteEventos.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/FiltrosTecla.h"
#include "platform/ui/SSRibbon.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

void Colocar(QWidget* control, const LugarDiseno& l) {
    Colocar(control, l.Left, l.Top, l.Width, l.Height);
}

// The button's face without its bevel.
QSize AreaImagen(const QWidget* boton) {
    return boton->size() - QSize(6, 6);
}

} // namespace

DialogoMueble::DialogoMueble(Dibujo& d, TipoMueble tipo, QWidget* principal, bool conDueno)
    : QDialog(conDueno ? principal : nullptr), d_(d), tipo_(tipo), principal_(principal) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    LetraDeDiseno(*this);
}

void DialogoMueble::Disenar(const QString& nombre, const QString& caption, int ancho, int alto) {
    setObjectName(nombre);
    setWindowTitle(caption);
    setFixedSize(Px(ancho), Px(alto));
}

void DialogoMueble::Comunes(LugarDiseno check, LugarDiseno aplicar, LugarDiseno cancelar) {
    Check1 = NuevoControl<QCheckBox>("Check1", QStringLiteral("Guardar como modelo"), this, check);
    Command2 = NuevoControl<QPushButton>("Command2", QStringLiteral("Cancelar"), this, cancelar);
    Command1 = NuevoControl<QPushButton>("Command1", QStringLiteral("Aplicar"), this, aplicar);
    // No default button: Enter clicks nothing.
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    ConectarEvento(Command1, &QPushButton::clicked, this, &DialogoMueble::Command1_Click);
    ConectarEvento(Command2, &QPushButton::clicked, this, &DialogoMueble::Command2_Click);
}

SSRibbon* DialogoMueble::Boton(QWidget* marco, const QString& nombre, int indice, LugarDiseno lugar,
                               std::function<void(ElementoMueble&)> poner) {
    auto* b = new SSRibbon(indice, marco);
    b->setObjectName(nombre);
    Colocar(b, lugar);
    b->setIconSize(AreaImagen(b));
    if (poner)
        imagenes_.push_back({b, std::move(poner)});
    return b;
}

void DialogoMueble::FilaBotones(QWidget* marco, const std::vector<BotonCodigo>& botones) {
    for (size_t i = 0; i < botones.size(); ++i) {
        const OrientacionMueble codigo = botones[i].Codigo;
        SSRibbon* b = Boton(marco, QStringLiteral("Dist(%1)").arg(i), int(i), botones[i].Lugar,
                            [codigo](ElementoMueble& m) { m.Orientacion = codigo; });
        ConectarEvento(b, &SSRibbon::Click, this, [this](int Index, bool) { Dist_Click(Index); });
        Dist.push_back(b);
        codigos_.push_back(codigo);
    }
}

void DialogoMueble::PulsarCodigo(const ElementoMueble& m) {
    const int k = BotonDeCodigo(codigos_, m.Orientacion);
    if (k >= 0)
        Dist[size_t(k)]->setPulsado(true);
}

void DialogoMueble::Dist_Click(int Index) {
    if (Index >= 0 && size_t(Index) < codigos_.size())
        EscribirCodigo(&ElementoMueble::Orientacion, codigos_[size_t(Index)]);
}

QRadioButton* DialogoMueble::Opcion(QWidget* padre, const QString& nombre, const QString& caption,
                                    LugarDiseno lugar) {
    auto* opcion = NuevoControl<QRadioButton>(nombre, caption, padre, lugar);
    MarcaEstrecha(opcion);
    return opcion;
}

void DialogoMueble::MarcaEstrecha(QAbstractButton* boton) {
    // The gap after the mark gives way first where the caption needs the room: the
    // bathtub's lengths fill their design width to the pixel.
    constexpr int kMarca = 11, kHueco = 2;
    const int sobra =
        boton->width() - kMarca - boton->fontMetrics().horizontalAdvance(boton->text());
    const int hueco = std::clamp(sobra, 0, kHueco);
    boton->setStyleSheet(QStringLiteral("QRadioButton, QCheckBox { spacing: %1px; }"
                                        "QRadioButton::indicator, QCheckBox::indicator"
                                        " { width: %2px; height: %2px; }")
                             .arg(hueco)
                             .arg(kMarca));
}

QLineEdit* DialogoMueble::Caja(QWidget* padre, const QString& nombre, LugarDiseno lugar) {
    auto* caja = NuevoControl<QLineEdit>(nombre, padre, lugar);
    new FiltroTecla(ClaseFiltro::Decimal, caja);
    new SeleccionarAlEnfocar(caja);
    return caja;
}

const ElementoMueble& DialogoMueble::Leer() const {
    return d_.Mueble(tipo_).Leer(Numero);
}

ElementoMueble& DialogoMueble::Escribir() {
    return d_.Mueble(tipo_)(Numero);
}

void DialogoMueble::EscribirCodigo(QString ElementoMueble::*miembro, const QString& codigo) {
    Paso([&] { Escribir().*miembro = codigo; });
}

void DialogoMueble::EscribirCodigo(Codigo<OrientacionMueble> ElementoMueble::*miembro,
                                   OrientacionMueble codigo) {
    Paso([&] { Escribir().*miembro = codigo; });
}

void DialogoMueble::EscribirNumero(double ElementoMueble::*miembro, double valor) {
    Paso([&] { Escribir().*miembro = valor; });
    ActualizarImagenes();
}

void DialogoMueble::ElegirCuenta(QRadioButton* const* opciones, double cuenta, int maximo) {
    const int n = OpcionDeCuenta(cuenta, 1, maximo);
    if (n > 0)
        opciones[n]->setChecked(true);
}

bool DialogoMueble::EscribirCajas(
    const std::vector<std::pair<QLineEdit*, double ElementoMueble::*>>& cajas) {
    std::vector<CajaMedida> medidas;
    for (const auto& [caja, miembro] : cajas)
        medidas.push_back({miembro, caja->text()});
    int rechazada = -1;
    Paso([&] { rechazada = EscribirMedidas(d_, tipo_, Numero, medidas); });
    if (rechazada < 0) {
        ActualizarImagenes();
        return true;
    }
    QLineEdit* caja = cajas[size_t(rechazada)].first;
    servicios().Pitido();
    caja->setFocus(Qt::OtherFocusReason);
    caja->selectAll();
    return false;
}

void DialogoMueble::ActualizarImagenes() {
    if (!d_.Mueble(tipo_).Existe(Numero))
        return;
    const ElementoMueble base = Leer();
    for (const Imagen& i : imagenes_) {
        ElementoMueble m = base;
        i.poner(m);
        // Drawn by the button for the face it shows, at the screen's ratio.
        i.boton->setImagen([m](QSize tamano, qreal escala, const QColor& cara) {
            return ImagenSimboloEnCaja(m, tamano, escala, TintaSobreCara(cara));
        });
    }
}

bool DialogoMueble::Form_Load() {
    try {
        Cargar();
    } catch (const ErrorEjecucion&) {
        cerrado_ = true;
        return false;
    }
    ActualizarImagenes();
    return true;
}

void DialogoMueble::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AcoplarDialogo(*this, principal_);
}

void DialogoMueble::Command1_Click() {
    if (cerrado_ || !AplicarCajas())
        return;
    if (Check1->isChecked())
        Paso([&] { CopiarModelo(d_, tipo_, Numero); });
    cerrado_ = true;
    done(QDialog::Accepted);
}

void DialogoMueble::Command2_Click() {
    cerrado_ = true;
    done(QDialog::Rejected);
}

void DialogoMueble::reject() {
    ProtegerEvento([this] { Command2_Click(); });
}
