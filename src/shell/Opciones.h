// The options dialog "Configuración": the sheet's size, the grid and immediate
// drag, applied to the running program and, with "Predeterminar", stored in the
// settings file. Its controls carry their program names.
#pragma once

#include "drawing/Dibujo.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Opciones : public QDialog {
    Q_OBJECT
public:
    // principal: the main window, owner of the dialog; rutaConfiguracion: the
    // settings file "Predeterminar" writes.
    Opciones(Dibujo& d, QWidget* principal, const QString& rutaConfiguracion);

    // The six controls from the running settings.
    void CargarControles();
    // The six controls read back and applied. A box that holds no usable value
    // beeps and takes the focus, and nothing is applied: false then.
    bool AplicarValores();

    void BttAplicar_Click();
    void BttOriginales_Click();
    void BttPredeterminar_Click();
    void BttCancelar_Click();

private:
    Dibujo& d_;
    QString rutaConfiguracion_;

    QLineEdit* TxtAnchoHoja;
    QLineEdit* TxtAltoHoja;
    QCheckBox* ChkVisible;
    QCheckBox* ChkIman;
    QLineEdit* TxtCuadricula;
    QCheckBox* ChkArrastre;
    QPushButton* BttAplicar;
    QPushButton* BttOriginales;
    QPushButton* BttPredeterminar;
    QPushButton* BttCancelar;
};
