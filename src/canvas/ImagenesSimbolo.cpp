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

bool Entero(qreal v) {
    return std::floor(v) == v;
}

// Every field of the record but the place, and the box, the pixel ratio and the
// ink: after a change of colour scheme, the old scheme's pictures are not shown.
struct Clave {
    // Bit for bit: a NaN finds its picture, and -0 is not taken for 0.
    std::array<quint64, 18> bits{};
    QString colocacion;
    QString orientacion; // an unknown code's own text
    QRgb tinta;

    Clave(const ElementoMueble& m, QSize tamano, int escala, QRgb color) : tinta(color) {
        const OrientacionMueble o = m.Orientacion;
        bits = {quint64(m.Tipo),          quint64(o),           quint64(tamano.width()),
                quint64(tamano.height()), quint64(escala),      Bits(m.FactorZOOM),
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

QImage Hacer(const ElementoMueble& m, QSize tamano, int escala, const QColor& tinta) {
    constexpr qint64 kPixelesMaximos = qint64(1) << 20;
    if (tamano.isEmpty() ||
        qint64(tamano.width()) * tamano.height() * escala * escala > kPixelesMaximos)
        return {};
    const TrazadoSimbolo trazado = TrazarSimbolo(m);
    if (std::any_of(trazado.Trazos.begin(), trazado.Trazos.end(),
                    [](const Primitiva& p) { return p.tipo == TipoPrimitiva::Texto; }))
        return {};
    QImage imagen(tamano * escala, QImage::Format_ARGB32_Premultiplied);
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

QImage ImagenSimbolo(const ElementoMueble& m, QSize tamano, int escala, const QColor& tinta) {
    return Guardadas().De(Clave(m, tamano, escala, tinta.rgba()),
                          [&] { return Hacer(m, tamano, escala, tinta); });
}

void PintarSimboloEn(QPainter& pintor, const ElementoMueble& m, const QRect& caja,
                     const QColor& tinta) {
    // The picture falls on whole device pixels only at a whole pixel ratio and
    // a shift of whole pixels.
    const qreal ratio = pintor.device()->devicePixelRatioF();
    const QTransform& t = pintor.worldTransform();
    if (ratio >= 1 && Entero(ratio) && t.type() <= QTransform::TxTranslate && Entero(t.dx()) &&
        Entero(t.dy())) {
        const QImage imagen = ImagenSimbolo(m, caja.size(), int(ratio), tinta);
        if (!imagen.isNull()) {
            pintor.drawImage(caja.topLeft(), imagen);
            return;
        }
    }
    // Clipped to every device pixel the box touches: at a fractional ratio its
    // corner falls inside the pixel that takes the symbol's first line, and a
    // clip to the box itself would round that pixel away.
    const QTransform aDispositivo = pintor.deviceTransform();
    const QRect pixeles = aDispositivo.mapRect(QRectF(caja)).toAlignedRect();
    pintor.save();
    pintor.setClipRect(aDispositivo.inverted().mapRect(QRectF(pixeles)), Qt::IntersectClip);
    pintor.translate(caja.topLeft());
    PintarSimbolo(pintor, m, tinta);
    pintor.restore();
}
