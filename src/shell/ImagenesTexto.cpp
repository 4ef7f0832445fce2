#include "shell/ImagenesTexto.h"

#include "shell/ControlTextoLibre.h"

#include <QEvent>

#include <functional>
#include <utility>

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
    return imagenes_
        .De(Clave{t.Text, t.FontSize, tamano, escala},
            [&] {
                sello_->Estampar(t);
                QImage imagen(tamano * escala, QImage::Format_ARGB32_Premultiplied);
                imagen.setDevicePixelRatio(escala);
                imagen.fill(Qt::transparent);
                sello_->render(&imagen, QPoint(), QRegion(), QWidget::DrawChildren);
                return ImagenPorTramos(imagen);
            })
        .Imagen();
}
