// On a screen of several device pixels to the sheet's pixel a solid line and a
// handle's border are as thin as a dotted line, one device pixel, all along.
#include "platform/Twips.h"
#include "sheet/PintarHoja.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The light scheme: black text on white.
const ColoresHoja kClaros{Qt::white, Qt::black};

constexpr int kLado = 120; // the image's side, sheet pixels

struct Linea {
    const char* nombre;
    QLineF twips;
    EstiloLinea estilo;
};

const Linea kLineas[] = {
    {"horizontal", QLineF(157, 307, 1493, 307), EstiloLinea::Continua},
    {"vertical", QLineF(608, 152, 608, 1504), EstiloLinea::Continua},
    {"tendida", QLineF(143, 1411, 1502, 622), EstiloLinea::Continua},
    {"empinada", QLineF(1204, 1512, 451, 161), EstiloLinea::Continua},
    {"punteada", QLineF(157, 307, 1493, 307), EstiloLinea::Punteada},
};

// The line as a wall's first face, in black.
void PonerLinea(Dibujo& d, const QLineF& twips, EstiloLinea estilo) {
    d.LineaPared.Cargar(1, 1) = Segmento{float(twips.x1()),
                                         float(twips.y1()),
                                         float(twips.x2()),
                                         float(twips.y2()),
                                         true,
                                         estilo,
                                         kNegro};
}

QImage Pintar(const Dibujo& d, double escala) {
    const int lado = int(std::ceil(kLado * escala));
    QImage im(lado, lado, QImage::Format_RGB32);
    im.setDevicePixelRatio(escala);
    im.fill(Qt::white);
    QPainter g(&im);
    PintarHoja(g, d, QRectF(0, 0, Twips(kLado), Twips(kLado)), kClaros);
    return im;
}

// The line's dark pixels in each device column it crosses (each row, for a
// steep one), a few pixels short of its ends where it starts and stops.
std::vector<int> Anchos(const QImage& im, const QLineF& twips, double escala) {
    const QLineF l(twips.p1() * escala / kTwipsPorPixel, twips.p2() * escala / kTwipsPorPixel);
    const bool empinada = std::abs(l.dy()) > std::abs(l.dx());
    const double desde = empinada ? std::min(l.y1(), l.y2()) : std::min(l.x1(), l.x2());
    const double hasta = empinada ? std::max(l.y1(), l.y2()) : std::max(l.x1(), l.x2());
    std::vector<int> anchos;
    for (int c = int(desde) + 3; c < int(hasta) - 3; ++c) {
        int oscuros = 0;
        for (int k = 0; k < (empinada ? im.width() : im.height()); ++k)
            oscuros += qGray(empinada ? im.pixel(k, c) : im.pixel(c, k)) < 128;
        anchos.push_back(oscuros);
    }
    return anchos;
}

class HojaDensa : public testing::TestWithParam<double> {};

TEST_P(HojaDensa, CadaLineaTieneUnPixelDeAnchoEnTodoSuLargo) {
    const double escala = GetParam();
    for (const Linea& linea : kLineas) {
        Dibujo d;
        PonerLinea(d, linea.twips, linea.estilo);
        const std::vector<int> anchos = Anchos(Pintar(d, escala), linea.twips, escala);
        ASSERT_FALSE(anchos.empty());
        const int mayor = *std::max_element(anchos.begin(), anchos.end());
        const int menor = *std::min_element(anchos.begin(), anchos.end());
        EXPECT_EQ(mayor, 1) << linea.nombre << " at " << escala;
        if (linea.estilo == EstiloLinea::Continua) {
            EXPECT_EQ(menor, 1) << linea.nombre << " at " << escala;
        }
    }
}

// The runs are the pixels that Qt's one-pixel pen gives the line drawn whole on
// the device, as the dotted lines are drawn.
TEST_P(HojaDensa, UnaLineaContinuaCaeDondeLaPlumaDeUnPixel) {
    const double escala = GetParam();
    for (const Linea& linea : kLineas) {
        Dibujo d;
        PonerLinea(d, linea.twips, EstiloLinea::Continua);
        QImage qt = Pintar(Dibujo(), escala);
        {
            QPainter g(&qt);
            QPen pluma(Qt::black, 0);
            pluma.setCapStyle(Qt::FlatCap);
            g.setPen(pluma);
            g.drawLine(
                QLineF(linea.twips.p1() / kTwipsPorPixel, linea.twips.p2() / kTwipsPorPixel));
        }
        EXPECT_EQ(Pintar(d, escala), qt) << linea.nombre << " at " << escala;
    }
}

// Across the handle's middle, each way: one black device pixel, the handle's
// colour, one black device pixel.
TEST_P(HojaDensa, ElBordeDeUnaAsaTieneUnPixel) {
    const double escala = GetParam();
    Dibujo d;
    Asa& a = d.ParedPick.Cargar(1);
    a = Asa{601, 598, 182, 182, kRojo, true, 0};
    const QImage im = Pintar(d, escala);
    const int medio = int((a.Left + a.Width / 2) * escala / kTwipsPorPixel);
    for (const bool enFila : {true, false}) {
        QString visto;
        for (int k = 0; k < im.width(); ++k) {
            const QColor c = im.pixelColor(enFila ? k : medio, enFila ? medio : k);
            const QChar letra = c == Qt::black ? 'n' : c == Qt::red ? 'r' : '.';
            if (visto.isEmpty() || visto.back() != letra || letra != 'r')
                visto += letra;
        }
        visto.remove('.');
        EXPECT_EQ(visto, "nrn") << (enFila ? "row" : "column") << " at " << escala;
    }
}

INSTANTIATE_TEST_SUITE_P(Escalas, HojaDensa, testing::Values(1.0, 1.5, 2.0));

} // namespace
