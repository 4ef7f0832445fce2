#include "shell/Opciones.h"

#include "commands/ValoresOpciones.h"
#include "platform/LimiteEventos.h"
#include "platform/Servicios.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/FiltrosTecla.h"

#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QLabel* Etiqueta(const QString& texto, QWidget* padre, double left, double top, double width) {
    auto* l = new QLabel(texto, padre);
    Colocar(l, left, top, width, 255);
    return l;
}

QLineEdit* Caja(const QString& nombre, ClaseFiltro filtro, QWidget* padre, double left,
                double top) {
    auto* caja = NuevoControl<QLineEdit>(nombre, padre, left, top, 1095, 315);
    caja->setAlignment(Qt::AlignRight);
    new FiltroTecla(filtro, caja);
    return caja;
}

QCheckBox* Casilla(const QString& nombre, const QString& texto, QWidget* padre, double top) {
    return NuevoControl<QCheckBox>(nombre, texto, padre, 180, top, 3255, 285);
}

// A box that gains the focus selects its whole text; after a click, once the
// click has placed the cursor.
class SeleccionarTodo : public QObject {
public:
    explicit SeleccionarTodo(QLineEdit* caja) : QObject(caja), caja_(caja) {
        caja->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn) {
            caja_->selectAll();
            if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, caja_, [c = caja_] { c->selectAll(); });
        }
        return false;
    }

private:
    QLineEdit* caja_;
};

} // namespace

