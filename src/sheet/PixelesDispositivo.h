// The device pixels a painter lays the sheet's pixels on. A screen of high
// density gives a sheet pixel several device pixels, or a pixel and a half: a
// line or border laid in the sheet's pixels would be that many device pixels
// thick, or alternately one and two, while the painter's one-pixel pen gives one.
// The whole device pixels are worked out from the sheet and the fraction of the
// device's offset alone, so that a move of the device by whole pixels moves them
// all alike: a scroll keeps the pixels painted before beside a strip painted now.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <vector>

class QColor;
class QPainter;

class PixelesDispositivo {
public:
    // The painter maps the sheet's pixels onto its device by a scale and an offset.
    explicit PixelesDispositivo(const QPainter& g);

    // A point in sheet pixels, in device pixels counted from the offset's whole part.
    QPointF Punto(QPointF p) const;
    // The device pixels a box of whole sheet pixels covers, each edge rounded on its own.
    QRect Caja(const QRect& r) const;
    // The device pixels that a zone of the sheet (pixels) meets.
    QRect Zona(const QRectF& r) const;
    // A box of device pixels, counted as Punto counts them, in sheet pixels.
    QRectF EnHoja(const QRect& r) const;

    // Device pixels to a sheet pixel, across and down, and the fraction of the
    // device's offset: what the device pixels of the sheet depend on.
    double EscalaX() const { return sx_; }
    double EscalaY() const { return sy_; }
    QPointF Fraccion() const { return fraccion_; }
    // The painter's world transform under which it draws in these device pixels,
    // counted as Punto counts them.
    QTransform EnDispositivo(const QPainter& g) const;

    // Fills boxes of device pixels, counted as Punto counts them, with the
    // painter's brush; one box with a colour.
    void Llenar(QPainter& g, const std::vector<QRect>& cajas) const;
    void Llenar(QPainter& g, const QRect& caja, const QColor& color) const;

private:
    double sx_, sy_;   // device pixels to a sheet pixel
    QPointF fraccion_; // the fraction of the device's offset
    QPointF entero_;   // and its whole part
    // Device pixels that are the sheet's, moved by whole pixels: the boxes are
    // filled as they are, which Qt does fastest.
    bool propios_;
};
