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

std::optional<AjusteSimbolo> AjustarSimbolo(ElementoMueble m, QSize tamano) {
    m.Left = 0;
    m.Top = 0;
    m.FactorZOOM = 1;
    const MedidaSimbolo natural = MedirSimbolo(m);
    const double ancho = tamano.width() * kTwipsPorPixel;
    const double alto = tamano.height() * kTwipsPorPixel;
    if (natural.Ancho <= 0 || natural.Alto <= 0 || ancho <= 0 || alto <= 0)
        return std::nullopt;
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
        return std::nullopt;
    return AjusteSimbolo{zoom, QPoint(int(std::floor((ancho - medida.Ancho) / 2 / kTwipsPorPixel)),
                                      int(std::floor((alto - medida.Alto) / 2 / kTwipsPorPixel)))};
}

QImage ImagenSimboloEnCaja(ElementoMueble m, QSize tamano, qreal escala, const QColor& tinta) {
    QImage imagen(int(std::ceil(tamano.width() * escala)), int(std::ceil(tamano.height() * escala)),
                  QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return imagen;
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    const std::optional<AjusteSimbolo> ajuste = AjustarSimbolo(m, tamano);
    if (!ajuste)
        return imagen;
    m.Left = 0;
    m.Top = 0;
    m.FactorZOOM = ajuste->Zoom;
    QPainter pintor(&imagen);
    // From a whole device pixel, so the lines fall as they do on the sheet.
    pintor.translate(std::floor(ajuste->Esquina.x() * escala) / escala,
                     std::floor(ajuste->Esquina.y() * escala) / escala);
    PintarSimbolo(pintor, m, tinta);
    return imagen;
}
