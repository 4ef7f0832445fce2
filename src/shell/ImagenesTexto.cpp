#include "shell/ImagenesTexto.h"

#include "shell/ControlTextoLibre.h"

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

ImagenesTexto::ImagenesTexto(const QFont& letra, QWidget* hoja)
    : hoja_(hoja), sello_(new CajaTexto(letra, hoja)) {}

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
