#include "furniture/DialogosBano.h"

#include "platform/DisenoDialogo.h"
#include "platform/LimiteEventos.h"
#include "platform/Numeros.h"
#include "platform/Paso.h"
#include "platform/SSRibbon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

QGroupBox* Recuadro(const QString& nombre, QWidget* padre, LugarDiseno l) {
    auto* m = new QGroupBox(padre);
    m->setObjectName(nombre);
    Colocar(m, l.Left, l.Top, l.Width, l.Height);
    return m;
}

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
    FrmDist = Recuadro(QStringLiteral("FrmDist(0)"), this, {90, 30, 2805, 2865});
    const std::array<LugarDiseno, 4> lugares = {{{1110, 270, 570, 930},
                                                 {1680, 1200, 930, 570},
                                                 {1110, 1770, 570, 930},
                                                 {180, 1200, 930, 570}}};
    const std::vector<QString>& codigos = CodigosCompas();
    for (int i = 0; i < 4; ++i) {
        Dist[i] = Boton(FrmDist, QStringLiteral("Dist(%1)").arg(i), i, lugares[size_t(i)],
                        &ElementoMueble::Orientacion, codigos[size_t(i)]);
        ConectarEvento(Dist[i], &SSRibbon::Click, this,
                       [this](int Index, bool) { Dist_Click(Index); });
    }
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
    const int k = BotonDeCodigo(CodigosCompas(), m.Orientacion);
    if (k >= 0)
        Dist[size_t(k)]->setPulsado(true);
    const int opcion = OpcionDeLongitud(m.Longitud);
    if (opcion >= 0)
        Longitud[size_t(opcion)]->setChecked(true);
}

void BaneraProp::Dist_Click(int Index) {
    if (Index >= 0 && Index < 4)
        EscribirCodigo(&ElementoMueble::Orientacion, CodigosCompas()[size_t(Index)]);
}

void BaneraProp::Longitud_Click(int Index) {
    Paso([&] { Escribir().Longitud = LongitudDeOpcion(Index); });
    ActualizarImagenes();
}

FregaderoProp::FregaderoProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Fregadero, principal, conDueno) {
    Disenar(QStringLiteral("FregaderoProp"), QStringLiteral("Propiedades de Fregadero"), 5370,
            2640);
    FrmDist = Recuadro(QStringLiteral("FrmDist(0)"), this, {90, 30, 2445, 2505});
    // Each button at the side its first letter names, at the end its second names.
    const std::array<LugarDiseno, 8> lugares = {{{1230, 210, 420, 630},
                                                 {780, 210, 420, 630},
                                                 {120, 870, 660, 420},
                                                 {120, 1320, 660, 420},
                                                 {1230, 1770, 420, 630},
                                                 {780, 1770, 420, 630},
                                                 {1650, 870, 660, 420},
                                                 {1650, 1320, 660, 420}}};
    const std::vector<QString>& codigos = CodigosFregadero();
    for (int i = 0; i < 8; ++i) {
        Dist[i] = Boton(FrmDist, QStringLiteral("Dist(%1)").arg(i), i, lugares[size_t(i)],
                        &ElementoMueble::Orientacion, codigos[size_t(i)]);
        ConectarEvento(Dist[i], &SSRibbon::Click, this,
                       [this](int Index, bool) { Dist_Click(Index); });
    }
    Frame1 = Recuadro(QStringLiteral("Frame1"), this, {2640, 30, 2625, 1305});
    Etiqueta(QStringLiteral("Número de senos:"), Frame1, 120, 360);
    for (int k = 1; k <= 3; ++k) {
        OptNumSenos[k] = Opcion(Frame1, QStringLiteral("OptNumSenos(%1)").arg(k),
                                QString::number(k), {1530 + 330 * (k - 1), 330, 315, 315});
        ConectarEvento(OptNumSenos[k], &QRadioButton::clicked, this,
                       [this, k] { OptNumSenos_Click(k); });
    }
    ChkEscurridor = new QCheckBox(QStringLiteral("Con Escurridor"), Frame1);
    ChkEscurridor->setObjectName(QStringLiteral("ChkEscurridor"));
    MarcaEstrecha(ChkEscurridor);
    Colocar(ChkEscurridor, 120, 810, 1365, 225);
    ConectarEvento(ChkEscurridor, &QCheckBox::clicked, this, [this] { ChkEscurridor_Click(); });
    Comunes({3000, 1530, 1965, 285}, {4110, 2100, 1065, 315}, {2910, 2100, 1065, 315});
}

void FregaderoProp::Cargar() {
    const ElementoMueble& m = Leer();
    const int k = BotonDeCodigo(CodigosFregadero(), m.Orientacion);
    if (k >= 0)
        Dist[size_t(k)]->setPulsado(true);
    // A count no option stands for (from a file) is kept until an option is chosen.
    const int n = OpcionDeCuenta(m.NumeroSenos, 1, 3);
    if (n > 0)
        OptNumSenos[size_t(n)]->setChecked(true);
    ChkEscurridor->setChecked(m.Escurridor == 1);
}

void FregaderoProp::Dist_Click(int Index) {
    if (Index >= 0 && Index < 8)
        EscribirCodigo(&ElementoMueble::Orientacion, CodigosFregadero()[size_t(Index)]);
}

void FregaderoProp::OptNumSenos_Click(int Index) {
    Paso([&] { Escribir().NumeroSenos = Index; });
    ActualizarImagenes();
}

void FregaderoProp::ChkEscurridor_Click() {
    Paso([&] { Escribir().Escurridor = ChkEscurridor->isChecked() ? 1 : 0; });
    ActualizarImagenes();
}
