// The main window: owns the drawing state and the sheet.
#pragma once

#include "shell/Dibujo.h"

#include <QMainWindow>

class Planzor : public QMainWindow {
    Q_OBJECT
public:
    explicit Planzor(QWidget* padre = nullptr);

    Dibujo& dibujo() { return d_; }

private:
    Dibujo d_;
};
