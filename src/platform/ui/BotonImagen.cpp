#include "platform/ui/BotonImagen.h"

#include "platform/ui/TextoLegible.h"

#include <QMouseEvent>
#include <QPainter>

BotonImagen::BotonImagen(int indice, QWidget* padre)
    : QWidget(padre), indice_(indice), fondo_(palette().color(QPalette::Button)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void BotonImagen::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void BotonImagen::setPicture(const QIcon& imagen) {
    imagen_ = imagen;
    update();
}

void BotonImagen::setBordeElevado(bool elevado) {
    if (bordeElevado_ == elevado)
        return;
    bordeElevado_ = elevado;
    update();
}

QSize BotonImagen::sizeHint() const {
    return {56, 52};
}

void BotonImagen::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), fondo_);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (bordeElevado_ || pulsado_) {
        g.setPen(pulsado_ ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
        g.drawLine(r.topLeft(), r.topRight());
        g.drawLine(r.topLeft(), r.bottomLeft());
        g.setPen(pulsado_ ? palette().color(QPalette::Light) : palette().color(QPalette::Dark));
        g.drawLine(r.bottomLeft(), r.bottomRight());
        g.drawLine(r.topRight(), r.bottomRight());
    }
    const int lado = qMax(0, qMin(width() - 8, height() - 24));
    if (!imagen_.isNull())
        imagen_.paint(&g, QRect((width() - lado) / 2, 4, lado, lado));
    // The face keeps the colour it was made with; the caption stands out on it
    // whatever the colour scheme says.
    g.setPen(TextoLegible(fondo_, palette().color(QPalette::ButtonText)));
    g.drawText(QRect(0, height() - 18, width(), 16), Qt::AlignCenter, caption_);
}

void BotonImagen::mouseMoveEvent(QMouseEvent*) {
    emit MouseOver(indice_);
}

void BotonImagen::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pulsado_ = true;
        update();
    }
}

void BotonImagen::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pulsado_)
        return;
    pulsado_ = false;
    update();
    if (rect().contains(e->position().toPoint()))
        emit Accion(indice_);
}
