#include "platform/ImagenesBarra.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace {

constexpr int kLado = 32;
const QColor kTinta(0x30, 0x30, 0x30);

void Hoja(QPainter& g) {
    QPainterPath p;
    p.moveTo(7, 3);
    p.lineTo(20, 3);
    p.lineTo(26, 9);
    p.lineTo(26, 29);
    p.lineTo(7, 29);
    p.closeSubpath();
    g.setBrush(Qt::white);
    g.drawPath(p);
    g.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
}

void Carpeta(QPainter& g) {
    g.setBrush(QColor(0xF0, 0xC8, 0x50));
    g.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {15, 11}, {29, 11}, {29, 27}, {3, 27}}));
    g.setBrush(QColor(0xF8, 0xDC, 0x78));
    g.drawPolygon(QPolygonF({{3, 27}, {7, 15}, {31, 15}, {29, 27}}));
}

void Disco(QPainter& g) {
    g.setBrush(QColor(0x40, 0x60, 0xA0));
    g.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 4, 14, 9));
    g.setBrush(QColor(0xC0, 0xC0, 0xC0));
    g.drawRect(QRectF(8, 18, 16, 10));
}

void Mapa(QPainter& g) {
    g.setBrush(Qt::white);
    g.drawRect(QRectF(3, 6, 26, 20));
    g.setBrush(QColor(0x50, 0x90, 0x50));
    g.drawPolygon(QPolygonF({{4, 25}, {12, 14}, {18, 21}, {22, 17}, {28, 25}}));
    g.setBrush(QColor(0xF0, 0xB0, 0x30));
    g.drawEllipse(QPointF(22, 11), 3, 3);
}

void Lupa(QPainter& g) {
    g.setBrush(QColor(0xD8, 0xEC, 0xFF));
    g.drawEllipse(QPointF(13, 13), 9, 9);
    g.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(20, 20), QPointF(28, 28));
    g.setPen(QPen(kTinta, 1.5));
    g.drawLine(QPointF(9, 13), QPointF(17, 13));
    g.drawLine(QPointF(13, 9), QPointF(13, 17));
}

void Propiedades(QPainter& g) {
    Hoja(g);
    for (int y : {12, 17, 22})
        g.drawLine(QPointF(10, y), QPointF(22, y));
    g.setPen(QPen(QColor(0xC0, 0x60, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(14, 27), QPointF(29, 12));
}

void Aspa(QPainter& g) {
    g.setPen(QPen(QColor(0xC8, 0x20, 0x20), 5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(8, 8), QPointF(24, 24));
    g.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void Rueda(QPainter& g) {
    g.setBrush(QColor(0x90, 0x90, 0x98));
    QPainterPath p;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(16, 16);
        t.rotate(i * 45);
        p.addRect(t.mapRect(QRectF(-3, -14, 6, 6)));
    }
    p.addEllipse(QPointF(16, 16), 10, 10);
    g.drawPath(p.simplified());
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(16, 16), 4, 4);
}

void Pregunta(QPainter& g) {
    g.setBrush(QColor(0x30, 0x70, 0xC8));
    g.drawEllipse(QPointF(16, 16), 13, 13);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(20);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void Puerta(QPainter& g) {
    g.setBrush(QColor(0xA0, 0x70, 0x40));
    g.drawRect(QRectF(5, 3, 14, 26));
    g.setPen(QPen(QColor(0x20, 0x80, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(14, 16), QPointF(29, 16));
    g.drawPolyline(QPolygonF({{24, 11}, {29, 16}, {24, 21}}));
}

// A dotted frame crossed out: the selection goes.
void Reiniciar(QPainter& g) {
    g.setPen(QPen(kTinta, 1.5, Qt::DotLine));
    g.drawRect(QRectF(4, 6, 24, 20));
    g.setPen(QPen(QColor(0xC0, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10, 10), QPointF(22, 22));
    g.drawLine(QPointF(22, 10), QPointF(10, 22));
}

void Portapapeles(QPainter& g) {
    g.setBrush(QColor(0xB0, 0x80, 0x50));
    g.drawRoundedRect(QRectF(6, 5, 20, 25), 2, 2);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 9, 14, 18));
    g.setBrush(QColor(0xA0, 0xA0, 0xA0));
    g.drawRoundedRect(QRectF(11, 2, 10, 6), 1, 1);
    for (double y : {14.0, 18.0, 22.0})
        g.drawLine(QPointF(12, y), QPointF(20, y));
}

} // namespace

QIcon ImagenBarra(const QString& caption) {
    static const std::map<QString, std::function<void(QPainter&)>> dibujos{
        {QStringLiteral("Nuevo"), Hoja},          {QStringLiteral("Abrir"), Carpeta},
        {QStringLiteral("Guardar"), Disco},       {QStringLiteral("Bitmap"), Mapa},
        {QStringLiteral("Zoom"), Lupa},           {QStringLiteral("Definir"), Propiedades},
        {QStringLiteral("Eliminar"), Aspa},       {QStringLiteral("Opciones"), Rueda},
        {QStringLiteral("Ayuda"), Pregunta},      {QStringLiteral("Salir"), Puerta},
        {QStringLiteral("Reiniciar"), Reiniciar}, {QStringLiteral("Clipboard"), Portapapeles},
    };
    const auto dibujo = dibujos.find(caption);
    if (dibujo == dibujos.end())
        return QIcon();
    QPixmap imagen(kLado, kLado);
    imagen.fill(Qt::transparent);
    QPainter g(&imagen);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kTinta, 1));
    dibujo->second(g);
    g.end();
    return QIcon(imagen);
}
