#include "sheet/PintarCuadricula.h"

#include "platform/Twips.h"
#include "sheet/Cuadricula.h"
#include "sheet/PixelesDispositivo.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr double kPx = 1.0 / kTwipsPorPixel;
// Past this period (device pixels) the lines are far apart and few: drawn one by one.
constexpr int kPeriodoMaximo = 1024;
// A pixel ratio at which the lines fill whole device pixels only after more
// periods than this has them drawn one by one.
constexpr int kPeriodosMaximos = 8;
// Tiles narrower than this would make the fill go in many pieces.
constexpr int kTeselaMinima = 512;
// Sheet pixels kept clear of the lines' ends, where they may start or stop mid-pattern.
constexpr int kBorde = 2;
// Device pixels between the sheet's corner and the tile's, where no line begins.
constexpr int kMargenTesela = 8;
// At a ratio of 1.5 a scroll puts the sheet's corner on a whole device pixel or
// halfway, across and down: a tile for each.
constexpr size_t kTeselasGuardadas = 4;

// Sheet pixels after which the lines repeat.
int Periodo(int32_t paso) {
    return int(paso / std::gcd(paso, int32_t(kTwipsPorPixel)));
}

// Device pixels after which the lines repeat at escala device pixels to the
// sheet's pixel: the first whole number of them that some periods fill; none
// past the widest tile.
std::optional<int> PeriodoDispositivo(int32_t paso, double escala) {
    const double periodo = Periodo(paso) * escala;
    for (int n = 1; n <= kPeriodosMaximos && periodo * n <= kPeriodoMaximo; ++n) {
        const double pixeles = periodo * n;
        if (std::abs(pixeles - std::round(pixeles)) < 1e-6)
            return int(std::round(pixeles));
    }
    return std::nullopt;
}

// Whether the painter maps the sheet's pixels onto its device by a scale and an
// offset alone, as the tile is drawn.
bool SinGiro(const QPainter& g) {
    const QTransform t = g.deviceTransform();
    return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
}

QRectF EnTwips(const QRectF& r) {
    return QRectF(r.topLeft() * kTwipsPorPixel, r.bottomRight() * kTwipsPorPixel);
}

// A zone of sheet pixels and a pixel more around it, in twips: the lines that
// cross it, drawn from beyond its edges.
QRectF ConHolgura(const QRectF& pixeles) {
    return EnTwips(pixeles.adjusted(-1, -1, 1, 1));
}

// The remainder of a division, from 0 up whatever the sign.
int Resto(int a, int b) {
    return ((a % b) + b) % b;
}

int Entero(double v) {
    return int(std::clamp(v, -1e9, 1e9));
}

} // namespace

void PintarLineasCuadricula(QPainter& g, const ImagenHoja& imagen, const QRectF& zona,
                            const QColor& color) {
    QPen pluma(color, 0, Qt::SolidLine);
    pluma.setCapStyle(Qt::FlatCap);
    g.setPen(pluma);
    const auto visibles = [&](const LineasCuadricula& l, double desde, double hasta) {
        const int64_t primera = std::max<int64_t>(0, int64_t(std::ceil(desde / l.Paso)));
        const int64_t ultima = std::min<int64_t>(l.Ultima, int64_t(std::floor(hasta / l.Paso)));
        return std::make_pair(primera, ultima);
    };
    const LineasCuadricula h = LineasHorizontales(imagen);
    if (h.Cantidad() > 0) {
        const auto [primera, ultima] = visibles(h, zona.top(), zona.bottom());
        const double fin = std::min<double>(h.Largo, zona.right()) * kPx;
        const double inicio = std::max(0.0, zona.left()) * kPx;
        for (int64_t k = primera; k <= ultima; ++k)
            g.drawLine(QLineF(inicio, k * h.Paso * kPx, fin, k * h.Paso * kPx));
    }
    const LineasCuadricula v = LineasVerticales(imagen);
    if (v.Cantidad() > 0) {
        const auto [primera, ultima] = visibles(v, zona.left(), zona.right());
        const double fin = std::min<double>(v.Largo, zona.bottom()) * kPx;
        const double inicio = std::max(0.0, zona.top()) * kPx;
        for (int64_t k = primera; k <= ultima; ++k)
            g.drawLine(QLineF(k * v.Paso * kPx, inicio, k * v.Paso * kPx, fin));
    }
}

