// The door dialog (its caption a single blank): place along the wall, leaf
// width, one or two leaves, the face the leaves open toward and the hinge side
// of door NumeroPuerta, with a preview of the opening. Its controls carry their
// program names, arrays as "Name(Index)".
#pragma once

#include "openings/ui/DialogoHueco.h"
#include "openings/ui/MuestraPuerta.h"

#include <array>
#include <cstdint>

class PuertaProp : public DialogoHueco {
    Q_OBJECT
public:
    PuertaProp(Dibujo& d, QWidget* principal);

    // The slot of the door edited, set by the opener before the dialog is shown.
    int16_t NumeroPuerta = 0;

    void DibujaPuerta();
    const MuestraPuerta& Muestra() const { return m_; }

    // Event procedures.
    void optAlineacion_Click(int Index) override;
    void optHojas_Click(int Index);
    void Punto1_Click(bool Pulsado) override;
    void Punto2_Click(bool Pulsado) override;
    void Lado1_Click(bool Pulsado);
    void Lado2_Click(bool Pulsado);

protected:
    void Form_Load() override;
    void Command1_Click() override;

private:
    MuestraPuerta m_;
    QGroupBox* fmeLado;
    std::array<QRadioButton*, 2> optLado{};
    std::array<QRadioButton*, 2> optHojas{};
};

// Shows the door dialog modally for door n, owned by the main window; an empty
// slot, or a door whose wall is gone, opens nothing.
void MostrarPuertaProp(Dibujo& d, QWidget* principal, int16_t n);
