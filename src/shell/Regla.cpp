#include "shell/Regla.h"

#include "platform/EventosVB.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

Regla::Regla(const Dibujo& d, QWidget* padre) : QWidget(padre), d_(d) {
    setObjectName(QStringLiteral("Regla"));
    setMouseTracking(true);
    setCursor(Qt::SizeAllCursor);
}

void Regla::paintEvent(QPaintEvent*) {
    ProtegerEvento([this] { Pintar(); });
}

void Regla::Pintar() {
    const EstadoRegla& r = d_.Regla.Leer();
    QPainter g(this);
    g.fillRect(rect(), QColor(0xFF, 0xF4, 0xC8));
    g.setPen(QColor(0x60, 0x50, 0x30));
    g.drawRect(rect().adjusted(0, 0, -1, -1));

    // Upright, the scale runs down the ruler's left edge; across, along its top.
    if (r.Vertical()) {
        g.translate(width(), 0);
        g.rotate(90);
    }
    const double grueso = EstadoRegla::kGrueso / kTwipsPorPixel;
    QFont letra = font();
    letra.setPixelSize(int(grueso * 0.38));
    g.setFont(letra);
    for (int mm = 0; mm <= EstadoRegla::kLargoMilimetros; mm += 100) {
        const double x = (EstadoRegla::kMargen + mm * r.FactorZOOM) / kTwipsPorPixel;
        const bool metro = mm % 1000 == 0;
        const double largo = metro ? grueso * 0.5 : mm % 500 == 0 ? grueso * 0.35 : grueso * 0.2;
        g.drawLine(QLineF(x, grueso - 1, x, grueso - 1 - largo));
        if (metro) {
            const QString texto = mm == 0 ? QStringLiteral("0 mm") : QString::number(mm);
            g.drawText(QRectF(x + 2, 1, 60, grueso * 0.45), Qt::AlignLeft | Qt::AlignTop, texto);
        }
    }
}

void Regla::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(BotonVB(e->button()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}

void Regla::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(BotonVB(e->buttons()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}

void Regla::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(BotonVB(e->button()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                 Twips(e->position().y()));
}

void Regla::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        mousePressEvent(e);
}
