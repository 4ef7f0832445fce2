// What the dialogs share: controls placed from their design in twips, the
// runtime's colours, docking on the main window's right edge, and number boxes
// that select their whole text when they gain the focus.
#pragma once

#include "platform/Graficos.h"

#include <QColor>
#include <QObject>
#include <QString>

class QDialog;
class QLineEdit;
class QWidget;

// Design twips to pixels: 15 twips a pixel.
int Px(double twips);
// Places a control at its design position and size, in twips inside its parent.
void Colocar(QWidget* control, double left, double top, double width, double height);
// Names the control and places it as Colocar does.
void Situar(QWidget* control, const QString& nombre, double left, double top, double width,
            double height);
// A control of class T showing texto, named nombre, at its design place in twips
// inside padre.
template <class T>
T* NuevoControl(const QString& nombre, const QString& texto, QWidget* padre, double left,
                double top, double width, double height) {
    auto* control = new T(texto, padre);
    Situar(control, nombre, left, top, width, height);
    return control;
}
// The same for a control without a caption.
template <class T>
T* NuevoControl(const QString& nombre, QWidget* padre, double left, double top, double width,
                double height) {
    auto* control = new T(padre);
    Situar(control, nombre, left, top, width, height);
    return control;
}
// &HBBGGRR as a colour.
QColor QColorDe(ColorVB color);
// The system's button face, &H8000000F, for boxes that cannot be edited.
QColor ColorFondoBoton();

// The dialog's font: the 8-point face the design's twips were laid out for.
void LetraDeDiseno(QWidget& dialogo);

// The dialog's right edge on the main window's right edge, its top 350 twips
// below the main window's top.
void AcoplarDialogo(QDialog& dialogo, const QWidget* principal);

// Put on a text box, it selects the box's whole text when the box gains the focus,
// by the keyboard or by a click.
class SeleccionarAlEnfocar : public QObject {
public:
    explicit SeleccionarAlEnfocar(QLineEdit* caja);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* caja_;
};
