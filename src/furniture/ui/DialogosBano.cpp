#include "furniture/ui/DialogosBano.h"

#include "platform/LimiteEventos.h"
#include "platform/Numeros.h"
#include "platform/Paso.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

QLabel* Etiqueta(const QString& texto, QWidget* padre, int left, int top) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("Label1"));
    l->move(Px(left), Px(top));
    l->adjustSize();
    return l;
}

} // namespace

BaneraProp::BaneraProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Banera, principal, conDueno) {
    Disenar(QStringLiteral("BañeraProp"), QStringLiteral("Propiedades de Bañera"), 5370, 3000);
    FrmDist = NuevoControl<QGroupBox>("FrmDist(0)", this, {90, 30, 2805, 2865});
    FilaBotones(FrmDist, BotonesBanera());
    Etiqueta(QStringLiteral("Longitud"), this, 3120, 150);
    for (int k = 0; k < kOpcionesLongitud; ++k) {
        const QString caption = FormatearNumero(LongitudDeOpcion(k) / 1000, QStringLiteral("0.00"));
        Longitud[k] = Opcion(this, QStringLiteral("Longitud(%1)").arg(k), caption,
                             {3360 + 510 * (k % 3), 660 + 360 * (k / 3), 495, 345});
        ConectarEvento(Longitud[k], &QRadioButton::clicked, this, [this, k] { Longitud_Click(k); });
    }
    Comunes({3120, 1740, 1965, 285}, {4200, 2370, 1065, 315}, {3000, 2370, 1065, 315});
}

void BaneraProp::Cargar() {
    const ElementoMueble& m = Leer();
    PulsarCodigo(m);
    const int opcion = OpcionDeLongitud(m.Longitud);
    if (opcion >= 0)
        Longitud[size_t(opcion)]->setChecked(true);
}

void BaneraProp::Longitud_Click(int Index) {
    EscribirNumero(&ElementoMueble::Longitud, LongitudDeOpcion(Index));
}

FregaderoProp::FregaderoProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Fregadero, principal, conDueno) {
    Disenar(QStringLiteral("FregaderoProp"), QStringLiteral("Propiedades de Fregadero"), 5370,
            2640);
    FrmDist = NuevoControl<QGroupBox>("FrmDist(0)", this, {90, 30, 2445, 2505});
    // Each button at the side its first letter names, at the end its second names.
    FilaBotones(FrmDist, BotonesFregadero());
    Frame1 = NuevoControl<QGroupBox>("Frame1", this, {2640, 30, 2625, 1305});
    Etiqueta(QStringLiteral("Número de senos:"), Frame1, 120, 360);
    for (int k = 1; k <= 3; ++k) {
        OptNumSenos[k] = Opcion(Frame1, QStringLiteral("OptNumSenos(%1)").arg(k),
                                QString::number(k), {1530 + 330 * (k - 1), 330, 315, 315});
        ConectarEvento(OptNumSenos[k], &QRadioButton::clicked, this,
                       [this, k] { OptNumSenos_Click(k); });
    }
    ChkEscurridor = NuevoControl<QCheckBox>("ChkEscurridor", QStringLiteral("Con Escurridor"),
                                            Frame1, 120, 810, 1365, 225);
    MarcaEstrecha(ChkEscurridor);
    ConectarEvento(ChkEscurridor, &QCheckBox::clicked, this, [this] { ChkEscurridor_Click(); });
    Comunes({3000, 1530, 1965, 285}, {4110, 2100, 1065, 315}, {2910, 2100, 1065, 315});
}

void FregaderoProp::Cargar() {
    const ElementoMueble& m = Leer();
    PulsarCodigo(m);
    ElegirCuenta(OptNumSenos.data(), m.NumeroSenos, 3);
    ChkEscurridor->setChecked(m.Escurridor == 1);
}

void FregaderoProp::OptNumSenos_Click(int Index) {
    EscribirNumero(&ElementoMueble::NumeroSenos, Index);
}

void FregaderoProp::ChkEscurridor_Click() {
    EscribirNumero(&ElementoMueble::Escurridor, ChkEscurridor->isChecked() ? 1 : 0);
}
