// A part of the sheet painted into a device whose edge cuts the sheet's items, as
// a widget moved past its window's edge is painted, shows there what the whole
// sheet painted at once shows. A scroll step keeps pixels painted with the edge
// in one place beside a strip painted with it in another, so any item that the
// edge paints otherwise shows as a flaw after the step.
#include "platform/Twips.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/PintarHoja.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The light scheme: black text on white.
const ColoresHoja kClaros{Qt::white, Qt::black};

constexpr int kLado = 260;   // the sheet's side, pixels
constexpr int kVentana = 90; // the device's side, pixels

// The grid, which lies under everything.
void ConCuadricula(Dibujo& d) {
    ColocarHoja(d, 0, 0, Twips(kLado), Twips(kLado));
    DibujarCuadricula(d);
}

// Handles of the three zooms' sides, white and red, at positions that fall
// between pixels.
void ConAsas(Dibujo& d) {
    int slot = 1;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j, ++slot) {
            const float lado = 90.0f * float(1 + (i + j) % 3);
            Asa& a = d.ParedPick.Cargar(slot);
            a = Asa{float(300 + 517 * i + 7 * j),
                    float(290 + 541 * j + 4 * i),
                    lado,
                    lado,
                    (i + j) % 2 ? kBlanco : kRojo,
                    true,
                    slot};
        }
}

// Solid segments at many angles, horizontal and vertical ones among them, their
// ends between pixels.
void ConLineas(Dibujo& d) {
    int linea = 1;
    for (int c = 0; c < 4; ++c) {
        const double cx = Twips(45 + 55 * c) + 4, cy = Twips(60 + 47 * c) + 11;
        for (int k = 0; k < 24; ++k, ++linea) {
            const double a = (k * 15 + 3 * c) * M_PI / 180;
            const double largo = Twips(40 + 9 * (k % 5));
            d.LineaPared.Cargar(linea, 1) = Segmento{float(cx),
                                                     float(cy),
                                                     float(cx + largo * std::cos(a)),
                                                     float(cy + largo * std::sin(a)),
                                                     true,
                                                     EstiloLinea::Continua,
                                                     kNegro};
        }
    }
}

// Dotted and dashed lines at many angles, running each way.
void ConPunteadas(Dibujo& d) {
    int linea = 1;
    for (int k = 0; k < 16; ++k, ++linea) {
        const double a = (k * 23 + 5) * M_PI / 180;
        const double cx = Twips(170) + 2, cy = Twips(190) + 9, largo = Twips(60);
        d.LineaPuerta.Cargar(linea, 1) =
            Segmento{float(cx + largo * std::cos(a)),
                     float(cy + largo * std::sin(a)),
                     float(cx),
                     float(cy),
                     true,
                     k % 2 ? EstiloLinea::Punteada : EstiloLinea::Discontinua,
                     kNegro};
    }
}

// A device of lado sheet pixels at the ratio of device pixels to a sheet pixel.
QImage Dispositivo(int lado, double escala) {
    const int pixeles = int(std::lround(lado * escala));
    QImage im(pixeles, pixeles, QImage::Format_RGB32);
    im.setDevicePixelRatio(escala);
    im.fill(Qt::white);
    return im;
}

// The whole sheet painted at once into a device that holds it all.
QImage Entera(const Dibujo& d, double escala) {
    QImage im = Dispositivo(kLado, escala);
    QPainter g(&im);
    PintarHoja(g, d, QRectF(0, 0, Twips(kLado), Twips(kLado)), kClaros);
    return im;
}

// The sheet's square of kVentana pixels at origen, painted into a device of its
// size: what the sheet widget moved to -origen paints there.
QImage Cortada(const Dibujo& d, QPoint origen, double escala) {
    QImage im = Dispositivo(kVentana, escala);
    QPainter g(&im);
    g.translate(-origen);
    PintarHoja(g, d, QRectF(Twips(origen.x()), Twips(origen.y()), Twips(kVentana), Twips(kVentana)),
               kClaros);
    return im;
}

// Whether the sheet's pixel v lies on a whole device pixel: Qt copies what a
// scroll keeps only by whole device pixels, and paints the rest again.
bool Entero(int v, double escala) {
    return v * escala == std::floor(v * escala);
}

class PintarHojaAlBorde : public testing::TestWithParam<double> {
protected:
    // The origins whose square differs from the whole sheet's, the first few told.
    int Distintas(const Dibujo& d) {
        const double escala = GetParam();
        const QImage entera = Entera(d, escala);
        // Every origin along rows and columns of the sheet: each item meets each
        // of the device's four edges at every offset, on whole device pixels at
        // every ratio.
        int malas = 0;
        for (int paso = 0; paso <= kLado - kVentana; ++paso)
            for (const QPoint origen : {QPoint(paso, 3), QPoint(paso, 4), QPoint(paso, 101),
                                        QPoint(paso, 102), QPoint(7, paso), QPoint(8, paso),
                                        QPoint(133, paso), QPoint(134, paso), QPoint(paso, paso)}) {
                if (!Entero(origen.x(), escala) || !Entero(origen.y(), escala))
                    continue;
                const QImage parte = Cortada(d, origen, escala);
                const QPoint enEntera = origen * escala;
                if (parte == entera.copy(QRect(enEntera, parte.size())))
                    continue;
                if (++malas > 5)
                    continue;
                for (int y = 0; y < parte.height(); ++y)
                    for (int x = 0; x < parte.width(); ++x)
                        if (parte.pixel(x, y) != entera.pixel(enEntera.x() + x, enEntera.y() + y)) {
                            ADD_FAILURE() << "device at (" << origen.x() << ", " << origen.y()
                                          << "): device pixel (" << enEntera.x() + x << ", "
                                          << enEntera.y() + y << ") differs";
                            y = parte.height();
                            break;
                        }
            }
        return malas;
    }
};

