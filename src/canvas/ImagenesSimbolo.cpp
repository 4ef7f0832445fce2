#include "canvas/ImagenesSimbolo.h"

#include "canvas/LienzoGrabador.h"
#include "canvas/SimboloMueble.h"
#include "platform/ImagenesAcotadas.h"

#include <QHash>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// A field added to the record must join the key, or two symbols that differ
// only in it would share a picture.
static_assert(sizeof(void*) != 8 || sizeof(ElementoMueble) == 176,
              "every field that shapes a symbol belongs in its picture's key");

quint64 Bits(double v) {
    quint64 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Every field of the record but the place, and the box, the pixel ratio and the
// ink: after a change of colour scheme, the old scheme's pictures are not shown.
struct Clave {
    // Bit for bit: a NaN finds its picture, and -0 is not taken for 0.
    std::array<quint64, 18> bits{};
    QString colocacion;
    QString orientacion; // an unknown code's own text
    QRgb tinta;

    Clave(const ElementoMueble& m, QSize tamano, qreal escala, QRgb color) : tinta(color) {
        const OrientacionMueble o = m.Orientacion;
        bits = {quint64(m.Tipo),          quint64(o),           quint64(tamano.width()),
                quint64(tamano.height()), Bits(escala),         Bits(m.FactorZOOM),
                Bits(m.MesaDimX),         Bits(m.MesaDimY),     Bits(m.AnchoSilla),
                Bits(m.AltoSilla),        Bits(m.DimX),         Bits(m.DimY),
                Bits(m.NumeroAsientos),   Bits(m.AnchoAsiento), Bits(m.FondoAsiento),
                Bits(m.Longitud),         Bits(m.NumeroSenos),  Bits(m.Escurridor)};
        colocacion = m.ColocacionSillas;
        if (o == OrientacionMueble::Otro)
            orientacion = m.Orientacion.Texto();
    }
    bool operator==(const Clave& o) const {
        return std::memcmp(bits.data(), o.bits.data(), sizeof bits) == 0 &&
               colocacion == o.colocacion && orientacion == o.orientacion && tinta == o.tinta;
    }
    friend size_t qHash(const Clave& c, size_t semilla = 0) {
        return qHashMulti(semilla, qHashBits(c.bits.data(), sizeof c.bits), c.colocacion,
                          c.orientacion, c.tinta);
    }
};

QImage Hacer(const ElementoMueble& m, QSize tamano, qreal escala, const QColor& tinta) {
    constexpr qint64 kPixelesMaximos = qint64(1) << 20;
    const QSize pixeles(int(std::ceil(tamano.width() * escala)),
                        int(std::ceil(tamano.height() * escala)));
    if (tamano.isEmpty() || qint64(pixeles.width()) * pixeles.height() > kPixelesMaximos)
        return {};
    const TrazadoSimbolo trazado = TrazarSimbolo(m);
    if (std::any_of(trazado.Trazos.begin(), trazado.Trazos.end(),
                    [](const Primitiva& p) { return p.tipo == TipoPrimitiva::Texto; }))
        return {};
    QImage imagen(pixeles, QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return {};
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    PintarSimbolo(pintor, m, tinta);
    return imagen;
}

ImagenesAcotadas<Clave>& Guardadas() {
    // They hold the largest drawing's symbols at the three zoom levels.
    static ImagenesAcotadas<Clave> imagenes(qint64(32) << 20);
    return imagenes;
}

} // namespace

QImage ImagenSimbolo(const ElementoMueble& m, QSize tamano, qreal escala, const QColor& tinta) {
    return Guardadas().De(Clave(m, tamano, escala, tinta.rgba()),
                          [&] { return Hacer(m, tamano, escala, tinta); });
}

void PintarSimboloEn(QPainter& pintor, const ElementoMueble& m, const QRect& caja,
                     const QColor& tinta) {
    // From the device pixel a widget on the box starts at: at a fractional ratio
    // the box's corner falls inside a pixel, which Qt gives to what lies left of
    // and above the widget, and the symbol's first line would be lost there.
    const qreal ratio = pintor.device()->devicePixelRatioF();
    const QTransform aDispositivo = pintor.deviceTransform();
    const QTransform aLogico = aDispositivo.inverted();
    const QPointF esquina = aDispositivo.map(QPointF(caja.topLeft()));
    const QPoint pixel(qRound(esquina.x()), qRound(esquina.y()));
    // The picture is shown pixel for pixel where the painter only scales by the
    // ratio and shifts.
    if (ratio >= 1 && aDispositivo.type() <= QTransform::TxScale && aDispositivo.m11() == ratio &&
        aDispositivo.m22() == ratio) {
        const QImage imagen = ImagenSimbolo(m, caja.size(), ratio, tinta);
        if (!imagen.isNull()) {
            if (QPointF(pixel) == esquina)
                pintor.drawImage(caja.topLeft(), imagen);
            else
                pintor.drawImage(aLogico.map(QPointF(pixel)), imagen);
            return;
        }
    }
    // Drawn in place, the corner is moved a little past that pixel's edge, so
    // that the rounding of a fractional ratio does not take it to the pixel
    // before; clipped to every device pixel the box then touches.
    const QPointF origen = QPointF(pixel) + QPointF(1.0 / 256, 1.0 / 256);
    const QRect pixeles =
        aDispositivo.mapRect(QRectF(caja)).translated(origen - esquina).toAlignedRect();
    pintor.save();
    pintor.setClipRect(aLogico.mapRect(QRectF(pixeles)), Qt::IntersectClip);
    pintor.translate(aLogico.map(origen));
    PintarSimbolo(pintor, m, tinta);
    pintor.restore();
}
