#include "furniture/DialogosOrientacion.h"

#include "furniture/PropiedadesMueble.h"
#include "platform/DisenoDialogo.h"
#include "platform/LimiteEventos.h"
#include "platform/SSRibbon.h"

#include <QGroupBox>
#include <QLabel>

DialogoOrientacion::DialogoOrientacion(Dibujo& d, TipoMueble tipo, QWidget* principal,
                                       bool conDueno)
    : DialogoMueble(d, tipo, principal, conDueno) {
    const DisenoOrientacion& diseno = DisenoDe(tipo);
    Disenar(diseno.Nombre, diseno.Caption, diseno.Ancho, diseno.Alto);

    FrmDist = new QGroupBox(this);
    FrmDist->setObjectName(QStringLiteral("FrmDist"));
    const LugarDiseno& m = diseno.Marco;
    Colocar(FrmDist, m.Left, m.Top, m.Width, m.Height);
    for (size_t k = 0; k < diseno.Etiquetas.size(); ++k) {
        auto* etiqueta = new QLabel(diseno.Etiquetas[k], FrmDist);
        etiqueta->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        QFont negrita = etiqueta->font();
        negrita.setBold(true);
        etiqueta->setFont(negrita);
        const LugarDiseno& l = diseno.LugaresEtiquetas[k];
        Colocar(etiqueta, l.Left, l.Top, l.Width, l.Height);
        Label1.push_back(etiqueta);
    }
    FilaBotones(FrmDist, diseno.Botones, &ElementoMueble::Orientacion);
    Comunes(diseno.Check1, diseno.Command1, diseno.Command2);
}

void DialogoOrientacion::Cargar() {
    PulsarCodigo(Leer());
}
