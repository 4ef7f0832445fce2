// The canvas on a QPainter: one solid pen a pixel wide, black unless given
// another ink, nothing filled, no antialiasing (text included), 15 twips to a
// pixel. Paints an image for the export or a symbol widget, whose own top-left
// corner is given as an origin in twips.
#pragma once

#include "canvas/Lienzo.h"
#include "platform/Twips.h"

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

class LienzoQt : public Lienzo {
public:
    // The painter is set up here; the twip point origen lands on pixel (0, 0).
    explicit LienzoQt(QPainter& pintor, QPointF origen = {}, const QColor& tinta = Qt::black);

    void Segmento(float x1, float y1, float x2, float y2) override;
    void SegmentoDesde(float x, float y, float dx, float dy) override;
    void Caja(float x1, float y1, float x2, float y2) override;
    void CajaEn(float x, float y, float ancho, float alto) override;
    void Circulo(float x, float y, float radio) override;
    void Arco(float x, float y, float radio, float inicio, float fin) override;
    void Elipse(float x, float y, float radio, float aspecto) override;
    void ArcoEliptico(float x, float y, float radio, float inicio, float fin,
                      float aspecto) override;
    void Texto(float tamano, float x, float y, const QString& texto) override;

private:
    QPointF Pixel(double x, double y) const;
    void Rectangulo(double x1, double y1, double x2, double y2);
    void DibujarArco(double x, double y, double rx, double ry, double inicio, double fin);

    QPainter& pintor_;
    QPointF origen_;
};

// A white RGB32 picture covering the given twips, as the export starts with.
QImage ImagenEnBlanco(double anchoTwips, double altoTwips);
