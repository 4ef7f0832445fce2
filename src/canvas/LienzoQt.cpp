// QPainter canvas: twips to pixels, boxes normalised, arcs in Qt's sixteenths.
#include "canvas/LienzoQt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kDosPi = 2 * M_PI;

int Dieciseisavos(double radianes) {
    return int(std::lround(radianes * 180 / M_PI * 16));
}

// Qt leaves the result of a non-finite coordinate undefined: such a primitive is skipped.
bool Finitos(std::initializer_list<double> valores) {
    return std::all_of(valores.begin(), valores.end(), [](double v) { return std::isfinite(v); });
}
} // namespace

LienzoQt::LienzoQt(QPainter& pintor, QPointF origen, const QColor& tinta)
    : pintor_(pintor), origen_(origen) {
    QPen pluma(tinta, 1, Qt::SolidLine);
    pluma.setCosmetic(true);
    pintor_.setPen(pluma);
    pintor_.setBrush(Qt::NoBrush);
    pintor_.setRenderHint(QPainter::Antialiasing, false);
    pintor_.setRenderHint(QPainter::TextAntialiasing, false);
}

QPointF LienzoQt::Pixel(double x, double y) const {
    return {(x - origen_.x()) / kTwipsPorPixel, (y - origen_.y()) / kTwipsPorPixel};
}

void LienzoQt::Segmento(float x1, float y1, float x2, float y2) {
    if (!Finitos({x1, y1, x2, y2}))
        return;
    pintor_.drawLine(Pixel(x1, y1), Pixel(x2, y2));
}

void LienzoQt::SegmentoDesde(float x, float y, float dx, float dy) {
    // The end point is a single-precision sum, as the picture forms it.
    const float x2 = x + dx, y2 = y + dy;
    if (!Finitos({x, y, x2, y2}))
        return;
    pintor_.drawLine(Pixel(x, y), Pixel(x2, y2));
}

void LienzoQt::Rectangulo(double x1, double y1, double x2, double y2) {
    if (!Finitos({x1, y1, x2, y2}))
        return;
    pintor_.drawRect(QRectF(Pixel(x1, y1), Pixel(x2, y2)).normalized());
}

void LienzoQt::Caja(float x1, float y1, float x2, float y2) {
    Rectangulo(x1, y1, x2, y2);
}

void LienzoQt::CajaEn(float x, float y, float ancho, float alto) {
    const float x2 = x + ancho, y2 = y + alto;
    Rectangulo(x, y, x2, y2);
}

void LienzoQt::Circulo(float x, float y, float radio) {
    if (!Finitos({x, y, radio}))
        return;
    const double r = std::fabs(radio) / kTwipsPorPixel;
    pintor_.drawEllipse(Pixel(x, y), r, r);
}

void LienzoQt::Elipse(float x, float y, float radio, float aspecto) {
    const Radios r = RadiosElipse(radio, aspecto);
    if (!Finitos({x, y, r.rx, r.ry}))
        return;
    pintor_.drawEllipse(Pixel(x, y), std::fabs(r.rx) / kTwipsPorPixel,
                        std::fabs(r.ry) / kTwipsPorPixel);
}

void LienzoQt::DibujarArco(double x, double y, double rx, double ry, double inicio, double fin) {
    double barrido = std::fmod(fin - inicio, kDosPi);
    if (barrido < 0)
        barrido += kDosPi;
    rx = std::fabs(rx) / kTwipsPorPixel;
    ry = std::fabs(ry) / kTwipsPorPixel;
    const QPointF c = Pixel(x, y);
    pintor_.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), Dieciseisavos(inicio),
                    Dieciseisavos(barrido));
}

void LienzoQt::Arco(float x, float y, float radio, float inicio, float fin) {
    DibujarArco(x, y, radio, radio, inicio, fin);
}

void LienzoQt::ArcoEliptico(float x, float y, float radio, float inicio, float fin, float aspecto) {
    const Radios r = RadiosElipse(radio, aspecto);
    DibujarArco(x, y, r.rx, r.ry, inicio, fin);
}

void LienzoQt::Texto(float tamano, float x, float y, const QString& texto) {
    if (!Finitos({x, y}))
        return;
    QFont fuente = pintor_.font();
    if (tamano > 0)
        fuente.setPointSizeF(tamano);
    // Glyphs in whole pixels: the one-bit threshold would drop grey strokes, and
    // the painter's text hint does not reach the font engine's own smoothing.
    fuente.setStyleStrategy(QFont::NoAntialias);
    pintor_.setFont(fuente);
    const QPointF p = Pixel(x, y);
    pintor_.drawText(QPointF(p.x(), p.y() + QFontMetricsF(fuente, pintor_.device()).ascent()),
                     texto);
}

QImage ImagenEnBlanco(double anchoTwips, double altoTwips) {
    const int ancho = std::max(1, int(std::ceil(anchoTwips / kTwipsPorPixel)));
    const int alto = std::max(1, int(std::ceil(altoTwips / kTwipsPorPixel)));
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    return imagen;
}
