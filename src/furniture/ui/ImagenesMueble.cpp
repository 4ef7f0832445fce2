#include "furniture/ui/ImagenesMueble.h"

#include "canvas/LienzoQt.h"
#include "canvas/SimboloMueble.h"
#include "platform/ui/TextoLegible.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QColor TintaSobreCara(const QColor& cara) {
    return TextoLegible(cara, Qt::black);
}

QPixmap ImagenSimbolo(ElementoMueble m, QSize tamano, const QColor& tinta) {
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    m.Left = 0;
    m.Top = 0;
    m.FactorZOOM = 1;
    const MedidaSimbolo natural = MedirSimbolo(m);
    const double ancho = tamano.width() * kTwipsPorPixel;
    const double alto = tamano.height() * kTwipsPorPixel;
    if (natural.Ancho <= 0 || natural.Alto <= 0 || ancho <= 0 || alto <= 0)
        return QPixmap::fromImage(imagen);
    // The pen's pixel does not scale: a few tries bring the whole symbol inside.
    double zoom = std::min(ancho / natural.Ancho, alto / natural.Alto);
    MedidaSimbolo medida;
    for (int intento = 0; intento < 8; ++intento) {
        m.FactorZOOM = zoom;
        medida = MedirSimbolo(m);
        if (medida.Ancho <= ancho && medida.Alto <= alto)
            break;
        zoom *= std::min(ancho / std::max<double>(medida.Ancho, 1),
                         alto / std::max<double>(medida.Alto, 1)) *
                0.98;
    }
    if (!std::isfinite(zoom) || zoom <= 0)
        return QPixmap::fromImage(imagen);
    QPainter pintor(&imagen);
    pintor.translate(std::floor((ancho - medida.Ancho) / 2 / kTwipsPorPixel),
                     std::floor((alto - medida.Alto) / 2 / kTwipsPorPixel));
    PintarSimbolo(pintor, m, tinta);
    pintor.end();
    return QPixmap::fromImage(imagen);
}
