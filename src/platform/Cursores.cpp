#include "platform/Cursores.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap lienzo() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    return p;
}

QCursor cruz() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(15, 2, 15, 28);
    g.drawLine(2, 15, 28, 15);
    return QCursor(p, 15, 15);
}

QCursor pared() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(0, 0, 10, 0);
    g.drawLine(0, 0, 0, 10);
    g.setBrush(Qt::gray);
    g.drawRect(6, 12, 22, 8);
    return QCursor(p, 0, 0);
}

QCursor seleccion() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    const QPointF flecha[] = {{0, 0}, {0, 16}, {4, 12}, {8, 20}, {10, 19}, {6, 11}, {12, 11}};
    g.drawPolygon(flecha, 7);
    g.setBrush(Qt::NoBrush);
    g.drawRect(16, 16, 12, 12);
    return QCursor(p, 0, 0);
}

} // namespace

QCursor CursorDe(Puntero puntero) {
    switch (puntero) {
    case Puntero::Cruz:
        return cruz();
    case Puntero::Palma:
        return QCursor(Qt::OpenHandCursor);
    case Puntero::IcoPared:
        return pared();
    case Puntero::IcoSeleccion:
        return seleccion();
    }
    return QCursor();
}
