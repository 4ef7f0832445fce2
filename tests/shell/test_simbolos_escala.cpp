// Every kind of symbol on the sheet at the pixel ratio the test program runs at
// (1, and 1.5 and 2 where CMake runs it again on a scaled screen): its outermost
// lines are shown whole, by the sheet and by the control the pointer gets it,
// whose pixels are the sheet's own.
#include "ContornoImagen.h"
#include "ControlesEnHoja.h"
#include "ElementosMostrados.h"
#include "VentanaPrueba.h"
#include "canvas/SimboloMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "shell/VistaElementos.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// The outline within r of the pixels of the ink.
Contorno ContornoDe(const QImage& im, QRect r, QRgb tinta) {
    return ContornoDe(r & im.rect(), [&](int x, int y) { return im.pixel(x, y) == tinta; });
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
