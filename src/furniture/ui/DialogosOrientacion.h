// The twelve dialogs whose one choice is a code kept in Orientacion: an
// orientation, or the side of a square fixture in centimetres. One picture button
// per code, laid out from the kind's design table; each dialog names its index
// variable.
#pragma once

#include "furniture/ui/DialogoMueble.h"

#include <vector>

class QGroupBox;
class QLabel;

class DialogoOrientacion : public DialogoMueble {
    Q_OBJECT
public:
    DialogoOrientacion(Dibujo& d, TipoMueble tipo, QWidget* principal, bool conDueno);

    QGroupBox* FrmDist = nullptr;
    std::vector<QLabel*> Label1; // the sizes in metres, above the buttons

protected:
    void Cargar() override;
};

#define PLANZOR_DIALOGO_ORIENTACION(Clase, TipoDe, Indice)                                         \
    class Clase : public DialogoOrientacion {                                                      \
    public:                                                                                        \
        Clase(Dibujo& d, QWidget* principal, bool conDueno)                                        \
            : DialogoOrientacion(d, TipoMueble::TipoDe, principal, conDueno) {}                    \
        int16_t& Indice = Numero;                                                                  \
    };

PLANZOR_DIALOGO_ORIENTACION(Cama90Prop, Cama90, NumeroCama90)
PLANZOR_DIALOGO_ORIENTACION(Cama130Prop, Cama130, NumeroCama130)
PLANZOR_DIALOGO_ORIENTACION(InodoroProp, Inodoro, NumeroInodoro)
PLANZOR_DIALOGO_ORIENTACION(LavaboProp, Lavabo, NumeroLavabo)
PLANZOR_DIALOGO_ORIENTACION(BidetProp, Bidet, NumeroBidet)
PLANZOR_DIALOGO_ORIENTACION(DuchaProp, Ducha, NumeroDucha)
PLANZOR_DIALOGO_ORIENTACION(UrinarioProp, Urinario, NumeroUrinario)
PLANZOR_DIALOGO_ORIENTACION(CocinaProp, Cocina, NumeroCocina)
PLANZOR_DIALOGO_ORIENTACION(NeveraProp, Nevera, NumeroNevera)
PLANZOR_DIALOGO_ORIENTACION(LavadoraProp, Lavadora, NumeroLavadora)
PLANZOR_DIALOGO_ORIENTACION(LavaderoProp, Lavadero, NumeroLavadero)
PLANZOR_DIALOGO_ORIENTACION(VertederoProp, Vertedero, NumeroVertedero)

#undef PLANZOR_DIALOGO_ORIENTACION
