// Every kind of symbol on the sheet at the pixel ratio the test program runs at
// (1, and 1.5 and 2 where CMake runs it again on a scaled screen): its outermost
// lines are shown whole, by the sheet and by the control the pointer gets it,
// whose pixels are the sheet's own.
#include "ControlesEnHoja.h"
#include "ElementosMostrados.h"
#include "VentanaPrueba.h"
#include "canvas/SimboloMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "shell/VistaElementos.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <ostream>

namespace {

// The outermost device columns and rows within r that hold a pixel of the ink,
// and how many such pixels each of those four lines holds.
struct Contorno {
    int izquierda = INT_MAX, arriba = INT_MAX, derecha = -1, abajo = -1;
    int pixeles[4] = {};
    Contorno Desplazado(int x, int y) const {
        Contorno c = *this;
        c.izquierda += x;
        c.derecha += x;
        c.arriba += y;
        c.abajo += y;
        return c;
    }
    bool operator==(const Contorno& o) const {
        return izquierda == o.izquierda && arriba == o.arriba && derecha == o.derecha &&
               abajo == o.abajo && std::equal(pixeles, pixeles + 4, o.pixeles);
    }
};

std::ostream& operator<<(std::ostream& os, const Contorno& c) {
    return os << "columns " << c.izquierda << ".." << c.derecha << " rows " << c.arriba << ".."
              << c.abajo << " holding " << c.pixeles[0] << ", " << c.pixeles[1] << ", "
              << c.pixeles[2] << ", " << c.pixeles[3];
}

Contorno ContornoDe(const QImage& im, QRect r, QRgb tinta) {
    r &= im.rect();
    Contorno c;
    const auto pintado = [&](int x, int y) { return im.pixel(x, y) == tinta; };
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pintado(x, y)) {
                c.izquierda = std::min(c.izquierda, x);
                c.arriba = std::min(c.arriba, y);
                c.derecha = std::max(c.derecha, x);
                c.abajo = std::max(c.abajo, y);
            }
    if (c.derecha < 0)
        return c;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        c.pixeles[0] += pintado(c.izquierda, y);
        c.pixeles[2] += pintado(c.derecha, y);
    }
    for (int x = r.left(); x <= r.right(); ++x) {
        c.pixeles[1] += pintado(x, c.arriba);
        c.pixeles[3] += pintado(x, c.abajo);
    }
    return c;
}

class SimboloEnEscala : public Ventana, public ::testing::WithParamInterface<int> {
protected:
    // A symbol of the kind, its corner half-way between two device
    // pixels at ratio 1.5: what the sheet shows of it, and then its control, has
    // the outermost lines the symbol paints from the corner of a picture, moved
    // to the device pixel its control starts at, and the control changes no
    // pixel.
    void Comprobar(TipoMueble tipo) {
        const int16_t n = MostrarMueble(d, tipo, 201 * 15, 151 * 15);
        w.Elementos()->Sincronizar();
        Quieto();
        Hoja& hoja = *w.Picture1();
        const ElementoMueble& m = d.Mueble(tipo).Leer(n);
        const QRect caja = CajaMueble(m);
        const QImage antes = hoja.grab().toImage();
        const qreal ratio = antes.devicePixelRatio();
        const QRgb tinta = hoja.palette().color(QPalette::Text).rgb();
        const QRect enDispositivo =
            QRectF(caja.x() * ratio, caja.y() * ratio, caja.width() * ratio, caja.height() * ratio)
                .toAlignedRect();

        QImage suelto(caja.size() * 2, QImage::Format_RGB32);
        suelto.setDevicePixelRatio(ratio);
        suelto.fill(Qt::white);
        {
            QPainter g(&suelto);
            PintarSimbolo(g, m, QColor(tinta));
        }
        const Contorno esperado =
            ContornoDe(suelto, suelto.rect(), tinta)
                .Desplazado(qRound(caja.left() * ratio), qRound(caja.top() * ratio));
        ASSERT_GE(esperado.derecha, 0);
        EXPECT_EQ(ContornoDe(antes, enDispositivo, tinta), esperado) << "painted by the sheet";

        ASSERT_NE(SobreMueble(hoja, d, tipo, n), nullptr);
        Quieto();
        const QImage conControl = hoja.grab().toImage();
        EXPECT_EQ(ContornoDe(conControl, enDispositivo, tinta), esperado) << "by its control";
        int distintos = 0;
        for (int y = enDispositivo.top(); y <= enDispositivo.bottom(); ++y)
            for (int x = enDispositivo.left(); x <= enDispositivo.right(); ++x)
                distintos += antes.pixel(x, y) != conControl.pixel(x, y);
        EXPECT_EQ(distintos, 0) << "pixels the control changed in the symbol's box";
    }
};

TEST_P(SimboloEnEscala, SusLineasExterioresSeVenEnteras) {
    Comprobar(TipoMueble(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Muebles, SimboloEnEscala, ::testing::Range(0, kTiposMueble));

} // namespace
