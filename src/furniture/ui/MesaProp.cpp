#include "furniture/ui/MesaProp.h"

#include "furniture/PropiedadesMueble.h"
#include "platform/LimiteEventos.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* padre, int left, int top) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->move(Px(left), Px(top));
    l->adjustSize();
    return l;
}

QFrame* Linea(const char* nombre, QFrame::Shape forma, QWidget* padre, int left, int top, int width,
              int height) {
    auto* l = NuevoControl<QFrame>(nombre, padre, left, top, width, height);
    l->setFrameShape(forma);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

MesaProp::MesaProp(Dibujo& d, QWidget* principal, bool conDueno)
    : DialogoMueble(d, TipoMueble::Mesa, principal, conDueno) {
    Disenar(QStringLiteral("MesaProp"), QStringLiteral("Propiedades de mesa"), 4485, 3090);

    Label1 = Etiqueta("Label1", "Número de sillas:", this, 240, 120);
    for (int k = 0; k < kMarcosMesa; ++k) {
        OptSillas[k] = Opcion(this, QStringLiteral("OptSillas(%1)").arg(k), QString::number(k),
                              {1800 + 360 * k, 60, 345, 345});
        ConectarEvento(OptSillas[k], &QRadioButton::clicked, this,
                       [this, k] { OptSillas_Click(k); });

        FrmDist[k] = NuevoControl<QGroupBox>(QStringLiteral("FrmDist(%1)").arg(k), this, 150, 480,
                                             1485, 2145);
        FrmDist[k]->hide();
        for (int i = 0; i < kBotonesMesa; ++i) {
            const LugarDiseno lugar{90 + 660 * (i % 2), 180 + 630 * (i / 2), 645, 615};
            std::function<void(ElementoMueble&)> poner;
            if (const QString codigo = CodigoMesa(k, i); !codigo.isEmpty())
                poner = [codigo](ElementoMueble& m) { m.ColocacionSillas = codigo; };
            SSRibbon* b =
                Boton(FrmDist[k], QStringLiteral("Dist%1(%2)").arg(k).arg(i), i, lugar, poner);
            ConectarEvento(b, &SSRibbon::Click, this,
                           [this, k](int Index, bool) { Colocacion_Click(k, Index); });
            DistSillas[k][i] = b;
        }
    }

    Frame1 = NuevoControl<QGroupBox>("Frame1", QStringLiteral("Dimensiones en metros"), this, 1770,
                                     480, 2535, 1635);
    // Each row: its name, then its two boxes under their captions.
    Etiqueta("Label2", "Mesa", Frame1, 150, 525);
    Etiqueta("Label3", "Horizontal:", Frame1, 810, 270);
    TxtMesaX = Caja(Frame1, QStringLiteral("TxtMesaX"), {810, 465, 705, 300});
    Etiqueta("Label4", "Vertical:", Frame1, 1650, 270);
    TxtMesaY = Caja(Frame1, QStringLiteral("TxtMesaY"), {1650, 465, 705, 300});
    Linea("Line1", QFrame::HLine, Frame1, 120, 840, 2295, 30);
    Etiqueta("Label7", "Sillas", Frame1, 150, 1185);
    Etiqueta("Label6", "Horizontal:", Frame1, 810, 930);
    TxtSillaX = Caja(Frame1, QStringLiteral("TxtSillaX"), {810, 1125, 705, 300});
    Etiqueta("Label5", "Vertical:", Frame1, 1650, 930);
    TxtSillaY = Caja(Frame1, QStringLiteral("TxtSillaY"), {1650, 1125, 705, 300});
    Linea("Line2", QFrame::VLine, Frame1, 660, 270, 30, 1200);
    for (QLineEdit* caja : {TxtMesaX, TxtMesaY, TxtSillaX, TxtSillaY})
        caja->setText(QStringLiteral("Text1"));

    Comunes({1830, 2250, 2235, 255}, {3180, 2640, 1155, 315}, {1830, 2640, 1155, 315});
}

void MesaProp::Cargar() {
    const ElementoMueble& m = Leer();
    if (const std::optional<BotonMesa> b = BotonDeColocacion(m.ColocacionSillas)) {
        OptSillas[b->k]->setChecked(true);
        DistSillas[b->k][b->b]->setPulsado(true);
        FrmDist[b->k]->show();
    }
    TxtMesaX->setText(TextoMedida(d_, m.MesaDimX));
    TxtMesaY->setText(TextoMedida(d_, m.MesaDimY));
    TxtSillaX->setText(TextoMedida(d_, m.AnchoSilla));
    TxtSillaY->setText(TextoMedida(d_, m.AltoSilla));
}

void MesaProp::OptSillas_Click(int Index) {
    for (QGroupBox* marco : FrmDist)
        marco->hide();
    if (Index >= 0 && Index < kMarcosMesa)
        FrmDist[Index]->show();
}

bool MesaProp::CambiarMedidas() {
    return EscribirCajas({{TxtMesaX, &ElementoMueble::MesaDimX},
                          {TxtMesaY, &ElementoMueble::MesaDimY},
                          {TxtSillaX, &ElementoMueble::AnchoSilla},
                          {TxtSillaY, &ElementoMueble::AltoSilla}});
}

void MesaProp::Colocacion_Click(int k, int Index) {
    CambiarMedidas();
    const QString codigo = CodigoMesa(k, Index);
    if (!codigo.isEmpty())
        EscribirCodigo(&ElementoMueble::ColocacionSillas, codigo);
    for (int j = 0; j < kMarcosMesa; ++j)
        if (j != k)
            for (SSRibbon* b : DistSillas[j])
                b->setPulsado(false);
}
