#include "sheet/PintarCuadricula.h"

#include "platform/Twips.h"
#include "sheet/Cuadricula.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr double kPx = 1.0 / kTwipsPorPixel;
// Past this period the lines are far apart and few: drawn one by one.
constexpr int kPeriodoMaximo = 1024;
// Tiles narrower than this would make the fill go in tiny pieces.
constexpr int kTeselaMinima = 128;
// Pixels kept clear of the lines' ends, where they may start or stop mid-pattern.
constexpr int kBorde = 2;

// Whether the painter maps the sheet's pixels one to one onto whole device pixels,
// as the tile is drawn.
bool PixelesEnteros(const QPainter& g) {
    const QTransform t = g.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

// Pixels after which the lines repeat.
int Periodo(int32_t paso) {
    return int(paso / std::gcd(paso, int32_t(kTwipsPorPixel)));
}

QRectF EnTwips(const QRect& r) {
    return QRectF(r.x() * kTwipsPorPixel, r.y() * kTwipsPorPixel, r.width() * kTwipsPorPixel,
                  r.height() * kTwipsPorPixel);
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

// The tile holds the grid of an endless sheet from pixel (m·P, m·P) on, m ≥ 1 so
// that no line begins in it: lines repeat every P pixels in both directions.
bool CuadriculaPintada::PrepararTesela(int32_t paso, const QColor& color) {
    if (paso == paso_ && color == color_)
        return !tesela_.isNull();
    paso_ = paso;
    color_ = color;
    tesela_ = QImage();
    periodo_ = Periodo(paso);
    if (periodo_ > kPeriodoMaximo)
        return false;
    const int lado = periodo_ * ((kTeselaMinima + periodo_ - 1) / periodo_);
    // On an opaque ground the tile is laid down as a copy rather than blended.
    QImage tesela(lado, lado,
                  fondo_.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    tesela.fill(fondo_.isValid() ? fondo_ : QColor(Qt::transparent));
    QPainter g(&tesela);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.translate(-periodo_, -periodo_);
    const double extremo = double(periodo_ + 2 * lado) * kTwipsPorPixel;
    const QRect area(periodo_, periodo_, lado, lado);
    PintarLineasCuadricula(g, ImagenHoja{true, paso, float(extremo), float(extremo)},
                           EnTwips(area.adjusted(-1, -1, 1, 1)), color);
    g.end();
    tesela_ = tesela;
    return true;
}

std::optional<QRect> CuadriculaPintada::Interior(const QPainter& g, const ImagenHoja& imagen) {
    const LineasCuadricula h = LineasHorizontales(imagen);
    const LineasCuadricula v = LineasVerticales(imagen);
    // Every pixel of the inside lies between the lines' ends, with lines both
    // ways around it, as in the tile.
    const auto dentro = [](double twips) {
        return int(std::min<double>(std::floor(twips * kPx) - kBorde, 1 << 30));
    };
    const QRect interior(QPoint(kBorde, kBorde),
                         QPoint(dentro(imagen.Ancho) - 1, dentro(imagen.Alto) - 1));
    if (h.Cantidad() <= 0 || v.Cantidad() <= 0 || interior.isEmpty() || !PixelesEnteros(g) ||
        Periodo(h.Paso) > kPeriodoMaximo)
        return std::nullopt;
    return interior;
}

QRect CuadriculaPintada::Opaca(const QPainter& g, const ImagenHoja& imagen) {
    if (!fondo_.isValid())
        return {};
    return Interior(g, imagen).value_or(QRect());
}

void CuadriculaPintada::FijarFondo(const QColor& fondo) {
    if (fondo == fondo_)
        return;
    fondo_ = fondo.isValid() && fondo.alpha() == 255 ? fondo : QColor();
    paso_ = 0; // the tile is drawn again on its ground
}

void CuadriculaPintada::Pintar(QPainter& g, const ImagenHoja& imagen, const QRectF& zona,
                               const QColor& color) {
    if (LineasHorizontales(imagen).Cantidad() <= 0 && LineasVerticales(imagen).Cantidad() <= 0)
        return;
    const std::optional<QRect> interior = Interior(g, imagen);
    if (!interior || !PrepararTesela(LineasHorizontales(imagen).Paso, color)) {
        PintarLineasCuadricula(g, imagen, zona, color);
        return;
    }
    const QRect pedida(
        QPoint(int(std::floor(zona.left() * kPx)), int(std::floor(zona.top() * kPx))),
        QPoint(int(std::ceil(zona.right() * kPx)), int(std::ceil(zona.bottom() * kPx))));
    const QRect relleno = pedida & *interior;
    if (!relleno.isEmpty()) {
        g.save();
        g.setBrushOrigin(0, 0);
        g.fillRect(relleno, QBrush(tesela_));
        g.restore();
    }
    // The edges around the inside, one by one, each confined to itself.
    const QRect todo = pedida;
    const QRect bordes[] = {
        QRect(QPoint(todo.left(), todo.top()), QPoint(todo.right(), interior->top() - 1)),
        QRect(QPoint(todo.left(), interior->bottom() + 1), QPoint(todo.right(), todo.bottom())),
        QRect(QPoint(todo.left(), interior->top()),
              QPoint(interior->left() - 1, interior->bottom())),
        QRect(QPoint(interior->right() + 1, interior->top()),
              QPoint(todo.right(), interior->bottom())),
    };
    for (const QRect& b : bordes) {
        const QRect parte = b & pedida;
        if (parte.isEmpty())
            continue;
        g.save();
        g.setClipRect(parte, Qt::IntersectClip);
        PintarLineasCuadricula(g, imagen, EnTwips(parte.adjusted(-1, -1, 1, 1)), color);
        g.restore();
    }
}
