// The parallel-wall dialog "Situar Paralela": the side and the clear distance at
// which a copy of wall VarPared is drawn. Its controls carry their program names.
#pragma once

#include "drawing/Dibujo.h"
#include "walls/EntornoParedes.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineF>

#include <cstdint>

class QLineEdit;
class QPushButton;
class SSRibbon;

// The frame "Posición de la pared" that draws the wall's direction Line1. The
// line and the side buttons are laid out in twips around the point (1100, 1000)
// of the frame; the frame shows that drawing centred in its box, below its
// caption, and shortens the line where it would reach the box's border.
class MarcoDireccion : public QGroupBox {
public:
    explicit MarcoDireccion(QWidget* padre);
    QLineF Line1; // twips inside the frame

    // A point of the layout, in twips, as a pixel of the frame.
    QPointF EnCaja(QPointF twips) const;
    // Line1 as it is drawn, in the frame's pixels.
    QLineF LineaDibujada() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Paralelas : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window e.VentanaPrincipal(), on whose right edge it docks.
    Paralelas(Dibujo& d, EntornoParedes& e);

    // The slot of the wall to copy, set by the opener before the dialog is shown.
    int16_t VarPared = 0;

    // Event procedures.
    void Command1_Click();
    void Command2_Click();
    void Punto1_Pulsar();
    void Punto2_Pulsar();

protected:
    void showEvent(QShowEvent* e) override;
    // Escape and the title bar's close box press "Cancelar".
    void reject() override;

private:
    void Form_Load();

    Dibujo& d_;
    EntornoParedes& e_;
    bool cargado_ = false;
    bool cerrado_ = false;

    MarcoDireccion* Frame1;
    SSRibbon* Punto1;
    SSRibbon* Punto2;
    QLineEdit* TxtDistancia;
    QPushButton* Command1;
    QPushButton* Command2;
};

// Shows the parallel-wall dialog modally for wall VarPared.
void MostrarParalelas(Dibujo& d, EntornoParedes& e, int16_t VarPared);
