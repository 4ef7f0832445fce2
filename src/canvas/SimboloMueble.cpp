// The symbol control's painting and size, through the kind's drawer.
#include "canvas/SimboloMueble.h"

#include "canvas/ImagenesSimbolo.h"
#include "canvas/LienzoGrabador.h"
#include "canvas/LienzoQt.h"
#include "canvas/SimbolosMueble.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The same element with its corner at the origin.
ElementoMueble EnOrigen(const ElementoMueble& m) {
    ElementoMueble copia = m;
    copia.Left = 0;
    copia.Top = 0;
    return copia;
}

int32_t Borde(double maximo) {
    const double twips = std::ceil(std::max(0.0, maximo)) + kTwipsPorPixel;
    return twips >= 2147483647.0 ? 2147483647 : int32_t(twips);
}

// Larger controls answer over their whole rectangle rather than build a picture
// of this many pixels.
constexpr qint64 kPixelesZonaMaximos = 2048 * 2048;

// Each row's true cells as runs of one-pixel-high rectangles, in the order a
// region keeps them.
QRegion RegionDe(const std::vector<uint8_t>& celdas, int ancho, int alto) {
    std::vector<QRect> tramos;
    for (int y = 0; y < alto; ++y) {
        const uint8_t* fila = celdas.data() + size_t(y) * size_t(ancho);
        for (int x = 0; x < ancho;) {
            if (!fila[x]) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x < ancho && fila[x])
                ++x;
            tramos.emplace_back(inicio, y, x - inicio, 1);
        }
    }
    QRegion region;
    region.setRects(tramos.data(), int(tramos.size()));
    return region;
}

MedidaSimbolo MedidaDe(const ExtensionDibujo& e) {
    if (e.vacia || !std::isfinite(e.maxX) || !std::isfinite(e.maxY))
        return {};
    return {Borde(e.maxX), Borde(e.maxY)};
}

} // namespace

MedidaSimbolo MedirSimbolo(const ElementoMueble& m) {
    LienzoGrabador grabador(false);
    ExportarMueble(grabador, EnOrigen(m));
    return MedidaDe(grabador.Extension());
}

void PintarSimbolo(QPainter& pintor, const ElementoMueble& m) {
    pintor.save();
    LienzoQt lienzo(pintor);
    ExportarMueble(lienzo, EnOrigen(m));
    pintor.restore();
}

TrazadoSimbolo TrazarSimbolo(const ElementoMueble& m) {
    LienzoGrabador grabador;
    ExportarMueble(grabador, EnOrigen(m));
    return {MedidaDe(grabador.Extension()), grabador.Primitivas()};
}

QRegion ZonaSimbolo(const ElementoMueble& m, QSize tamano, int margen) {
    const int ancho = tamano.width(), alto = tamano.height();
    if (ancho <= 0 || alto <= 0)
        return {};
    if (qint64(ancho) * alto > kPixelesZonaMaximos)
        return QRegion(0, 0, ancho, alto);
    // The zone follows the picture the symbol is shown from.
    QImage imagen = ImagenSimbolo(m, tamano, 1);
    if (imagen.isNull()) {
        imagen = QImage(tamano, QImage::Format_ARGB32_Premultiplied);
        if (imagen.isNull())
            return QRegion(0, 0, ancho, alto);
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        PintarSimbolo(pintor, m);
    }
    // Painted pixels widened across, then down.
    const size_t n = size_t(ancho) * size_t(alto);
    std::vector<uint8_t> across(n, 0), zona(n, 0);
    for (int y = 0; y < alto; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        uint8_t* destino = across.data() + size_t(y) * size_t(ancho);
        for (int x = 0; x < ancho; ++x) {
            if (qAlpha(fila[x]) == 0)
                continue;
            std::fill(destino + std::max(0, x - margen), destino + std::min(ancho, x + margen + 1),
                      uint8_t(1));
        }
    }
    for (int y = 0; y < alto; ++y) {
        const uint8_t* fila = across.data() + size_t(y) * size_t(ancho);
        for (int x = 0; x < ancho; ++x) {
            if (!fila[x])
                continue;
            for (int yy = std::max(0, y - margen); yy <= std::min(alto - 1, y + margen); ++yy)
                zona[size_t(yy) * size_t(ancho) + size_t(x)] = 1;
        }
    }
    return RegionDe(zona, ancho, alto);
}
