// A picture kept as its ground and the runs of its other pixels: given back and
// painted pixel for pixel as the picture itself, whatever its colours and
// transparency, and in far fewer bytes when its ground is most of it.
#include "platform/ImagenPorTramos.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr auto kFormato = QImage::Format_ARGB32_Premultiplied;

// A picture of the size given on a ground of colour fondo, where dibujar sets
// the other pixels.
QImage Imagen(QSize tamano, QRgb fondo, const std::function<void(QImage&)>& dibujar) {
    QImage imagen(tamano, kFormato);
    imagen.fill(fondo);
    dibujar(imagen);
    return imagen;
}

void Poner(QImage& imagen, int x, int y, QRgb color) {
    reinterpret_cast<QRgb*>(imagen.scanLine(y))[x] = color;
}

// Colour i of a set of opaque colours of many hues.
QRgb Opaco(int i) {
    return qRgb(i, (i * 7) % 256, 255 - i / 2);
}

// The pixels that painting the picture over a tinted ground leaves.
QImage Pintada(const QImage& imagen) {
    QImage lienzo(imagen.size() / imagen.devicePixelRatio() + QSize(4, 4), kFormato);
    lienzo.fill(qRgb(90, 140, 30));
    QPainter pintor(&lienzo);
    pintor.drawImage(QPoint(2, 2), imagen);
    pintor.end();
    return lienzo;
}

struct Caso {
    const char* nombre;
    QImage imagen;
};

std::vector<Caso> Casos() {
    const QRgb suelo = qRgb(255, 251, 238);
    return {
        {"sólo suelo", Imagen({40, 10}, suelo, [](QImage&) {})},
        {"un pixel", Imagen({1, 1}, qRgb(3, 4, 5), [](QImage&) {})},
        // Runs that reach a row's end and begin the next one, as a border does.
        {"bordes", Imagen({30, 6}, suelo,
                          [](QImage& i) {
                              for (int y = 0; y < i.height(); ++y) {
                                  Poner(i, 0, y, Opaco(1));
                                  Poner(i, i.width() - 1, y, Opaco(2));
                              }
                              for (int x = 5; x < 25; ++x)
                                  Poner(i, x, 3, Opaco(x));
                          })},
        // The ground and 256 other colours, the most a table holds.
        {"257 colores", Imagen({300, 20}, suelo,
                               [](QImage& i) {
                                   for (int c = 0; c < 256; ++c)
                                       Poner(i, (c * 37) % 300, 2 + c % 16, Opaco(c));
                               })},
        // Gaps and runs longer than one byte's seven bits, and a run in the
        // picture's last pixel.
        {"huecos largos", Imagen({700, 300}, suelo,
                                 [](QImage& i) {
                                     for (int x = 100; x < 400; ++x)
                                         Poner(i, x, 1, Opaco(x % 200));
                                     Poner(i, 699, 299, Opaco(9));
                                 })},
        {"transparente", Imagen({50, 20}, 0,
                                [](QImage& i) {
                                    for (int x = 3; x < 47; ++x) {
                                        Poner(i, x, 8, qRgba(0, 0, 0, x * 5));
                                        Poner(i, x, 9, qPremultiply(qRgba(200, 30, 60, x * 5)));
                                    }
                                })},
        {"258 colores, opaca", Imagen({300, 20}, suelo,
                                      [](QImage& i) {
                                          for (int c = 0; c < 257; ++c)
                                              Poner(i, (c * 37) % 300, 2 + c % 16, Opaco(c));
                                      })},
        {"258 colores, transparente", Imagen({300, 20}, 0,
                                             [](QImage& i) {
                                                 for (int c = 0; c < 257; ++c)
                                                     Poner(i, (c * 37) % 300, 2 + c % 16,
                                                           qPremultiply(qRgba(c, 9, 9, 128)));
                                             })},
    };
}

TEST(ImagenPorTramos, DevuelveYPintaLaImagenPixelAPixel) {
    for (Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        for (const qreal escala : {1.0, 2.0}) {
            SCOPED_TRACE(escala);
            caso.imagen.setDevicePixelRatio(escala);
            const QImage devuelta = ImagenPorTramos(caso.imagen).Imagen();
            ASSERT_EQ(devuelta.size(), caso.imagen.size());
            EXPECT_EQ(devuelta.devicePixelRatio(), escala);
            EXPECT_EQ(devuelta.convertToFormat(kFormato), caso.imagen);
            EXPECT_EQ(Pintada(devuelta), Pintada(caso.imagen));
        }
    }
}

TEST(ImagenPorTramos, NulaSigueNula) {
    EXPECT_TRUE(ImagenPorTramos(QImage()).Imagen().isNull());
    EXPECT_TRUE(ImagenPorTramos().Imagen().isNull());
}

TEST(ImagenPorTramos, UnaLineaDeTextoOcupaMenosDeMedioBytePorPixel) {
    QImage texto(600, 32, kFormato);
    texto.fill(qRgb(255, 251, 238));
    QPainter pintor(&texto);
    QFont letra;
    letra.setPixelSize(22);
    pintor.setFont(letra);
    pintor.setPen(QColor(24, 38, 104));
    pintor.drawText(texto.rect(), Qt::AlignCenter,
                    QStringLiteral("Salón con armario empotrado y suelo de roble"));
    pintor.end();
    EXPECT_LT(ImagenPorTramos(texto).Bytes(), texto.width() * texto.height() / 2);
}

} // namespace
