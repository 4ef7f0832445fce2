// The bathtub's "Propiedades de Bañera" (orientation and one of six lengths) and
// the kitchen sink's "Propiedades de Fregadero" (orientation, bowl count and
// drainer): every choice is written into the element at once.
#pragma once

#include "furniture/PropiedadesMueble.h"
#include "furniture/ui/DialogoMueble.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

class BaneraProp : public DialogoMueble {
    Q_OBJECT
public:
    BaneraProp(Dibujo& d, QWidget* principal, bool conDueno);

    int16_t& NumeroBanera = Numero;

    // Length option Index: 1000 + 200·Index millimetres.
    void Longitud_Click(int Index);

    QGroupBox* FrmDist = nullptr;
    std::array<QRadioButton*, kOpcionesLongitud> Longitud{};

protected:
    void Cargar() override;
};

class FregaderoProp : public DialogoMueble {
    Q_OBJECT
public:
    FregaderoProp(Dibujo& d, QWidget* principal, bool conDueno);

    int16_t& NumeroFregadero = Numero;

    // The bowl count Index (1 to 3).
    void OptNumSenos_Click(int Index);
    // 1 with the box ticked, else 0.
    void ChkEscurridor_Click();

    QGroupBox* FrmDist = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> OptNumSenos{}; // index 1 to 3
    QCheckBox* ChkEscurridor = nullptr;

protected:
    void Cargar() override;
};
