// A symbol painted within its box at the pixel ratios of a scaled screen: every
// device pixel its lines lay is shown, wherever the box's corner falls between
// device pixels, its outermost lines included.
#include "AyudaSimbolos.h"
#include "ContornoImagen.h"
#include "canvas/ImagenesSimbolo.h"
#include "canvas/SimboloMueble.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

struct Simbolo {
    TipoMueble tipo;
    const char* codigo;
};

const Simbolo kSimbolos[] = {
    {TipoMueble::Mesa, "4RLUD"},  {TipoMueble::Silla, "Norte"}, {TipoMueble::Cama90, "NR"},
    {TipoMueble::Cama130, "N"},   {TipoMueble::Armario, ""},    {TipoMueble::Asiento, "N"},
    {TipoMueble::Inodoro, "N"},   {TipoMueble::Lavabo, "N"},    {TipoMueble::Bidet, "N"},
    {TipoMueble::Banera, "N"},    {TipoMueble::Ducha, "60"},    {TipoMueble::Urinario, "N"},
    {TipoMueble::Cocina, "60"},   {TipoMueble::Nevera, "NR"},   {TipoMueble::Fregadero, "NL"},
    {TipoMueble::Lavadora, "60"}, {TipoMueble::Lavadero, "N"},  {TipoMueble::Vertedero, "N"},
};

// A transparent picture of the given logical size at the pixel ratio.
QImage Transparente(QSize tamano, qreal ratio) {
    QImage im(
        QSize(int(std::ceil(tamano.width() * ratio)), int(std::ceil(tamano.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    im.setDevicePixelRatio(ratio);
    im.fill(Qt::transparent);
    return im;
}

// The outline of the pixels a symbol painted.
Contorno ContornoDe(const QImage& im) {
    return ContornoDe(im.rect(), [&](int x, int y) { return qAlpha(im.pixel(x, y)) != 0; });
}

// What PintarSimboloEn shows of m in its box at the ratio, with the box's
// corner at pixel esquina, against the symbol painted from the corner of a
// picture of its own and moved to the device pixel the box's corner rounds to.
void CompararContornos(ElementoMueble m, qreal ratio, QPoint esquina) {
    m.Left = esquina.x() * 15.f;
    m.Top = esquina.y() * 15.f;
    const MedidaSimbolo medida = MedirSimbolo(m);
    const QRect caja(esquina, QSize(int(std::lround(medida.Ancho / 15.0)),
                                    int(std::lround(medida.Alto / 15.0))));
    SCOPED_TRACE(::testing::Message() << int(m.Tipo) << " ratio " << ratio << " corner "
                                      << esquina.x() << "," << esquina.y());
    QImage suelto = Transparente(caja.size() + QSize(4, 4), ratio),
           enCaja = Transparente(caja.size() + QSize(esquina.x() + 4, esquina.y() + 4), ratio);
    {
        QPainter g(&suelto);
        PintarSimbolo(g, m, Qt::black);
    }
    {
        QPainter g(&enCaja);
        PintarSimboloEn(g, m, caja, Qt::black);
    }
    const Contorno esperado =
        ContornoDe(suelto).Desplazado(qRound(caja.left() * ratio), qRound(caja.top() * ratio));
    ASSERT_GE(esperado.derecha, 0);
    EXPECT_EQ(ContornoDe(enCaja), esperado);
}

} // namespace

// Each kind at ratios 1, 1.5 and 2, its box's corner on a whole device pixel
// and half-way between two: the outermost lines PintarSimboloEn shows in the
// box are all the symbol paints there, whole.
TEST(SimboloEnEscala, SusLineasExterioresSeVenEnterasEnSuCaja) {
    for (const Simbolo& s : kSimbolos)
        for (const qreal ratio : {1.0, 1.5, 2.0})
            for (const QPoint esquina : {QPoint(100, 60), QPoint(101, 61)})
                CompararContornos(Amueblado(s.tipo, s.codigo, 0, 0), ratio, esquina);
}

// A symbol too large for a kept picture at a fractional ratio is drawn in place,
// and shows its outermost lines as whole.
TEST(SimboloEnEscala, UnoSinImagenTambien) {
    ElementoMueble cama = Amueblado(TipoMueble::Cama130, "N", 0, 0);
    cama.FactorZOOM = 8;
    ASSERT_TRUE(ImagenSimbolo(cama, QSize(700, 1000), 1.5, Qt::black).isNull());
    for (const QPoint esquina : {QPoint(100, 60), QPoint(101, 61)})
        CompararContornos(cama, 1.5, esquina);
}
