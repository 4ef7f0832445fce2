// The dialogs with size boxes besides, or instead of, an orientation: the chair
// "Propiedades de silla", the seating "Propiedades de asientos" with its seat
// count, and the wardrobe "Propiedades de Armario".
#pragma once

#include "furniture/ui/DialogoMueble.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

class SillaProp : public DialogoMueble {
    Q_OBJECT
public:
    SillaProp(Dibujo& d, QWidget* principal, bool conDueno);

    int16_t& NumeroSilla = Numero;

    // The side applied from TxtSilla, then button Index's orientation written.
    void Dist_Click(int Index) override;

    QGroupBox* FrmDist = nullptr;
    QLineEdit* TxtSilla = nullptr;

protected:
    void Cargar() override;
    bool AplicarCajas() override;
};

class AsientoProp : public DialogoMueble {
    Q_OBJECT
public:
    AsientoProp(Dibujo& d, QWidget* principal, bool conDueno);

    int16_t& NumeroAsiento = Numero;

    // The seat count Index (1 to 4) written.
    void Option1_Click(int Index);

    QGroupBox* FrmDist = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> Option1{}; // index 1 to 4
    QLineEdit* TxtAncho = nullptr;
    QLineEdit* TxtFondo = nullptr;

protected:
    void Cargar() override;
    bool AplicarCajas() override;
};

class ArmarioProp : public DialogoMueble {
    Q_OBJECT
public:
    ArmarioProp(Dibujo& d, QWidget* principal, bool conDueno);

    int16_t& NumeroArmario = Numero;

    std::array<QFrame*, 3> Picture1{};
    QLineEdit* TxtDimX = nullptr;
    QLineEdit* TxtDimY = nullptr;

protected:
    void Cargar() override;
    bool AplicarCajas() override;
};
