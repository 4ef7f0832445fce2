#include "platform/ui/SSRibbon.h"

#include <QPainter>

SSRibbon::SSRibbon(int indice, QWidget* padre) : QToolButton(padre), indice_(indice) {
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!isChecked())
            setChecked(true); // a latched button stays down when clicked again
        soltarOtros();
        emit Click(indice_, isChecked());
    });
}

void SSRibbon::setPulsado(bool pulsado) {
    setChecked(pulsado);
    if (pulsado)
        soltarOtros();
}

void SSRibbon::setGrupo(int grupo) {
    grupo_ = grupo;
}

void SSRibbon::soltarOtros() {
    if (!parentWidget())
        return;
    for (SSRibbon* otro :
         parentWidget()->findChildren<SSRibbon*>(QString(), Qt::FindDirectChildrenOnly))
        if (otro != this && otro->grupo_ == grupo_)
            otro->setChecked(false);
}

void SSRibbon::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const QPalette& p = palette();
    const bool abajo = isChecked() || isDown();
    const QRect r = rect().adjusted(0, 0, -1, -1);
    g.fillRect(rect(), abajo ? p.color(QPalette::Mid) : p.color(QPalette::Button));
    // Two lines of bevel: light above and left when up, dark when down.
    const QColor arriba = abajo ? p.color(QPalette::Shadow) : p.color(QPalette::Light);
    const QColor debajo = abajo ? p.color(QPalette::Light) : p.color(QPalette::Shadow);
    for (int i = 0; i < 2; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        g.setPen(arriba);
        g.drawLine(b.topLeft(), b.topRight());
        g.drawLine(b.topLeft(), b.bottomLeft());
        g.setPen(debajo);
        g.drawLine(b.bottomLeft(), b.bottomRight());
        g.drawLine(b.topRight(), b.bottomRight());
    }
    if (abajo) {
        g.setPen(QPen(p.color(QPalette::Highlight), 2));
        g.drawRect(QRectF(r).adjusted(3, 3, -2, -2));
    }
    if (!icon().isNull()) {
        const QSize lado = iconSize();
        QRect caja(QPoint(0, 0), lado);
        caja.moveCenter(rect().center() + (abajo ? QPoint(1, 1) : QPoint(0, 0)));
        icon().paint(&g, caja, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
}
