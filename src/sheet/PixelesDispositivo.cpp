#include "sheet/PixelesDispositivo.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int Entero(double v) {
    return int(std::clamp(v, -1e9, 1e9));
}

} // namespace

PixelesDispositivo::PixelesDispositivo(const QPainter& g) {
    const QTransform t = g.deviceTransform();
    sx_ = t.m11();
    sy_ = t.m22();
    entero_ = QPointF(std::floor(t.dx()), std::floor(t.dy()));
    fraccion_ = QPointF(t.dx(), t.dy()) - entero_;
    propios_ = sx_ == 1 && sy_ == 1 && fraccion_.isNull();
}

QPointF PixelesDispositivo::Punto(QPointF p) const {
    return {p.x() * sx_ + fraccion_.x(), p.y() * sy_ + fraccion_.y()};
}

QRect PixelesDispositivo::Caja(const QRect& r) const {
    const QPointF a = Punto(r.topLeft()), b = Punto(QPointF(r.x() + r.width(), r.y() + r.height()));
    const auto borde = [](double v) { return Entero(std::floor(v + 0.5)); };
    return QRect(QPoint(borde(a.x()), borde(a.y())), QPoint(borde(b.x()) - 1, borde(b.y()) - 1));
}

QRect PixelesDispositivo::Zona(const QRectF& r) const {
    const QPointF a = Punto(r.topLeft()), b = Punto(r.bottomRight());
    return QRect(QPoint(Entero(std::floor(a.x())), Entero(std::floor(a.y()))),
                 QPoint(Entero(std::ceil(b.x())), Entero(std::ceil(b.y()))));
}

QRectF PixelesDispositivo::EnHoja(const QRect& r) const {
    return QRectF(QPointF((r.x() - fraccion_.x()) / sx_, (r.y() - fraccion_.y()) / sy_),
                  QPointF((r.x() + r.width() - fraccion_.x()) / sx_,
                          (r.y() + r.height() - fraccion_.y()) / sy_));
}

// The device transform is the world's followed by the device's own part, the
// pixel ratio and the widget's place: the world's is replaced so that the whole
// maps onto the device by the offset's whole part alone.
QTransform PixelesDispositivo::EnDispositivo(const QPainter& g) const {
    const QTransform propia = g.worldTransform().inverted() * g.deviceTransform();
    return QTransform::fromTranslate(entero_.x(), entero_.y()) * propia.inverted();
}

void PixelesDispositivo::Llenar(QPainter& g, const std::vector<QRect>& cajas) const {
    if (propios_) {
        g.drawRects(cajas.data(), int(cajas.size()));
        return;
    }
    // One by one: Qt fills a scaled box as the box it maps to, rounded, where it
    // would lay a batch of them down as shapes.
    const QBrush relleno = g.brush();
    for (const QRect& r : cajas)
        g.fillRect(EnHoja(r), relleno);
}

void PixelesDispositivo::Llenar(QPainter& g, const QRect& caja, const QColor& color) const {
    if (propios_)
        g.fillRect(caja, color);
    else
        g.fillRect(EnHoja(caja), color);
}
