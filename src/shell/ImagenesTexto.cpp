#include "shell/ImagenesTexto.h"

#include "shell/ControlTextoLibre.h"

namespace {

// The box in a quarter of the memory when every pixel is an opaque grey, as the
// text, its border and its ground are unless the fonts are smoothed in colour.
QImage Compacta(const QImage& imagen) {
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(fila[x]) != 255 || qRed(fila[x]) != qGreen(fila[x]) ||
                qRed(fila[x]) != qBlue(fila[x]))
                return imagen;
    }
    return imagen.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

ImagenesTexto::ImagenesTexto(const QFont& letra, QWidget* hoja)
    : hoja_(hoja), sello_(new CajaTexto(letra, hoja)) {}

const QImage& ImagenesTexto::De(const ElementoTextoLibre& t) {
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
