#include "shell/ImagenesPaleta.h"

#include "canvas/SimboloMueble.h"
#include "furniture/ui/ImagenesMueble.h"
#include "platform/ui/TextoLegible.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr int kLado = 32;
const QColor kTinta(0x30, 0x30, 0x30);
const QColor kMuro(0x90, 0x90, 0x90);

// The pictures' dark ink on white paper, drawn for a light face; on a face that
// would hide that ink, the ink that stands out there, on paper of the face.
struct Colores {
    QColor tinta, papel;
};
Colores ColoresPara(const QColor& cara) {
    const QColor tinta = TextoLegible(cara, kTinta);
    return {tinta, tinta == kTinta ? QColor(Qt::white) : cara};
}

QPixmap Lienzo() {
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    return p;
}

void Pared(QPainter& g, double grueso) {
    g.setBrush(kMuro);
    g.drawRect(QRectF(3, 16 - grueso / 2, 26, grueso));
}

void Pilar(QPainter& g, const Colores&) {
    g.setBrush(kMuro);
    g.drawRect(QRectF(9, 9, 14, 14));
    g.drawLine(QPointF(9, 9), QPointF(23, 23));
    g.drawLine(QPointF(23, 9), QPointF(9, 23));
}

void Texto(QPainter& g, const Colores&) {
    QFont letra = g.font();
    letra.setPixelSize(22);
    letra.setBold(true);
    g.setFont(letra);
    g.drawText(QRectF(0, 0, kLado, kLado), Qt::AlignCenter, QStringLiteral("A"));
}

void Puerta(QPainter& g, const Colores& c) {
    Pared(g, 6);
    g.setBrush(c.papel);
    g.drawRect(QRectF(9, 13, 14, 6));
    g.drawLine(QPointF(9, 16), QPointF(9, 3));
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(c.tinta, 1, Qt::DotLine));
    g.drawArc(QRectF(-5, 2, 28, 28), 0, 90 * 16);
}

void Ventana(QPainter& g, const Colores& c) {
    Pared(g, 8);
    g.setBrush(c.papel);
    g.drawRect(QRectF(8, 12, 16, 8));
    g.drawLine(QPointF(8, 16), QPointF(24, 16));
}

void Paralela(QPainter& g, const Colores& c) {
    g.setBrush(kMuro);
    g.drawRect(QRectF(3, 6, 26, 5));
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(c.tinta, 1, Qt::DashLine));
    g.drawRect(QRectF(3, 21, 26, 5));
    g.setPen(c.tinta);
    g.drawLine(QPointF(16, 12), QPointF(16, 20));
    g.drawLine(QPointF(13, 17), QPointF(16, 20));
    g.drawLine(QPointF(19, 17), QPointF(16, 20));
}

void Esquina(QPainter& g, const Colores&) {
    g.setBrush(kMuro);
    g.drawPolygon(QPolygonF({{5, 5}, {27, 5}, {27, 11}, {11, 11}, {11, 27}, {5, 27}}));
}

void Union(QPainter& g, const Colores&) {
    g.setBrush(kMuro);
    g.drawPolygon(
        QPolygonF({{3, 6}, {29, 6}, {29, 12}, {19, 12}, {19, 29}, {13, 29}, {13, 12}, {3, 12}}));
}

void Separar(QPainter& g, const Colores&) {
    g.setBrush(kMuro);
    g.drawRect(QRectF(3, 6, 10, 6));
    g.drawRect(QRectF(19, 6, 10, 6));
    g.drawRect(QRectF(13, 17, 6, 12));
    g.setPen(QPen(Qt::red, 1.5));
    g.drawLine(QPointF(15, 3), QPointF(17, 15));
}

void Division(QPainter& g, const Colores&) {
    g.setBrush(kMuro);
    g.drawRect(QRectF(3, 3, 26, 5));
    g.drawRect(QRectF(3, 3, 5, 26));
    g.drawRect(QRectF(17, 8, 3, 21));
}

void Muebles(QPainter& g, const Colores& c) {
    g.setBrush(QColor(0xC8, 0x9A, 0x60));
    g.drawRect(QRectF(6, 10, 20, 12));
    g.setBrush(c.papel);
    for (double x : {8.0, 20.0}) {
        g.drawRect(QRectF(x, 3, 5, 5));
        g.drawRect(QRectF(x, 24, 5, 5));
    }
}

void Bano(QPainter& g, const Colores& c) {
    g.setBrush(c.papel);
    g.drawRoundedRect(QRectF(9, 3, 14, 7), 2, 2);
    g.drawEllipse(QRectF(9, 11, 14, 18));
    g.drawEllipse(QRectF(12, 15, 8, 10));
}

void Cocina(QPainter& g, const Colores& c) {
    g.setBrush(c.papel);
    g.drawRect(QRectF(4, 4, 24, 24));
    for (double x : {11.0, 21.0})
        for (double y : {11.0, 21.0})
            g.drawEllipse(QPointF(x, y), 4, 4);
}

const std::map<QString, std::function<void(QPainter&, const Colores&)>>& Dibujos() {
    static const std::map<QString, std::function<void(QPainter&, const Colores&)>> dibujos = {
        {QStringLiteral("Muro"), [](QPainter& g, const Colores&) { Pared(g, 8); }},
        {QStringLiteral("Tabique"), [](QPainter& g, const Colores&) { Pared(g, 4); }},
        {QStringLiteral("Pilar"), Pilar},
        {QStringLiteral("Texto"), Texto},
        {QStringLiteral("Puerta"), Puerta},
        {QStringLiteral("Ventana"), Ventana},
        {QStringLiteral("Paralela"), Paralela},
        {QStringLiteral("Esquina"), Esquina},
        {QStringLiteral("Union"), Union},
        {QStringLiteral("Separar"), Separar},
        {QStringLiteral("División"), Division},
        {QStringLiteral("Muebles"), Muebles},
        {QStringLiteral("Baño"), Bano},
        {QStringLiteral("Cocina"), Cocina},
    };
    return dibujos;
}

} // namespace

QIcon ImagenMueble(const ElementoMueble& plantilla, const QColor& cara) {
    ElementoMueble m = plantilla;
    m.Left = 0;
    m.Top = 0;
    m.FactorZOOM = 0.5;
    const MedidaSimbolo medida = MedirSimbolo(m);
    QPixmap p = Lienzo();
    if (medida.Ancho <= 0 || medida.Alto <= 0)
        return QIcon(p);
    // The drawer paints at a zoom; the one that makes the symbol fill the picture.
    const double lado = (kLado - 2) * 15.0;
    m.FactorZOOM = 0.5 * lado / std::max(medida.Ancho, medida.Alto);
    const MedidaSimbolo ajustada = MedirSimbolo(m);
    QPainter g(&p);
    g.translate((kLado - ajustada.Ancho / 15.0) / 2, (kLado - ajustada.Alto / 15.0) / 2);
    PintarSimbolo(g, m, TintaSobreCara(cara));
    return QIcon(p);
}

QIcon ImagenPaleta(const QString& caption, const QColor& cara) {
    QPixmap p = Lienzo();
    const auto dibujo = Dibujos().find(caption);
    if (dibujo != Dibujos().end()) {
        const Colores colores = ColoresPara(cara);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(colores.tinta, 1));
        dibujo->second(g, colores);
    }
    return QIcon(p);
}
