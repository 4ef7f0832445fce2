// The grid painted from its tile looks exactly as when it was drawn line by line,
// at every step, sheet size and part of the sheet painted.
#include "platform/Twips.h"
#include "sheet/ColorHoja.h"
#include "sheet/Cuadricula.h"
#include "sheet/PintarCuadricula.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

struct Caso {
    int32_t paso;  // twips
    float ancho;   // twips
    float alto;    // twips
    QRect pintada; // sheet pixels painted, as a paint event asks
};

// The sheet's pixels of pintada painted into an image, the sheet's corner moved
// to the image's origin by whole pixels, as a widget's paint does.
template <class Pintar> QImage Pintada(const Caso& c, Pintar pintar) {
    QImage img(c.pintada.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.translate(-c.pintada.topLeft());
    g.setClipRect(c.pintada);
    const QRectF zona(Twips(c.pintada.x() - 1), Twips(c.pintada.y() - 1),
                      Twips(c.pintada.width() + 2), Twips(c.pintada.height() + 2));
    pintar(g, ImagenHoja{true, c.paso, c.ancho, c.alto}, zona);
    return img;
}

QColor Azul() {
    return ColorDe(kColorCuadricula);
}

void PorLineas(QPainter& g, const ImagenHoja& i, const QRectF& z) {
    PintarLineasCuadricula(g, i, z, Azul());
}

class CuadriculaIgual : public ::testing::TestWithParam<Caso> {};

TEST_P(CuadriculaIgual, AlPixelComoLineaALinea) {
    const Caso c = GetParam();
    CuadriculaPintada cuadricula;
    const QImage nueva = Pintada(c, [&](QPainter& g, const ImagenHoja& i, const QRectF& z) {
        cuadricula.Pintar(g, i, z, Azul());
    });
    const QImage antigua = Pintada(c, PorLineas);
    ASSERT_EQ(nueva, antigua);
    // The tile kept from the first paint serves the second the same.
    EXPECT_EQ(Pintada(c, [&](QPainter& g, const ImagenHoja& i,
                             const QRectF& z) { cuadricula.Pintar(g, i, z, Azul()); }),
              antigua);
    // On its ground, as the sheet paints it: the ground filled only outside the
    // part the grid claims, that part left to the tile. A pixel claimed but not
    // covered would keep the magenta underneath.
    CuadriculaPintada conFondo;
    conFondo.FijarFondo(Qt::white);
    const QImage sobreSuelo = Pintada(c, [&](QPainter& g, const ImagenHoja& i, const QRectF& z) {
        g.fillRect(c.pintada, Qt::magenta);
        for (const QRect& suelo : QRegion(c.pintada) - (c.pintada & conFondo.Opaca(g, i)))
            g.fillRect(suelo, Qt::white);
        conFondo.Pintar(g, i, z, Azul());
    });
    EXPECT_EQ(sobreSuelo, antigua);
}

// Steps of a 100 mm grid at zoom 0.5, 1 and 1.5, of 5 mm, odd and prime steps
// whose pattern repeats late, one past the widest tile, and one under a pixel;
// sheets whose ends fall mid-pixel; the whole sheet, its corner, its far edges
// and places in the middle, as a scroll leaves them.
INSTANTIATE_TEST_SUITE_P(
    PasosYZonas, CuadriculaIgual,
    ::testing::Values(Caso{50, 10000, 10000, QRect(0, 0, 700, 700)},
                      Caso{100, 20000, 20000, QRect(0, 0, 1400, 1400)},
                      Caso{150, 30000, 30000, QRect(300, 500, 1920, 1080)},
                      Caso{50, 30000, 30000, QRect(1357, 1603, 700, 500)},
                      Caso{3, 6007, 4999, QRect(0, 0, 410, 340)},
                      Caso{7, 9001.5f, 8000.25f, QRect(200, 150, 420, 400)},
                      Caso{13, 9000, 8000, QRect(0, 0, 620, 560)},
                      Caso{101, 50000, 40000, QRect(1000, 1200, 2400, 1600)},
                      Caso{1013, 80000, 80000, QRect(3000, 3000, 2400, 2400)},
                      Caso{15377, 400000, 300000, QRect(20000, 15000, 2000, 1200)},
                      Caso{50, 10007, 9994, QRect(600, 600, 100, 100)},
                      Caso{75, 1000000, 1000000, QRect(60000, 60001, 1921, 1079)},
                      Caso{10, 15, 15, QRect(0, 0, 5, 5)}));

// A painter that does not map the sheet's pixels one to one draws the lines.
TEST(CuadriculaPintada, ConEscalaDibujaLasLineas) {
    const Caso c{50, 10000, 10000, QRect(0, 0, 300, 300)};
    const auto escalada = [&](auto pintar) {
        QImage img(600, 600, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        g.scale(2, 2);
        pintar(g, ImagenHoja{true, c.paso, c.ancho, c.alto}, QRectF(0, 0, 4500, 4500));
        return img;
    };
    CuadriculaPintada cuadricula;
    EXPECT_EQ(escalada([&](QPainter& g, const ImagenHoja& i, const QRectF& z) {
                  cuadricula.Pintar(g, i, z, Azul());
              }),
              escalada(PorLineas));
}

} // namespace
