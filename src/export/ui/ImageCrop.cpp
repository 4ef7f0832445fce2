#include "export/ui/ImageCrop.h"

#include "export/MapaBits.h"
#include "platform/ImagenesBarra.h"
#include "platform/LimiteEventos.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "platform/Twips.h"
#include "platform/ui/BotonImagen.h"
#include "platform/ui/DisenoDialogo.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <new>

namespace {

// The design's client area and the viewport, twips.
constexpr float kAnchoDialogo = 9495, kAltoDialogo = 6390;
constexpr float kAnchoVisor = 8145, kAltoVisor = 5925;

// The runtime's mouse buttons as a bit set: Qt numbers them the same way.
int Botones(Qt::MouseButtons b) {
    return int(b & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

void Aviso(const QString& texto) {
    servicios().MsgBox(texto, vbExclamation, QStringLiteral("Aviso"));
}

int Mayusculas(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Picture1: the export picture and the dotted frame over it.
class LaminaRecorte : public QWidget {
public:
    LaminaRecorte(ImageCrop& dialogo, QWidget* padre) : QWidget(padre), d_(dialogo) {
        setObjectName(QStringLiteral("Picture1"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        ProtegerEvento([&] { Pintar(e->rect()); });
    }
    void Pintar(const QRect& zona) {
        QPainter g(this);
        g.drawImage(zona, d_.Imagen(), zona);
        const Marco& m = d_.Seleccion().Shape1;
        if (!m.Visible)
            return;
        g.setPen(QPen(Qt::black, 1, Qt::DotLine));
        g.setBrush(Qt::NoBrush);
        const QRect r = PixelesDe(m.Left, m.Top, m.Width, m.Height);
        g.drawRect(r.adjusted(0, 0, -1, -1).normalized());
    }
    void mousePressEvent(QMouseEvent* e) override {
        ProtegerEvento([&] {
            d_.Picture1_MouseDown(Botones(e->button()), Mayusculas(e->modifiers()), X(e), Y(e));
        });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        ProtegerEvento([&] {
            d_.Picture1_MouseMove(Botones(e->buttons()), Mayusculas(e->modifiers()), X(e), Y(e));
        });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        ProtegerEvento([&] {
            d_.Picture1_MouseUp(Botones(e->button()), Mayusculas(e->modifiers()), X(e), Y(e));
        });
    }

private:
    static float X(QMouseEvent* e) { return Twips(e->position().x()); }
    static float Y(QMouseEvent* e) { return Twips(e->position().y()); }

    ImageCrop& d_;
};

} // namespace

ImageCrop::ImageCrop(QImage imagen, float W, float H, QWidget* padre)
    : QDialog(padre), imagen_(std::move(imagen)), W_(W), H_(H) {
    setObjectName(QStringLiteral("ImageCrop"));
    setWindowTitle(QStringLiteral("Exportación a BitMap"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    LetraDeDiseno(*this);
    setFixedSize(Px(kAnchoDialogo), Px(kAltoDialogo));

    ContImagen = NuevoControl<QWidget>("ContImagen", this, 90, 90, kAnchoVisor, kAltoVisor);
    ContImagen->setAutoFillBackground(true);
    ContImagen->setBackgroundRole(QPalette::Dark);
    Picture1 = new LaminaRecorte(*this, ContImagen);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    Situar(HScroll1, QStringLiteral("HScroll1"), 90, 6015, kAnchoVisor, 255);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    Situar(VScroll1, QStringLiteral("VScroll1"), 8205, 90, 255, kAltoVisor);

    Picture3 = NuevoControl<QWidget>("Picture3", this, kAnchoDialogo - 870, 0, 870, kAltoDialogo);
    auto boton = [&](int indice, const QString& caption, const char* nombre) {
        auto* b = new BotonImagen(indice, Picture3);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setCaption(caption);
        b->setPicture(ImagenBarra(caption));
        return b;
    };
    BotonEdicion[3] = boton(3, QStringLiteral("Reiniciar"), "BotonEdicion3");
    BotonEdicion[3]->setToolTip(QStringLiteral("Elimina el rectángulo de selección"));
    Colocar(BotonEdicion[3], 30, 30, 765, 795);
    BotonEdicion[2] = boton(2, QStringLiteral("Guardar"), "BotonEdicion2");
    Colocar(BotonEdicion[2], 0, 840, 795, 795);
    BotonEdicion[1] = boton(1, QStringLiteral("Clipboard"), "BotonEdicion1");
    Colocar(BotonEdicion[1], 0, 1650, 795, 795);
    BttCancelar = boton(0, QStringLiteral("Salir"), "BttCancelar");
    Colocar(BttCancelar, 30, 5550, 765, 765);
    for (int i = 1; i <= 3; ++i)
        ConectarEvento(BotonEdicion[i], &BotonImagen::Accion, this,
                       [this](int Index) { Paso([&] { BotonEdicion_Accion(Index); }); });
    ConectarEvento(BttCancelar, &BotonImagen::Accion, this, [this] { BttCancelar_Accion(); });

    // Load.
    HScroll1->setRange(0, 100);
    HScroll1->setPageStep(20);
    HScroll1->setSingleStep(4);
    VScroll1->setRange(0, 100);
    VScroll1->setPageStep(20);
    VScroll1->setSingleStep(5);
    ConectarEvento(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    ConectarEvento(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    Picture1->setGeometry(0, 0, imagen_.width(), imagen_.height());
    Picture1_Resize();
}

ImageCrop::~ImageCrop() = default;

void ImageCrop::Picture1_Resize() {
    HScroll1->setEnabled(W_ > kAnchoVisor);
    VScroll1->setEnabled(H_ > kAltoVisor);
}

void ImageCrop::HScroll1_Change() {
    laminaLeft_ = float(-(W_ - kAnchoVisor) * (HScroll1->value() / 100.0));
    Picture1->move(Px(laminaLeft_), Picture1->y());
}

void ImageCrop::VScroll1_Change() {
    laminaTop_ = float(-(H_ - kAltoVisor) * (VScroll1->value() / 100.0));
    Picture1->move(Picture1->x(), Px(laminaTop_));
}

void ImageCrop::Picture1_MouseDown(int, int, float X, float Y) {
    sel_.Pulsar(X, Y);
    Picture1->update();
}

void ImageCrop::Picture1_MouseMove(int Button, int, float X, float Y) {
    const AvanceBarras avance =
        sel_.Mover(Button, X, Y, laminaLeft_, laminaTop_, kAnchoVisor, kAltoVisor);
    // A bar left disabled (the picture fits the viewport) does not pan it.
    if (avance.H && HScroll1->isEnabled())
        HScroll1->setValue(HScroll1->value() + 1);
    if (avance.V && VScroll1->isEnabled())
        VScroll1->setValue(VScroll1->value() + 1);
    Picture1->update();
}

void ImageCrop::Picture1_MouseUp(int, int, float, float) {
    Paso([&] {
        const QRect pixeles = sel_.Soltar(W_, H_);
        // An empty rectangle would copy the whole picture.
        picture2_ = pixeles.isEmpty() ? QImage() : imagen_.copy(pixeles);
        // Qt tells a copy it could not allocate by leaving it null.
        recorteSinMemoria_ = !pixeles.isEmpty() && picture2_.isNull();
    });
    Picture1->update();
}

void ImageCrop::Recortar() {
    if (!recorteSinMemoria_)
        return;
    picture2_ = imagen_.copy(sel_.Pixeles(imagen_.width(), imagen_.height()));
    recorteSinMemoria_ = picture2_.isNull();
}

bool ImageCrop::AsegurarSeleccion() {
    Recortar();
    if (recorteSinMemoria_)
        throw std::bad_alloc();
    // A frame of no width or height, or one that covers none of the picture,
    // frames nothing.
    if (sel_.Shape1.Visible && !picture2_.isNull() && !picture2_.size().isEmpty())
        return true;
    const int respuesta =
        servicios().MsgBox(QStringLiteral("Debe seleccionar un área antes de guardar.\r\n"
                                          "¿Desea seleccionar todo el dibujo?"),
                           vbYesNo + vbQuestion, QStringLiteral("Selección de área"));
    if (respuesta != vbYes)
        return false;
    sel_.Shape1 = Marco{0, 0, W_, H_, true};
    Picture1_MouseUp(0, 0, 0, 0);
    if (recorteSinMemoria_)
        throw std::bad_alloc();
    return !picture2_.isNull();
}

void ImageCrop::BotonEdicion_Accion(int Index) {
    switch (Index) {
    case 1:
        try {
            if (AsegurarSeleccion())
                servicios().CopiarImagen(picture2_);
        } catch (const std::bad_alloc&) {
            Aviso(QStringLiteral("No hay memoria suficiente para copiar el mapa de bits al "
                                 "portapapeles."));
        }
        break;
    case 2:
        try {
            if (AsegurarSeleccion())
                Guardar();
        } catch (const std::bad_alloc&) {
            Aviso(QStringLiteral("No hay memoria suficiente para guardar el mapa de bits."));
        }
        break;
    case 3:
        sel_.Reiniciar(W_);
        picture2_ = QImage();
        recorteSinMemoria_ = false;
        Picture1->update();
        break;
    default:
        break;
    }
}

void ImageCrop::Guardar() {
    PeticionArchivo p;
    p.guardar = true;
    p.filtro = QStringLiteral("Mapa de Bits de Windows (*.bmp)|*.bmp");
    p.extension = QStringLiteral("bmp");
    p.carpeta = CarpetaDibujos();
    p.nombre = archivo_;
    const std::optional<QString> f = servicios().ElegirArchivo(p);
    if (!f)
        return;
    archivo_ = *f;
    const QString nativa = QDir::toNativeSeparators(*f);
    try {
        if (GuardarBmpUnBit(picture2_, *f))
            return;
    } catch (const std::bad_alloc&) {
        // What the bitmap took is free again: room for the message.
        Aviso(QStringLiteral("No hay memoria suficiente para guardar el mapa de bits en el "
                             "archivo\r\n%1")
                  .arg(nativa));
        return;
    }
    Aviso(
        QStringLiteral("No se ha podido guardar el mapa de bits en el archivo\r\n%1").arg(nativa));
}

void ImageCrop::BttCancelar_Accion() {
    done(QDialog::Rejected);
}
