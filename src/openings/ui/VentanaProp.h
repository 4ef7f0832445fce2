// The window dialog "Propiedades de Ventana": alignment, distance, length and
// side of window NumeroVentana, with a preview of the window in its wall.
// Its controls carry their program names, arrays as "Name(Index)".
#pragma once

#include "openings/ui/DialogoHueco.h"
#include "openings/ui/MuestraVentana.h"

#include <array>
#include <cstdint>

class QCheckBox;

class VentanaProp : public DialogoHueco {
    Q_OBJECT
public:
    VentanaProp(Dibujo& d, QWidget* principal);

    // The slot of the window edited, set by the opener before the dialog is shown.
    int16_t NumeroVentana = 0;

    void DibujaVentana();
    const MuestraVentana& Muestra() const { return m_; }

    // Event procedures.
    void optAlineacion_Click(int Index);
    void Punto1_Click(bool Pulsado);
    void Punto2_Click(bool Pulsado);

protected:
    void Form_Load() override;
    void Command1_Click() override;

private:
    void MoverBotones();

    MuestraVentana m_;
    MarcoMuestra* Frame1;
    SSRibbon* Punto1;
    SSRibbon* Punto2;
    SSRibbon* Lado1;
    SSRibbon* Lado2;
    std::array<QRadioButton*, 2> optAlineacion{};
    QLineEdit* TxtDistancia;
    QLineEdit* txtLongitud;
    QCheckBox* Check1;
};

// Shows the window dialog modally for window n, owned by the main window; an
// empty slot, or a window whose wall is gone, opens nothing.
void MostrarVentanaProp(Dibujo& d, QWidget* principal, int16_t n);
