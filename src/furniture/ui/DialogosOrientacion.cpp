#include "furniture/ui/DialogosOrientacion.h"

#include "furniture/PropiedadesMueble.h"
#include "platform/LimiteEventos.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QGroupBox>
#include <QLabel>

DialogoOrientacion::DialogoOrientacion(Dibujo& d, TipoMueble tipo, QWidget* principal,
                                       bool conDueno)
    : DialogoMueble(d, tipo, principal, conDueno) {
    const DisenoOrientacion& diseno = DisenoDe(tipo);
    Disenar(diseno.Nombre, diseno.Caption, diseno.Ancho, diseno.Alto);

    FrmDist = NuevoControl<QGroupBox>("FrmDist", this, diseno.Marco);
    for (size_t k = 0; k < diseno.Etiquetas.size(); ++k) {
        auto* etiqueta =
            NuevoControl<QLabel>(QStringLiteral("Label1(%1)").arg(k), diseno.Etiquetas[k], FrmDist,
                                 diseno.LugaresEtiquetas[k]);
        QFont negrita = etiqueta->font();
        negrita.setBold(true);
        etiqueta->setFont(negrita);
        Label1.push_back(etiqueta);
    }
    FilaBotones(FrmDist, diseno.Botones);
    Comunes(diseno.Check1, diseno.Command1, diseno.Command2);
}

void DialogoOrientacion::Cargar() {
    PulsarCodigo(Leer());
}
