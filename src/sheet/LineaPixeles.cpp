#include "sheet/LineaPixeles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Beyond this many pixels from the origin a line is first cut to it, the same at
// every paint: the fixed-point steps then stay well within 64 bits.
constexpr double kLimite = double(1 << 30);

// A coordinate in 26.6 fixed point, as Qt steps it; floored, so that a move by
// whole pixels moves it by whole units.
int64_t Fijo(double v) {
    return int64_t(std::floor(v * 64));
}

// The end p of the line from q moved along it onto the square of side 2·kLimite
// round the origin, each coordinate cut set to the side exactly; false when the
// line passes the square by.
bool Cortar(QPointF& p, const QPointF& q) {
    for (const bool enX : {true, false}) {
        const double v = enX ? p.x() : p.y(), hacia = enX ? q.x() : q.y();
        const double lado = v < -kLimite ? -kLimite : v > kLimite ? kLimite : v;
        if (lado == v)
            continue;
        if ((lado < 0) ? hacia <= lado : hacia >= lado)
            return false;
        const double t = (lado - v) / (hacia - v);
        if (enX)
            p = QPointF(lado, p.y() + (q.y() - p.y()) * t);
        else
            p = QPointF(p.x() + (q.x() - p.x()) * t, lado);
    }
    return std::fabs(p.x()) <= kLimite && std::fabs(p.y()) <= kLimite;
}

} // namespace

void TramosDeLinea(QPointF a, QPointF b, const QRect& zona, std::vector<QRect>& tramos) {
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()) || zona.isEmpty())
        return;
    if (a == b) {
        const double x = std::floor(a.x() + 0.5), y = std::floor(a.y() + 0.5);
        if (x >= zona.left() && x <= zona.right() && y >= zona.top() && y <= zona.bottom())
            tramos.emplace_back(QRect(int(x), int(y), 1, 1));
        return;
    }
    if (!Cortar(a, b) || !Cortar(b, a))
        return;
    int64_t x1 = Fijo(a.x()), y1 = Fijo(a.y()), x2 = Fijo(b.x()), y2 = Fijo(b.y());
    // Worked across; a steep line is worked down the same way, its axes swapped.
    const bool empinada = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (empinada) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x1 == x2)
        return; // shorter than the fixed point tells
    // The row in 16.16 fixed point at each column, from the one where the line
    // begins: taken at the column's centre when the line descends, at its left
    // edge otherwise; the step rounded toward zero.
    const int64_t paso = (y2 - y1) * 65536 / (x2 - x1);
    const int64_t primera = (x1 + 32) >> 6, fin = (x2 + 32) >> 6;
    const int64_t centro = paso > 0 ? 32 : 0;
    const int64_t enPrimera = y1 * 1024 + (((primera * 64 + centro - x1) * paso) >> 6);

    const int64_t desde = std::max<int64_t>(primera, empinada ? zona.top() : zona.left());
    const int64_t hasta = std::min<int64_t>(fin - 1, empinada ? zona.bottom() : zona.right());
    const int64_t filaMin = empinada ? zona.left() : zona.top();
    const int64_t filaMax = empinada ? zona.right() : zona.bottom();
    const auto tramo = [&](int64_t inicio, int64_t largo, int64_t fila) {
        tramos.emplace_back(empinada ? QRect(int(fila), int(inicio), 1, int(largo))
                                     : QRect(int(inicio), int(fila), int(largo), 1));
    };
    int64_t inicio = 0, largo = 0, fila = 0;
    for (int64_t c = desde; c <= hasta; ++c) {
        const int64_t f = (enPrimera + (c - primera) * paso) >> 16;
        if (largo > 0 && f == fila) {
            ++largo;
            continue;
        }
        if (largo > 0)
            tramo(inicio, largo, fila);
        largo = 0;
        if (f < filaMin || f > filaMax)
            continue;
        inicio = c;
        fila = f;
        largo = 1;
    }
    if (largo > 0)
        tramo(inicio, largo, fila);
}
