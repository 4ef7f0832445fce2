#include "shell/ImagenesTexto.h"

#include "shell/ControlTextoLibre.h"

#include <QEvent>

#include <functional>
#include <utility>

namespace {

// The picture of a box in as few bytes as its pixels allow. The ground, the
// border and the text are opaque: one byte a pixel when they are grey, as they
// are unless the colours or the smoothing of the fonts tint them, three
// otherwise; four only for a box that lets the sheet show through.
QImage Compacta(const QImage& imagen) {
    bool gris = true;
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            if (qAlpha(fila[x]) != 255)
                return imagen;
            gris = gris && qRed(fila[x]) == qGreen(fila[x]) && qRed(fila[x]) == qBlue(fila[x]);
        }
    }
    return imagen.convertToFormat(gris ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
}

} // namespace

// The box that paints the pictures. It takes the colours and the style of the
// sheet, as the texts' controls do, and says when they change.
class ImagenesTexto::Sello : public CajaTexto {
public:
    Sello(const QFont& letra, QWidget* hoja, std::function<void()> alCambiar)
        : CajaTexto(letra, hoja), alCambiar_(std::move(alCambiar)) {}

protected:
    void changeEvent(QEvent* e) override {
        CajaTexto::changeEvent(e);
        if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
            alCambiar_();
    }

private:
    std::function<void()> alCambiar_;
};

ImagenesTexto::ImagenesTexto(const QFont& letra, QWidget* hoja)
    : hoja_(hoja), sello_(new Sello(letra, hoja, [this] { imagenes_.Vaciar(); })) {}

ImagenesTexto::~ImagenesTexto() {
    delete sello_.data();
}

QImage ImagenesTexto::De(const ElementoTextoLibre& t) {
    const qreal escala = hoja_->devicePixelRatioF();
    const QSize tamano = CajaTexto::CajaDe(t).size();
    return imagenes_.De(Clave{t.Text, t.FontSize, tamano, escala}, [&] {
        sello_->Estampar(t);
        QImage imagen(tamano * escala, QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(escala);
        imagen.fill(Qt::transparent);
        sello_->render(&imagen, QPoint(), QRegion(), QWidget::DrawChildren);
        return Compacta(imagen);
    });
}
