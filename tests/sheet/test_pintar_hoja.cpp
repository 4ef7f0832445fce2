#include "sheet/ColorHoja.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/PintarHoja.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The light scheme: black text on white.
const ColoresHoja kClaros{Qt::white, Qt::black};

Asa& PonerAsa(ArregloGrafico<Asa, 1>& asas, int slot, float left, float top, int64_t orden,
              ColorVB color = kBlanco) {
    Asa& a = asas.Cargar(slot);
    a = Asa{left, top, 90, 90, color, true, orden};
    return a;
}

Segmento& PonerSegmento(ArregloGrafico<Segmento, 4>& lineas, int slot, int pos, float x1, float y1,
                        float x2, float y2) {
    Segmento& s = lineas.Cargar(slot, pos);
    s = Segmento{x1, y1, x2, y2, true, EstiloLinea::Continua, kNegro};
    return s;
}

// The sheet painted into a white image of w × h pixels, from twips (0, 0) on.
QImage Pintar(const Dibujo& d, int w, int h, QRectF zona = {}) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter g(&im);
    PintarHoja(g, d, zona.isNull() ? QRectF(0, 0, w * 15.0, h * 15.0) : zona, kClaros);
    return im;
}

} // namespace

TEST(AsaEn, GanaLaQueEstaDelante) {
    Dibujo d;
    PonerAsa(d.ParedPick, 1, 1000, 1000, 5);
    PonerAsa(d.VentanaPick, 2, 1050, 1050, 7);
    PonerAsa(d.ParedPickCentro, 3, 1050, 1050, 6);
    const auto a = AsaEn(d, 1060, 1060);
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (AsaEnPunto{TipoAsa::VentanaPick, 2}));
    EXPECT_EQ(*AsaEn(d, 1010, 1010), (AsaEnPunto{TipoAsa::ParedPick, 1}));
    EXPECT_FALSE(AsaEn(d, 999, 1010));
}

TEST(AsaEn, ConIgualOrdenGanaLaQueSePintaDespues) {
    Dibujo d;
    PonerAsa(d.ParedPick, 4, 0, 0, 0);
    PonerAsa(d.PuertaPick, 1, 0, 0, 0);
    PonerAsa(d.ParedPickBIS, 4, 0, 0, 0);
    EXPECT_EQ(*AsaEn(d, 10, 10), (AsaEnPunto{TipoAsa::PuertaPick, 1}));
}

TEST(AsaEn, BordesEInvisibles) {
    Dibujo d;
    PonerAsa(d.ParedPickBIS, 2, 100, 200, 1);
    PonerAsa(d.PuertaPick, 9, 100, 200, 2).Visible = false;
    EXPECT_EQ(*AsaEn(d, 100, 200), (AsaEnPunto{TipoAsa::ParedPickBIS, 2}));
    EXPECT_TRUE(AsaEn(d, 189.9f, 289.9f));
    EXPECT_FALSE(AsaEn(d, 190, 250));
    EXPECT_FALSE(AsaEn(d, 150, 290));
}

TEST(AsaEn, BuscarAsaSoloLasCargadas) {
    Dibujo d;
    PonerAsa(d.VentanaPick, 3, 10, 20, 0);
    ASSERT_NE(BuscarAsa(d, {TipoAsa::VentanaPick, 3}), nullptr);
    EXPECT_EQ(BuscarAsa(d, {TipoAsa::VentanaPick, 3})->Top, 20);
    EXPECT_EQ(BuscarAsa(d, {TipoAsa::PuertaPick, 3}), nullptr);
    d.VentanaPick.Descargar(3);
    EXPECT_EQ(BuscarAsa(d, {TipoAsa::VentanaPick, 3}), nullptr);
}

TEST(PintarHoja, SegmentosAsasYMarcoEnSuSitio) {
    Dibujo d;
    PonerSegmento(d.LineaPared, 1, 1, 150, 300, 1500, 300); // y = 20 px
    PonerAsa(d.ParedPick, 1, 600, 600, 0, kRojo);           // 40..46 px
    d.RectSel() = Marco{1500, 1500, 300, 300, true};        // 100..120 px
    const QImage im = Pintar(d, 200, 200);
    EXPECT_EQ(im.pixelColor(50, 20), QColor(Qt::black));
    EXPECT_EQ(im.pixelColor(50, 21), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(43, 43), QColor(Qt::red));
    EXPECT_EQ(im.pixelColor(40, 43), QColor(Qt::black)); // the handle's border
    EXPECT_EQ(im.pixelColor(110, 110), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(100, 100), QColor(Qt::black)); // the frame's corner
}

TEST(PintarHoja, SoloLoVisibleYLoDeDelanteEncima) {
    Dibujo d;
    PonerSegmento(d.LineaPared, 1, 2, 0, 150, 1500, 150).Visible = false;
    PonerAsa(d.ParedPick, 1, 300, 300, 1, kResaltado);
    PonerAsa(d.VentanaPick, 1, 330, 330, 0, kBlanco); // behind the wall's handle
    const QImage im = Pintar(d, 100, 100);
    EXPECT_EQ(im.pixelColor(50, 10), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(24, 24), ColorDe(kResaltado));
}

TEST(PintarHoja, UnSegmentoQueCruzaLaZonaSePintaAunqueSusExtremosQuedenFuera) {
    Dibujo d;
    PonerSegmento(d.LineaPared, 1, 1, -30000, 750, 30000, 750); // y = 50 px
    const QImage im = Pintar(d, 100, 100, QRectF(600, 600, 300, 300));
    EXPECT_EQ(im.pixelColor(50, 50), QColor(Qt::black));
}

TEST(PintarHoja, LaCuadriculaDebajoDeTodoYDeSuColor) {
    Dibujo d;
    ColocarHoja(d, 0, 0, 1500, 1500);
    DibujarCuadricula(d);                                 // every 50 twips
    PonerSegmento(d.LineaPared, 1, 1, 0, 300, 1500, 300); // on a grid line
    const QImage im = Pintar(d, 120, 120);
    const QColor azul(0xF0, 0xF0, 0xFF);
    EXPECT_EQ(im.pixelColor(51, 0), azul);
    EXPECT_EQ(im.pixelColor(0, 51), azul);
    EXPECT_EQ(im.pixelColor(51, 20), QColor(Qt::black));
    int horizontales = 0;
    for (int y = 0; y < 120; ++y)
        horizontales += im.pixelColor(51, y) != QColor(Qt::white);
    EXPECT_EQ(horizontales, 31); // 0, 50 ... 1500 twips
    // Nothing past the sheet's edge, 100 pixels.
    EXPECT_EQ(im.pixelColor(50, 105), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(105, 50), QColor(Qt::white));
}

TEST(PintarHoja, LaBandaDelArrastre) {
    Dibujo d;
    EmpezarArrastreHoja(d, 0, 1500);
    SeguirArrastreHoja(d, 1500, 1500);
    QImage im = Pintar(d, 100, 120);
    int negros = 0;
    for (int x = 0; x < 100; ++x)
        negros += im.pixelColor(x, 100) == QColor(Qt::black);
    EXPECT_GT(negros, 20);
    EXPECT_LT(negros, 80); // dotted
    d.Vector().Visible = false;
    im = Pintar(d, 100, 120);
    EXPECT_EQ(im.pixelColor(0, 100), QColor(Qt::white));
}
