#include "furniture/ui/DialogosMedidas.h"

#include "furniture/PropiedadesMueble.h"
#include "platform/LimiteEventos.h"
#include "platform/Paso.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QLabel* Etiqueta(const QString& nombre, const QString& texto, QWidget* padre, int left, int top) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->move(Px(left), Px(top));
    l->adjustSize();
    return l;
}

// A panel that only lays the boxes out.
QFrame* Panel(int Index, QFrame::Shadow sombra, QWidget* padre, LugarDiseno l) {
    auto* p = NuevoControl<QFrame>(QStringLiteral("Picture1(%1)").arg(Index), padre, l);
    p->setFrameStyle(QFrame::Panel | sombra);
    p->setAutoFillBackground(true);
    return p;
}

} // namespace

SillaProp::SillaProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Silla, principal, conDueno) {
    Disenar(QStringLiteral("SillaProp"), QStringLiteral("Propiedades de silla"), 4260, 1935);
    FrmDist = NuevoControl<QGroupBox>("FrmDist(0)", this, {150, 210, 1485, 1515});
    FilaBotones(FrmDist, BotonesSilla());
    Etiqueta(QStringLiteral("Label3"), QStringLiteral("Medida del lado:"), this, 2010, 420);
    TxtSilla = Caja(this, QStringLiteral("TxtSilla"), {3390, 390, 585, 315});
    TxtSilla->setText(QStringLiteral("Text1"));
    Comunes({2010, 870, 1965, 285}, {3030, 1440, 1065, 315}, {1830, 1440, 1065, 315});
}

void SillaProp::Cargar() {
    const ElementoMueble& m = Leer();
    PulsarCodigo(m);
    TxtSilla->setText(TextoMedida(d_, m.AnchoSilla));
}

bool SillaProp::AplicarCajas() {
    return EscribirCajas({{TxtSilla, &ElementoMueble::AnchoSilla}});
}

void SillaProp::Dist_Click(int Index) {
    AplicarCajas();
    DialogoMueble::Dist_Click(Index);
}

AsientoProp::AsientoProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Asiento, principal, conDueno) {
    Disenar(QStringLiteral("AsientoProp"), QStringLiteral("Propiedades de asientos"), 4635, 2625);
    FrmDist = NuevoControl<QGroupBox>("FrmDist(0)", QStringLiteral("Orientación"), this,
                                      {90, 90, 2055, 2415});
    // Each button on the side its letter names.
    FilaBotones(FrmDist, BotonesAsiento());
    Frame1 =
        NuevoControl<QGroupBox>("Frame1", QStringLiteral("Asientos"), this, {2280, 90, 2265, 1665});
    for (int k = 1; k <= 4; ++k) {
        Option1[k] = Opcion(Frame1, QStringLiteral("Option1(%1)").arg(k), QString::number(k),
                            {270 + 360 * (k - 1), 270, 345, 345});
        ConectarEvento(Option1[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
    }
    Etiqueta(QStringLiteral("Label2(0)"), QStringLiteral("Ancho"), Frame1, 240, 840);
    TxtAncho = Caja(Frame1, QStringLiteral("TxtAncho"), {1110, 780, 645, 315});
    TxtAncho->setText(QStringLiteral("Text1"));
    Etiqueta(QStringLiteral("Label2(1)"), QStringLiteral("Fondo"), Frame1, 240, 1170);
    TxtFondo = Caja(Frame1, QStringLiteral("TxtFondo"), {1110, 1140, 645, 345});
    TxtFondo->setText(QStringLiteral("Text2"));
    Comunes({2310, 1830, 1965, 285}, {3510, 2190, 1065, 315}, {2310, 2190, 1065, 315});
}

void AsientoProp::Cargar() {
    const ElementoMueble& m = Leer();
    PulsarCodigo(m);
    ElegirCuenta(Option1.data(), m.NumeroAsientos, 4);
    TxtAncho->setText(TextoMedida(d_, m.AnchoAsiento));
    TxtFondo->setText(TextoMedida(d_, m.FondoAsiento));
}

void AsientoProp::Option1_Click(int Index) {
    EscribirNumero(&ElementoMueble::NumeroAsientos, Index);
}

bool AsientoProp::AplicarCajas() {
    return EscribirCajas(
        {{TxtAncho, &ElementoMueble::AnchoAsiento}, {TxtFondo, &ElementoMueble::FondoAsiento}});
}

ArmarioProp::ArmarioProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Armario, principal, conDueno) {
    Disenar(QStringLiteral("ArmarioProp"), QStringLiteral("Propiedades de Armario"), 3090, 2895);
    // The wardrobe in the middle, its horizontal size above it, its vertical size
    // at its right.
    Picture1[0] = Panel(0, QFrame::Sunken, this, {210, 270, 2325, 1455});
    Picture1[1] = Panel(1, QFrame::Raised, this, {330, 60, 2085, 465});
    Picture1[2] = Panel(2, QFrame::Raised, this, {2130, 660, 765, 915});
    Etiqueta(QStringLiteral("Label3(0)"), QStringLiteral("Medida horizontal"), Picture1[1], 60, 90);
    TxtDimX = Caja(Picture1[1], QStringLiteral("TxtDimX"), {1380, 60, 585, 315});
    auto* vertical = NuevoControl<QLabel>("Label1", QStringLiteral("Medida Vertical"), Picture1[2],
                                          90, 60, 585, 435);
    vertical->setWordWrap(true);
    TxtDimY = Caja(Picture1[2], QStringLiteral("TxtDimY"), {90, 510, 585, 315});
    Comunes({330, 1920, 1965, 285}, {1500, 2430, 1065, 315}, {300, 2430, 1065, 315});
}

void ArmarioProp::Cargar() {
    const ElementoMueble& m = Leer();
    TxtDimX->setText(TextoMedida(d_, m.DimX));
    TxtDimY->setText(TextoMedida(d_, m.DimY));
}

bool ArmarioProp::AplicarCajas() {
    return EscribirCajas({{TxtDimX, &ElementoMueble::DimX}, {TxtDimY, &ElementoMueble::DimY}});
}
