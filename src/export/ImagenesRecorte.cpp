#include "export/ImagenesRecorte.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kLado = 32;
const QColor kTinta(0x30, 0x30, 0x30);

// A dotted frame crossed out: the selection goes.
void Reiniciar(QPainter& g) {
    g.setPen(QPen(kTinta, 1.5, Qt::DotLine));
    g.drawRect(QRectF(4, 6, 24, 20));
    g.setPen(QPen(QColor(0xC0, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10, 10), QPointF(22, 22));
    g.drawLine(QPointF(22, 10), QPointF(10, 22));
}

void Disco(QPainter& g) {
    g.setBrush(QColor(0x40, 0x60, 0xA0));
    g.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 4, 14, 9));
    g.setBrush(QColor(0xC0, 0xC0, 0xC0));
    g.drawRect(QRectF(8, 18, 16, 10));
}

void Portapapeles(QPainter& g) {
    g.setBrush(QColor(0xB0, 0x80, 0x50));
    g.drawRoundedRect(QRectF(6, 5, 20, 25), 2, 2);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(9, 9, 14, 18));
    g.setBrush(QColor(0xA0, 0xA0, 0xA0));
    g.drawRoundedRect(QRectF(11, 2, 10, 6), 1, 1);
    g.drawLine(QPointF(12, 14), QPointF(20, 14));
    g.drawLine(QPointF(12, 18), QPointF(20, 18));
    g.drawLine(QPointF(12, 22), QPointF(18, 22));
}

// An open door with an arrow out.
void Salida(QPainter& g) {
    g.setBrush(QColor(0xE0, 0xE0, 0xE0));
    g.drawRect(QRectF(4, 3, 16, 26));
    g.setBrush(QColor(0xA0, 0x70, 0x40));
    g.drawPolygon(QPolygonF({{4, 3}, {13, 7}, {13, 31}, {4, 29}}));
    g.setPen(QPen(QColor(0x30, 0x80, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(17, 16), QPointF(29, 16));
    g.drawLine(QPointF(29, 16), QPointF(24, 11));
    g.drawLine(QPointF(29, 16), QPointF(24, 21));
}

} // namespace

QIcon ImagenRecorte(const QString& caption) {
    QPixmap imagen(kLado, kLado);
    imagen.fill(Qt::transparent);
    QPainter g(&imagen);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kTinta, 1));
    if (caption == QLatin1String("Reiniciar"))
        Reiniciar(g);
    else if (caption == QLatin1String("Guardar"))
        Disco(g);
    else if (caption == QLatin1String("Clipboard"))
        Portapapeles(g);
    else
        Salida(g);
    return QIcon(imagen);
}