TEST_P(PintarHojaAlBorde, LasAsasCortadasSePintanComoEnteras) {
    Dibujo d;
    ConCuadricula(d);
    ConAsas(d);
    EXPECT_EQ(Distintas(d), 0);
}

TEST_P(PintarHojaAlBorde, LasLineasCortadasSePintanComoEnteras) {
    Dibujo d;
    ConCuadricula(d);
    ConLineas(d);
    EXPECT_EQ(Distintas(d), 0);
}

// A strip of device pixels painted again over the whole, as the paint of a strip
// is: its ground laid, the paint clipped to it and only the items that meet it
// taken in. Each line is given its pixels on its own, whatever other lines the
// strip takes in.
TEST_P(PintarHojaAlBorde, UnaFranjaRepintadaSeVeComoLaHojaEntera) {
    const double escala = GetParam();
    Dibujo d;
    ConCuadricula(d);
    ConAsas(d);
    ConLineas(d);
    ConPunteadas(d);
    const QImage entera = Entera(d, escala);
    const int lado = entera.width();
    int malas = 0;
    for (int paso = 0; paso < lado; paso += 2)
        for (const QRect franja : {QRect(paso, 0, 3, lado), QRect(0, paso, lado, 16)}) {
            const QRectF enHoja(QPointF(franja.topLeft()) / escala, QSizeF(franja.size()) / escala);
            QImage im = entera;
            QPainter g(&im);
            g.fillRect(enHoja, Qt::white);
            g.setClipRect(enHoja);
            PintarHoja(g, d,
                       QRectF(Twips(enHoja.x()), Twips(enHoja.y()), Twips(enHoja.width()),
                              Twips(enHoja.height())),
                       kClaros);
            g.end();
            if (im != entera && ++malas <= 5)
                ADD_FAILURE() << "strip at device (" << franja.x() << ", " << franja.y()
                              << ") differs";
        }
    EXPECT_EQ(malas, 0);
}

INSTANTIATE_TEST_SUITE_P(Escalas, PintarHojaAlBorde, testing::Values(1.0, 1.5, 2.0));

// Only a dotted or dashed line the window's edge cuts, or one just past it, counts:
// one wholly inside or far away is painted alike wherever the sheet lies, and a
// solid or hidden one never counts. The selection frame and the pan band count as
// such lines do.
TEST(DiscontinuasCortadas, SoloLasQueElBordeCorta) {
    const QRectF ventana(Twips(100), Twips(100), Twips(kVentana), Twips(kVentana));
    const float a = Twips(100), b = Twips(190); // the window's edges, both ways
    struct Caso {
        const char* nombre;
        float x1, y1, x2, y2;
        EstiloLinea estilo;
        bool visible;
        bool cortada;
    };
    const EstiloLinea punteada = EstiloLinea::Punteada;
    const Caso casos[] = {
        {"dentro", a + 15, a + 15, b - 15, b - 15, punteada, true, false},
        {"lejos", Twips(230), Twips(230), Twips(250), Twips(240), punteada, true, false},
        {"izquierda", a - 150, a + 300, a + 150, a + 300, punteada, true, true},
        {"derecha", b - 150, a + 300, b + 150, a + 300, EstiloLinea::Discontinua, true, true},
        {"arriba", a + 300, a - 150, a + 300, a + 150, punteada, true, true},
        {"abajo", a + 300, b - 150, a + 300, b + 150, punteada, true, true},
        {"de_lado_a_lado", a - 600, a + 300, b + 600, a + 300, punteada, true, true},
        {"junto_al_borde", a - 30, a + 300, a - 15, a + 600, punteada, true, true},
        {"continua", a - 150, a + 300, a + 150, a + 300, EstiloLinea::Continua, true, false},
        {"oculta", a - 150, a + 300, a + 150, a + 300, punteada, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        ColocarHoja(d, 0, 0, Twips(kLado), Twips(kLado));
        d.LineaPuerta.Cargar(1, 1) = Segmento{c.x1, c.y1, c.x2, c.y2, c.visible, c.estilo, kNegro};
        EXPECT_EQ(DiscontinuasCortadas(d, ventana), c.cortada);
        d.LineaPuerta.Descargar(1);
        if (c.estilo == EstiloLinea::Continua)
            continue;
        d.RectSel() = Marco{std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::abs(c.x2 - c.x1),
                            std::abs(c.y2 - c.y1), c.visible};
        EXPECT_EQ(DiscontinuasCortadas(d, ventana), c.cortada) << "frame";
        d.RectSel().Visible = false;
        d.Vector() = Banda{c.x1, c.y1, c.x2, c.y2, c.visible};
        EXPECT_EQ(DiscontinuasCortadas(d, ventana), c.cortada) << "band";
    }
}

} // namespace
