// The wall properties dialog "Propiedades de Muros y Tabiques": length, angle,
// type and thickness of wall VarPared. Its controls carry their program names,
// arrays as "Name(Index)".
#pragma once

#include "drawing/Dibujo.h"
#include "walls/PropiedadesPared.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A fan label: a click chooses its angle, a double-click applies it.
class EtiquetaAngulo : public QLabel {
    Q_OBJECT
public:
    EtiquetaAngulo(int Index, const QString& texto, QWidget* padre);

signals:
    void Click(int Index);
    void DblClick(int Index);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int indice_;
    bool trasDobleClic_ = false; // the release that ends a double-click is no click
};

// The frame "Angulo" that draws the thirteen rays LineaAngulo(1..13).
class MarcoAbanico : public QGroupBox {
public:
    explicit MarcoAbanico(QWidget* padre);
    std::array<ColorVB, 14> ColorRayo{}; // index 1..13

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ParedProp : public QDialog {
    Q_OBJECT
public:
    // principal: the main window, owner of the dialog, on whose right edge it docks.
    ParedProp(Dibujo& d, QWidget* principal);

    // The slot of the wall edited, set by the opener before the dialog is shown.
    int16_t VarPared = 0;

    // Event procedures.
    void Botones_Click(int Index);
    void EtiquetaAngulo_Click(int Index);
    void EtiquetaAngulo_DblClick(int Index);
    void Tipo_Click(int Index);

    // The fan's angle of ray or label i: 105 − 15·i degrees.
    static int AnguloRayo(int i) { return 105 - 15 * i; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The title bar's close box does what "Cancelar" does.
    void reject() override;

private:
    void Form_Load();
    void HabilitarCaja(QLineEdit* caja, bool habilitada);

    Dibujo& d_;
    QWidget* principal_;
    bool cargado_ = false;
    bool cerrado_ = false;
    DisenoParedProp diseno_ = DisenoParedProp::Disenado;

    MarcoAbanico* Frame1;
    QLineEdit* TxtAngulo;
    std::array<EtiquetaAngulo*, 14> EtiquetaAngulo_{};
    QGroupBox* Frame2;
    std::array<QLabel*, 2> Label4{};
    QLineEdit* txtLongitud;
    std::array<QRadioButton*, 2> Tipo{};
    QLineEdit* TxtAnchoMuro;
    QLineEdit* TxtAnchoTabique;
    QLineEdit* TxtInicialX;
    QLineEdit* TxtInicialY;
    QCheckBox* ChkPredeterminar;
    std::array<QPushButton*, 2> Botones{};
};

// Shows the wall dialog modally for wall VarPared, owned by the main window.
void MostrarParedProp(Dibujo& d, QWidget* principal, int16_t VarPared);
