// The window dialog "Propiedades de Ventana": alignment, distance, length and
// side of window NumeroVentana, with a preview of the window in its wall.
// Its controls carry their program names, arrays as "Name(Index)".
#pragma once

#include "openings/ui/DialogoHueco.h"
#include "openings/ui/MuestraVentana.h"

#include <cstdint>

class VentanaProp : public DialogoHueco {
    Q_OBJECT
public:
    VentanaProp(Dibujo& d, QWidget* principal);

    // The slot of the window edited, set by the opener before the dialog is shown.
    int16_t NumeroVentana = 0;

    void DibujaVentana();
    const MuestraVentana& Muestra() const { return m_; }

    // Event procedures.
    void optAlineacion_Click(int Index) override;
    void Punto1_Click(bool Pulsado) override;
    void Punto2_Click(bool Pulsado) override;

protected:
    void Form_Load() override;
    void Command1_Click() override;

private:
    MuestraVentana m_;
};

// Shows the window dialog modally for window n, owned by the main window; an
// empty slot, or a window whose wall is gone, opens nothing.
void MostrarVentanaProp(Dibujo& d, QWidget* principal, int16_t n);
