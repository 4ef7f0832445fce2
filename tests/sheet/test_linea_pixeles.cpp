// A solid line laid down as runs of pixels looks as Qt's one-pixel pen draws it
// whole, and a part of it asked for is that part of the whole.
#include "sheet/LineaPixeles.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kLado = 200;

QImage Blanca() {
    QImage im(kLado, kLado, QImage::Format_RGB32);
    im.fill(Qt::white);
    return im;
}

QImage PorTramos(const std::vector<QLineF>& lineas, const QRect& zona) {
    QImage im = Blanca();
    QPainter g(&im);
    for (const QLineF& l : lineas) {
        std::vector<QRect> tramos;
        TramosDeLinea(l.p1(), l.p2(), zona, tramos);
        for (const QRect& t : tramos)
            g.fillRect(t, Qt::black);
    }
    return im;
}

// Lines at every 7.5 degrees from three centres between pixels, drawn outwards
// and inwards, long and short ones among them: all well inside the image.
std::vector<QLineF> Lineas() {
    std::vector<QLineF> lineas;
    const QPointF centros[] = {{50.3, 60.7}, {140.55, 50.125}, {100.9, 140.02}};
    const double largos[] = {0.4, 0.9, 1.6, 3.3, 12.7, 41.15};
    int k = 0;
    for (const QPointF& c : centros)
        for (int grados = 0; grados < 360; grados += 15, ++k) {
            const double a = (grados + 7.5 * (k % 2)) * M_PI / 180;
            const QPointF fin = c + largos[k % 6] * QPointF(std::cos(a), std::sin(a));
            lineas.push_back(k % 3 ? QLineF(c, fin) : QLineF(fin, c));
        }
    lineas.push_back(QLineF(QPointF(20.5, 20.5), QPointF(20.5, 20.5))); // a point
    return lineas;
}

TEST(TramosDeLinea, ComoLaPlumaDeUnPixelSinCortar) {
    const std::vector<QLineF> lineas = Lineas();
    QImage qt = Blanca();
    {
        QPainter g(&qt);
        QPen pluma(Qt::black, 0);
        pluma.setCapStyle(Qt::FlatCap);
        g.setPen(pluma);
        for (const QLineF& l : lineas)
            g.drawLine(l); // one call each: nothing carried from the line before
    }
    EXPECT_EQ(PorTramos(lineas, QRect(0, 0, kLado, kLado)), qt);
}

TEST(TramosDeLinea, LaParteDeUnaZonaEsLaDeLaLineaEntera) {
    const std::vector<QLineF> lineas = Lineas();
    const QImage entera = PorTramos(lineas, QRect(0, 0, kLado, kLado));
    for (const QRect zona : {QRect(48, 0, 3, kLado), QRect(0, 57, kLado, 2), QRect(95, 120, 17, 9),
                             QRect(140, 50, 1, 1), QRect(-30, -30, 100, 100)}) {
        QImage esperada = Blanca();
        {
            QPainter g(&esperada);
            g.setClipRect(zona);
            g.drawImage(0, 0, entera);
        }
        EXPECT_EQ(PorTramos(lineas, zona), esperada)
            << "zone at (" << zona.x() << ", " << zona.y() << ")";
    }
}

// Ends far off or not numbers: no pixel outside the zone, and no endless walk.
TEST(TramosDeLinea, ExtremosDesmesuradosNoSalenDeLaZona) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QRect zona(10, 10, 50, 50);
    const QLineF casos[] = {{-1e30, 30.5, 1e30, 30.5}, {-1e15, -1e15, 1e15, 1e15},
                            {35.2, -3e20, 35.2, 4e20}, {nan, 3, 40, 40},
                            {0, 0, inf, 20},           {30, 30, 30, nan}};
    for (const QLineF& l : casos) {
        std::vector<QRect> tramos;
        TramosDeLinea(l.p1(), l.p2(), zona, tramos);
        for (const QRect& t : tramos)
            EXPECT_TRUE(zona.contains(t))
                << l.x1() << " " << l.y1() << " " << l.x2() << " " << l.y2();
    }
    // The horizontal and vertical ones cross the zone whole.
    std::vector<QRect> tramos;
    TramosDeLinea(QPointF(-1e30, 30.5), QPointF(1e30, 30.5), zona, tramos);
    EXPECT_EQ(tramos, std::vector<QRect>{QRect(10, 30, 50, 1)});
    tramos.clear();
    TramosDeLinea(QPointF(35.2, -3e20), QPointF(35.2, 4e20), zona, tramos);
    EXPECT_EQ(tramos, std::vector<QRect>{QRect(35, 10, 1, 50)});
}

} // namespace
