// The on-screen ruler Regla: a plain millimetre scale at its zoom factor, upright
// ("VAB") or across ("HID"). It shows the ruler's state and reports its mouse
// events in twips inside itself.
#pragma once

#include "drawing/Dibujo.h"

#include <QWidget>

class Regla : public QWidget {
    Q_OBJECT
public:
    Regla(const Dibujo& d, QWidget* padre);

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void DblClick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Pintar();
    const Dibujo& d_;
};
