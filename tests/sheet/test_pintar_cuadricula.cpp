// The grid painted from its tile looks exactly as when it was drawn line by line,
// at every step, sheet size and part of the sheet painted, and at every device
// pixel ratio, the sheet's corner on a whole device pixel or halfway.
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

// The sheet's pixels of pintada painted into an image of escala device pixels
// to the sheet's pixel, the sheet's corner moved to the image's origin by whole
// sheet pixels, as a widget's paint does.
template <class Pintar> QImage Pintada(const Caso& c, Pintar pintar, double escala = 1) {
    QImage img((QSizeF(c.pintada.size()) * escala).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(escala);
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

// The grid through cuadricula as the tile and the lines give it, the tile on its
// own and on its ground as the sheet paints it: the ground filled only outside
// the part the grid claims, that part left to the tile, so that a pixel claimed
// but not covered would keep the magenta underneath. Returns the part claimed.
QRect ComoLineaALinea(const Caso& c, double escala) {
    CuadriculaPintada cuadricula;
    const auto conTesela = [&](QPainter& g, const ImagenHoja& i, const QRectF& z) {
        cuadricula.Pintar(g, i, z, Azul());
    };
    const QImage antigua = Pintada(c, PorLineas, escala);
    EXPECT_EQ(Pintada(c, conTesela, escala), antigua);
    // The tile kept from the first paint serves the second the same.
    EXPECT_EQ(Pintada(c, conTesela, escala), antigua);
    CuadriculaPintada conFondo;
    conFondo.FijarFondo(Qt::white);
    QRect opaca;
    const QImage sobreSuelo = Pintada(
        c,
        [&](QPainter& g, const ImagenHoja& i, const QRectF& z) {
            g.fillRect(c.pintada, Qt::magenta);
            opaca = c.pintada & conFondo.Opaca(g, i);
            for (const QRect& suelo : QRegion(c.pintada) - opaca)
                g.fillRect(suelo, Qt::white);
            conFondo.Pintar(g, i, z, Azul());
        },
        escala);
    EXPECT_EQ(sobreSuelo, antigua);
    return opaca;
}

TEST_P(CuadriculaIgual, AlPixelComoLineaALinea) {
    ComoLineaALinea(GetParam(), 1);
}

// On a screen of 1.5 and 2 device pixels to the sheet's pixel; at 1.5 a part
// that starts on an odd pixel puts the sheet's corner halfway into a device pixel.
TEST_P(CuadriculaIgual, AlPixelComoLineaALineaEnPantallaDensa) {
    for (const double escala : {1.5, 2.0}) {
        SCOPED_TRACE(escala);
        ComoLineaALinea(GetParam(), escala);
        Caso impar = GetParam();
        impar.pintada.translate(1, 1);
        ComoLineaALinea(impar, escala);
    }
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

// On a screen of high density the grid's inside is laid from the tile too, in
// device pixels, whether the sheet's corner falls on a whole device pixel or not:
// only a strip along the sheet's edges is left to the lines.
TEST(CuadriculaPintada, EnPantallaDensaLaTeselaCubreElInterior) {
    for (const double escala : {1.0, 1.5, 2.0})
        for (const QPoint esquina : {QPoint(0, 0), QPoint(301, 177)}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2,%3")
                             .arg(escala)
                             .arg(esquina.x())
                             .arg(esquina.y())
                             .toStdString());
            const Caso c{100, 60000, 60000, QRect(esquina, QSize(1920, 1080))};
            const QRect opaca = ComoLineaALinea(c, escala);
            const QRect interior = c.pintada & QRect(QPoint(4, 4), QPoint(3994, 3994));
            EXPECT_TRUE(opaca.contains(interior))
                << opaca.x() << "," << opaca.y() << " " << opaca.width() << "x" << opaca.height();
        }
}

// A painter that scales the sheet's pixels by its own transform as well.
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