// The tile holds the grid of an endless sheet in the device pixels from
// (m·Px, n·Py) on, counted as px counts them, far enough from the sheet's corner
// that no line begins in it: lines repeat every Px device pixels across and Py
// down, so the tile is laid from the device pixel px counts as (0, 0).
const QImage& CuadriculaPintada::PrepararTesela(int32_t paso, const QColor& color,
                                                const PixelesDispositivo& px) {
    for (const Tesela& t : teselas_)
        if (t.paso == paso && t.color == color && t.escalaX == px.EscalaX() &&
            t.escalaY == px.EscalaY() && t.fraccion == px.Fraccion())
            return t.imagen;
    // Interior has found both periods.
    const int periodoX = *PeriodoDispositivo(paso, px.EscalaX());
    const int periodoY = *PeriodoDispositivo(paso, px.EscalaY());
    const auto lado = [](int periodo) {
        return periodo * ((kTeselaMinima + periodo - 1) / periodo);
    };
    // On an opaque ground the tile is laid down as a copy rather than blended.
    QImage tesela(lado(periodoX), lado(periodoY),
                  fondo_.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    tesela.fill(fondo_.isValid() ? fondo_ : QColor(Qt::transparent));
    const QRect area(QPoint(periodoX * (1 + kMargenTesela / periodoX),
                            periodoY * (1 + kMargenTesela / periodoY)),
                     tesela.size());
    QPainter g(&tesela);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setTransform(QTransform(px.EscalaX(), 0, 0, px.EscalaY(), px.Fraccion().x() - area.x(),
                              px.Fraccion().y() - area.y()));
    const QRectF zona = ConHolgura(px.EnHoja(area));
    const float extremo = float(2 * std::max(zona.right(), zona.bottom()));
    PintarLineasCuadricula(g, ImagenHoja{true, paso, extremo, extremo}, zona, color);
    g.end();
    if (teselas_.size() >= kTeselasGuardadas)
        teselas_.erase(teselas_.begin());
    teselas_.push_back(Tesela{paso, color, px.EscalaX(), px.EscalaY(), px.Fraccion(), tesela});
    return teselas_.back().imagen;
}

std::optional<QRect> CuadriculaPintada::Interior(const PixelesDispositivo& px, const QPainter& g,
                                                 const ImagenHoja& imagen) {
    const LineasCuadricula h = LineasHorizontales(imagen);
    const LineasCuadricula v = LineasVerticales(imagen);
    if (h.Cantidad() <= 0 || v.Cantidad() <= 0 || !SinGiro(g) ||
        !PeriodoDispositivo(h.Paso, px.EscalaX()) || !PeriodoDispositivo(h.Paso, px.EscalaY()))
        return std::nullopt;
    // Every pixel of the inside lies between the lines' ends, with lines both
    // ways around it, as in the tile: the device pixels wholly inside the sheet's.
    const auto dentro = [](double twips) {
        return std::min<double>(std::floor(twips * kPx) - kBorde, 1 << 30);
    };
    const QPointF desde = px.Punto(QPointF(kBorde, kBorde));
    const QPointF hasta = px.Punto(QPointF(dentro(imagen.Ancho), dentro(imagen.Alto)));
    const QRect interior(
        QPoint(Entero(std::ceil(desde.x())), Entero(std::ceil(desde.y()))),
        QPoint(Entero(std::floor(hasta.x())) - 1, Entero(std::floor(hasta.y())) - 1));
    if (interior.isEmpty())
        return std::nullopt;
    return interior;
}

QRect CuadriculaPintada::Opaca(const QPainter& g, const ImagenHoja& imagen) {
    if (!fondo_.isValid())
        return {};
    const PixelesDispositivo px(g);
    const std::optional<QRect> interior = Interior(px, g, imagen);
    if (!interior)
        return {};
    // The sheet pixels inside it, which any rounding lays on its device pixels.
    const QRectF hoja = px.EnHoja(*interior);
    return QRect(
        QPoint(Entero(std::ceil(hoja.left())), Entero(std::ceil(hoja.top()))),
        QPoint(Entero(std::floor(hoja.right())) - 1, Entero(std::floor(hoja.bottom())) - 1));
}

void CuadriculaPintada::FijarFondo(const QColor& fondo) {
    if (fondo == fondo_)
        return;
    fondo_ = fondo.isValid() && fondo.alpha() == 255 ? fondo : QColor();
    teselas_.clear(); // they are drawn again on their ground
}

void CuadriculaPintada::Pintar(QPainter& g, const ImagenHoja& imagen, const QRectF& zona,
                               const QColor& color) {
    if (LineasHorizontales(imagen).Cantidad() <= 0 && LineasVerticales(imagen).Cantidad() <= 0)
        return;
    const PixelesDispositivo px(g);
    const std::optional<QRect> interior = Interior(px, g, imagen);
    if (!interior) {
        PintarLineasCuadricula(g, imagen, zona, color);
        return;
    }
    // In device pixels from here on, the world's transform kept for the lines.
    const QTransform mundo = g.worldTransform();
    const QTransform dispositivo = px.EnDispositivo(g);
    const QRect pedida = px.Zona(QRectF(zona.topLeft() * kPx, zona.bottomRight() * kPx));
    const QRect relleno = pedida & *interior;
    if (!relleno.isEmpty()) {
        const QImage& tesela = PrepararTesela(LineasHorizontales(imagen).Paso, color, px);
        g.save();
        g.setWorldTransform(dispositivo);
        // Copied tile by tile: Qt hands a fill with the tile as its brush to
        // its threads row by row, and waking them costs more than the copy.
        const int ancho = tesela.width(), alto = tesela.height();
        const auto inicio = [](int desde, int lado) { return desde - Resto(desde, lado); };
        for (int y = inicio(relleno.top(), alto); y <= relleno.bottom(); y += alto)
            for (int x = inicio(relleno.left(), ancho); x <= relleno.right(); x += ancho) {
                const QRect pieza = QRect(x, y, ancho, alto) & relleno;
                g.drawImage(pieza.topLeft(), tesela, pieza.translated(-x, -y));
            }
        g.restore();
    }
    // The edges around the inside, one by one, each confined to itself.
    const QRect bordes[] = {
        QRect(QPoint(pedida.left(), pedida.top()), QPoint(pedida.right(), interior->top() - 1)),
        QRect(QPoint(pedida.left(), interior->bottom() + 1),
              QPoint(pedida.right(), pedida.bottom())),
        QRect(QPoint(pedida.left(), interior->top()),
              QPoint(interior->left() - 1, interior->bottom())),
        QRect(QPoint(interior->right() + 1, interior->top()),
              QPoint(pedida.right(), interior->bottom())),
    };
    for (const QRect& b : bordes) {
        const QRect parte = b & pedida;
        if (parte.isEmpty())
            continue;
        g.save();
        g.setWorldTransform(dispositivo);
        g.setClipRect(parte, Qt::IntersectClip);
        g.setWorldTransform(mundo);
        PintarLineasCuadricula(g, imagen, ConHolgura(px.EnHoja(parte)), color);
        g.restore();
    }
}
