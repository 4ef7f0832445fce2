#include "platform/ui/SSRibbon.h"

#include <QPainter>

#include <cmath>

SSRibbon::SSRibbon(int indice, QWidget* padre) : QToolButton(padre), indice_(indice) {
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!isChecked())
            setChecked(true); // a latched button stays down when clicked again
        soltarOtros();
        emit Click(indice_, isChecked());
    });
}

void SSRibbon::setPulsado(bool pulsado) {
    setChecked(pulsado);
    if (pulsado)
        soltarOtros();
}

void SSRibbon::setGrupo(int grupo) {
    grupo_ = grupo;
}

void SSRibbon::soltarOtros() {
    if (!parentWidget())
        return;
    for (SSRibbon* otro :
         parentWidget()->findChildren<SSRibbon*>(QString(), Qt::FindDirectChildrenOnly))
        if (otro != this && otro->grupo_ == grupo_)
            otro->setChecked(false);
}

QColor SSRibbon::Cara() const {
    return palette().color(isChecked() || isDown() ? QPalette::Mid : QPalette::Button);
}

void SSRibbon::setImagen(DibujoImagen dibujo) {
    dibujo_ = std::move(dibujo);
    dibujadas_.clear();
    update();
}

const QImage& SSRibbon::Imagen(QSize tamano, qreal escala, const QColor& cara) {
    for (const Dibujada& d : dibujadas_)
        if (d.tamano == tamano && d.escala == escala && d.cara == cara.rgba())
            return d.imagen;
    // A few are kept: up and down, and a screen or scheme just left.
    constexpr size_t kGuardadas = 4;
    if (dibujadas_.size() == kGuardadas)
        dibujadas_.erase(dibujadas_.begin());
    dibujadas_.push_back({tamano, escala, cara.rgba(), dibujo_(tamano, escala, cara)});
    return dibujadas_.back().imagen;
}

void SSRibbon::PintarImagen(QPainter& g, const QRect& caja, const QColor& cara) {
    const qreal escala = g.device()->devicePixelRatioF();
    const QImage& imagen = Imagen(caja.size(), escala, cara);
    if (imagen.isNull())
        return;
    // Laid pixel for pixel from a whole device pixel: at a fractional ratio the
    // box's corner may fall inside one, and the picture would be resampled.
    // That pixel's start keeps the picture within the box's own pixels.
    const QTransform aDispositivo = g.deviceTransform();
    const QPointF esquina = aDispositivo.map(QPointF(caja.topLeft()));
    constexpr double kHolgura = 1.0 / 256; // what a ratio's rounding leaves short
    const QPointF pixel(std::floor(esquina.x() + kHolgura), std::floor(esquina.y() + kHolgura));
    g.drawImage(aDispositivo.inverted().map(pixel), imagen);
}

void SSRibbon::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const QPalette& p = palette();
    const bool abajo = isChecked() || isDown();
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor cara = Cara();
    g.fillRect(rect(), cara);
    // Two lines of bevel: light above and left when up, dark when down. Filled
    // as whole pixels, which a high-density screen lays on whole device pixels:
    // a pen would centre them on the pixels' edges, and at ratio 2 the far
    // lines would reach into the picture's box.
    const QColor arriba = abajo ? p.color(QPalette::Shadow) : p.color(QPalette::Light);
    const QColor debajo = abajo ? p.color(QPalette::Light) : p.color(QPalette::Shadow);
    for (int i = 0; i < 2; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        g.fillRect(QRect(b.left(), b.top(), b.width(), 1), arriba);
        g.fillRect(QRect(b.left(), b.top(), 1, b.height()), arriba);
        g.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), debajo);
        g.fillRect(QRect(b.right(), b.top(), 1, b.height()), debajo);
    }
    if (abajo) {
        g.setPen(QPen(p.color(QPalette::Highlight), 2));
        g.drawRect(QRectF(r).adjusted(3, 3, -2, -2));
    }
    QRect caja(QPoint(0, 0), iconSize());
    caja.moveCenter(rect().center() + (abajo ? QPoint(1, 1) : QPoint(0, 0)));
    if (dibujo_)
        PintarImagen(g, caja, cara);
    else if (!icon().isNull())
        icon().paint(&g, caja, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
