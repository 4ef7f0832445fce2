// The table's dialog "Propiedades de mesa": the chair layout chosen in two steps
// (the number of chairs shows one of seven frames, a button in it writes the
// layout code) and the table's and chairs' sizes in four boxes.
#pragma once

#include "furniture/ui/DialogoMueble.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

class MesaProp : public DialogoMueble {
    Q_OBJECT
public:
    MesaProp(Dibujo& d, QWidget* principal, bool conDueno);

    int16_t& NumeroMesa = Numero;

    // Shows frame Index alone; writes nothing.
    void OptSillas_Click(int Index);
    // Dist0_Click to Dist6_Click: the boxes applied, button Index's code of frame
    // k written, the buttons of the other frames released.
    void Colocacion_Click(int k, int Index);
    // The four boxes written into the table, all or none, an emptied box keeping
    // its size; false when one was refused (it then has the focus).
    bool CambiarMedidas();

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, kMarcosMesa> OptSillas{};
    std::array<QGroupBox*, kMarcosMesa> FrmDist{};
    std::array<std::array<SSRibbon*, kBotonesMesa>, kMarcosMesa> DistSillas{}; // Dist0 to Dist6
    QGroupBox* Frame1 = nullptr;
    QLineEdit* TxtMesaX = nullptr;
    QLineEdit* TxtMesaY = nullptr;
    QLineEdit* TxtSillaX = nullptr;
    QLineEdit* TxtSillaY = nullptr;

protected:
    void Cargar() override;
    bool AplicarCajas() override { return CambiarMedidas(); }
};
