#include "platform/ui/DisenoDialogo.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <cmath>

int Px(double twips) {
    return int(std::lround(twips / 15));
}

void Colocar(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void Situar(QWidget* control, const QString& nombre, double left, double top, double width,
            double height) {
    control->setObjectName(nombre);
    Colocar(control, left, top, width, height);
}

QColor QColorDe(ColorVB color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor ColorFondoBoton() {
    return QApplication::palette().color(QPalette::Button);
}

void LetraDeDiseno(QWidget& dialogo) {
    // The layouts are measured in twips for a narrow 8-point face: a face with
    // Arial's widths keeps every caption inside its control.
    QFont letra = dialogo.font();
    letra.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    letra.setPointSizeF(8);
    dialogo.setFont(letra);
}

void AcoplarDialogo(QDialog& dialogo, const QWidget* principal) {
    if (!principal)
        return;
    const QRect marco = principal->frameGeometry();
    dialogo.move(marco.x() + marco.width() - dialogo.frameGeometry().width(), marco.y() + Px(350));
}

SeleccionarAlEnfocar::SeleccionarAlEnfocar(QLineEdit* caja) : QObject(caja), caja_(caja) {
    caja->installEventFilter(this);
}

bool SeleccionarAlEnfocar::eventFilter(QObject*, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        caja_->selectAll();
        // A click places the cursor after the focus came: select again after it.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, caja_, [c = caja_] { c->selectAll(); });
    }
    return false;
}