Opciones::Opciones(Dibujo& d, QWidget* principal, const QString& rutaConfiguracion)
    : QDialog(principal), d_(d), rutaConfiguracion_(rutaConfiguracion) {
    setObjectName(QStringLiteral("Opciones"));
    setWindowTitle(QStringLiteral("Configuración"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    setFixedSize(5790 / 15, 3450 / 15);

    auto* Frame1 = NuevoControl<QGroupBox>("Frame1", QStringLiteral("Dimensiones"), this, 120, 120,
                                           3615, 1125);
    Etiqueta(QStringLiteral("Ancho de la hoja:"), Frame1, 180, 360, 1455);
    TxtAnchoHoja = Caja(QStringLiteral("TxtAnchoHoja"), ClaseFiltro::Entero, Frame1, 1680, 300);
    Etiqueta(QStringLiteral("mm"), Frame1, 2865, 360, 495);
    Etiqueta(QStringLiteral("Alto de la hoja:"), Frame1, 180, 750, 1455);
    TxtAltoHoja = Caja(QStringLiteral("TxtAltoHoja"), ClaseFiltro::Entero, Frame1, 1680, 690);
    Etiqueta(QStringLiteral("mm"), Frame1, 2865, 750, 495);

    auto* Frame2 = NuevoControl<QGroupBox>("Frame2", QStringLiteral("Cuadrícula"), this, 120, 1335,
                                           3615, 1200);
    ChkVisible =
        Casilla(QStringLiteral("ChkVisible"), QStringLiteral("Mostrar cuadrícula"), Frame2, 270);
    ChkIman = Casilla(QStringLiteral("ChkIman"), QStringLiteral("Activar cuadrícula"), Frame2, 570);
    Etiqueta(QStringLiteral("Espaciado"), Frame2, 180, 870, 1455);
    TxtCuadricula = Caja(QStringLiteral("TxtCuadricula"), ClaseFiltro::Decimal, Frame2, 1680, 810);
    Etiqueta(QStringLiteral("m."), Frame2, 2865, 870, 495);

    auto* Frame3 = NuevoControl<QGroupBox>("Frame3", QStringLiteral("Presentación en pantalla"),
                                           this, 120, 2625, 3615, 675);
    ChkArrastre =
        Casilla(QStringLiteral("ChkArrastre"), QStringLiteral("Arrastre inmediato"), Frame3, 285);

    const auto boton = [this](const QString& nombre, const QString& texto, double top) {
        auto* b = NuevoControl<QPushButton>(nombre, texto, this, 3885, top, 1785, 375);
        b->setAutoDefault(false); // no default button: Enter presses nothing
        return b;
    };
    BttAplicar = boton(QStringLiteral("BttAplicar"), QStringLiteral("Aplicar"), 210);
    BttOriginales =
        boton(QStringLiteral("BttOriginales"), QStringLiteral("Valores originales"), 690);
    BttPredeterminar =
        boton(QStringLiteral("BttPredeterminar"), QStringLiteral("Predeterminar"), 1170);
    BttCancelar = boton(QStringLiteral("BttCancelar"), QStringLiteral("Cancelar"), 1650);
    ConectarEvento(BttAplicar, &QPushButton::clicked, this, &Opciones::BttAplicar_Click);
    ConectarEvento(BttOriginales, &QPushButton::clicked, this, &Opciones::BttOriginales_Click);
    ConectarEvento(BttPredeterminar, &QPushButton::clicked, this,
                   &Opciones::BttPredeterminar_Click);
    ConectarEvento(BttCancelar, &QPushButton::clicked, this, &Opciones::BttCancelar_Click);

    for (QLineEdit* caja : {TxtAnchoHoja, TxtAltoHoja, TxtCuadricula})
        new SeleccionarTodo(caja);

    CargarControles();
}

void Opciones::CargarControles() {
    const TextosOpciones t = TextosDeOpciones(d_);
    TxtAnchoHoja->setText(t.AnchoHoja);
    TxtAltoHoja->setText(t.AltoHoja);
    ChkArrastre->setChecked(t.Arrastre);
    ChkIman->setChecked(t.Iman);
    ChkVisible->setChecked(t.Visible);
    TxtCuadricula->setText(t.Cuadricula);
}

bool Opciones::AplicarValores() {
    TextosOpciones t;
    t.AnchoHoja = TxtAnchoHoja->text();
    t.AltoHoja = TxtAltoHoja->text();
    t.Cuadricula = TxtCuadricula->text();
    t.Arrastre = ChkArrastre->isChecked();
    t.Iman = ChkIman->isChecked();
    t.Visible = ChkVisible->isChecked();
    Configuracion c;
    QLineEdit* mala = nullptr;
    switch (LeerOpciones(d_, t, c)) {
    case CajaOpciones::AnchoHoja:
        mala = TxtAnchoHoja;
        break;
    case CajaOpciones::AltoHoja:
        mala = TxtAltoHoja;
        break;
    case CajaOpciones::Cuadricula:
        mala = TxtCuadricula;
        break;
    case CajaOpciones::Ninguna:
        break;
    }
    if (mala) {
        servicios().Pitido();
        mala->setFocus(Qt::OtherFocusReason);
        mala->selectAll();
        return false;
    }
    ::AplicarValores(d_, c);
    return true;
}

void Opciones::BttAplicar_Click() {
    if (AplicarValores())
        accept();
}

void Opciones::BttPredeterminar_Click() {
    if (!AplicarValores())
        return;
    const QString ruta = QDir::toNativeSeparators(rutaConfiguracion_);
    // A file left alone is named, and why.
    const auto dejado = [&](const QString& porque) {
        return QStringLiteral("No se ha guardado la configuración: el archivo\r\n") + ruta +
               QStringLiteral("\r\n") + porque;
    };
    QString aviso;
    switch (EscribirConfiguracion(rutaConfiguracion_, ConfiguracionDe(d_))) {
    case ResultadoConfiguracion::Guardada:
        return;
    case ResultadoConfiguracion::NoGuardada:
        aviso = QStringLiteral("No se ha podido guardar la configuración en ") + ruta;
        break;
    case ResultadoConfiguracion::CodificacionAjena:
        aviso = dejado(QStringLiteral("está en una codificación que el programa no lee y se ha "
                                      "dejado como estaba.\r\nGuárdelo como ANSI o UTF-8 y "
                                      "vuelva a intentarlo."));
        break;
    case ResultadoConfiguracion::NoLeida:
        aviso = dejado(QStringLiteral("no se ha podido leer y se ha dejado como estaba."));
        break;
    case ResultadoConfiguracion::EnUso:
        aviso = dejado(QStringLiteral("lo está usando otro programa y se ha dejado como estaba."
                                      "\r\nVuelva a intentarlo dentro de un momento."));
        break;
    case ResultadoConfiguracion::SinMemoria:
        aviso = dejado(QStringLiteral("es demasiado grande para la memoria disponible y se ha "
                                      "dejado como estaba."));
        break;
    }
    servicios().MsgBox(aviso, vbOKOnly + vbExclamation, QStringLiteral("Aviso"));
}

void Opciones::BttOriginales_Click() {
    ValoresOriginales(d_);
    CargarControles();
}

void Opciones::BttCancelar_Click() {
    reject();
}
