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

// Each row's cells other than the given value as runs of one-pixel-high
// rectangles, in the order a region keeps them.
QRegion RegionSin(const std::vector<uint8_t>& celdas, uint8_t valor, int ancho, int alto) {
    std::vector<QRect> tramos;
    for (int y = 0; y < alto; ++y) {
        const uint8_t* fila = celdas.data() + size_t(y) * size_t(ancho);
        for (int x = 0; x < ancho;) {
            if (fila[x] == valor) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x < ancho && fila[x] != valor)
                ++x;
            tramos.emplace_back(inicio, y, x - inicio, 1);
        }
    }
    QRegion region;
    region.setRects(tramos.data(), int(tramos.size()));
    return region;
}

// Marks with kFuera the empty cells (0) that reach the edge of the grid through
// empty cells, across or down; the empty ones left are enclosed by the others.
// Filled a run of a row at a time: what waits is a run's start, not a cell.
constexpr uint8_t kFuera = 2;
void MarcarFuera(std::vector<uint8_t>& celdas, int ancho, int alto) {
    std::vector<QPoint> pendientes;
    const auto celda = [&](int x, int y) -> uint8_t& {
        return celdas[size_t(y) * size_t(ancho) + size_t(x)];
    };
    // Where a run of empty cells starts in row y between x0 and x1.
    const auto buscarTramos = [&](int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x)
            if (celda(x, y) == 0 && (x == x0 || celda(x - 1, y) != 0))
                pendientes.emplace_back(x, y);
    };
    buscarTramos(0, ancho - 1, 0);
    buscarTramos(0, ancho - 1, alto - 1);
    for (int y = 1; y < alto - 1; ++y) {
        pendientes.emplace_back(0, y);
        pendientes.emplace_back(ancho - 1, y);
    }
    while (!pendientes.empty()) {
        const QPoint p = pendientes.back();
        pendientes.pop_back();
        const int y = p.y();
        if (celda(p.x(), y) != 0)
            continue;
        int izquierda = p.x(), derecha = p.x();
        while (izquierda > 0 && celda(izquierda - 1, y) == 0)
            --izquierda;
        while (derecha < ancho - 1 && celda(derecha + 1, y) == 0)
            ++derecha;
        std::fill(&celda(izquierda, y), &celda(derecha, y) + 1, kFuera);
        if (y > 0)
            buscarTramos(izquierda, derecha, y - 1);
        if (y < alto - 1)
            buscarTramos(izquierda, derecha, y + 1);
    }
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

void PintarSimbolo(QPainter& pintor, const ElementoMueble& m, const QColor& tinta) {
    pintor.save();
    LienzoQt lienzo(pintor, {}, tinta);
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
    // The zone follows the picture the symbol is shown from; its shape is the
    // same in any ink.
    QImage imagen = ImagenSimbolo(m, tamano, 1, Qt::black);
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
    // What the lines enclose is the symbol's too: the user grabs a table by its
    // top, not by its edge.
    MarcarFuera(zona, ancho, alto);
    return RegionSin(zona, kFuera, ancho, alto);
}
