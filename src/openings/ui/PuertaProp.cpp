#include "openings/ui/PuertaProp.h"

#include "openings/ui/PropiedadesHueco.h"
#include "platform/LimiteEventos.h"
#include "platform/Numeros.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

namespace {} // namespace

PuertaProp::PuertaProp(Dibujo& d, QWidget* principal)
    : DialogoHueco(d, principal, "PuertaProp", 3870, 5625, 5190, 1470, 2670) {
    setWindowTitle(QStringLiteral(" "));

    Frame1 = NuevoControl<MarcoMuestra>("Frame1", QStringLiteral("Orientación de hoja(s)"), this,
                                        150, 60, 3585, 2955);
    Frame1->Lineas(m_.Line1.data(), int(m_.Line1.size()));
    Punto1 = BotonPunto("Punto1", 1, kGrupoPuntos, Frame1);
    Punto2 = BotonPunto("Punto2", 2, kGrupoPuntos, Frame1);
    Punto1->show();
    Punto2->show();
    Lado1 = BotonPunto("Lado1", 1, kGrupoLados, Frame1);
    Lado2 = BotonPunto("Lado2", 2, kGrupoLados, Frame1);
    MoverBotones(m_);

    auto* Frame3 = NuevoControl<QGroupBox>("Frame3", QStringLiteral("Situación de la puerta"), this,
                                           150, 3060, 1965, 1005);
    optAlineacion[0] = NuevoControl<QRadioButton>(
        "optAlineacion(0)", QStringLiteral("Centrada en Pared"), Frame3, 90, 270, 1800, 285);
    optAlineacion[0]->setChecked(true);
    optAlineacion[1] = NuevoControl<QRadioButton>("optAlineacion(1)", QStringLiteral("Situada a "),
                                                  Frame3, 90, 600, 1035, 285);
    TxtDistancia = NuevoControl<QLineEdit>("TxtDistancia", QStringLiteral("0,20"), Frame3, 1140,
                                           570, 495, 315);
    NuevoControl<QLabel>("Label1", QStringLiteral("m."), Frame3, 1680, 630, 255, 225);

    fmeLado = NuevoControl<QGroupBox>("fmeLado", QStringLiteral("Orientación pared"), this, 2220,
                                      3060, 1515, 1005);
    optLado[0] = NuevoControl<QRadioButton>("optLado(0)", QStringLiteral("Izquierda"), fmeLado, 180,
                                            300, 1215, 255);
    optLado[1] = NuevoControl<QRadioButton>("optLado(1)", QStringLiteral("Derecha"), fmeLado, 180,
                                            630, 1215, 255);
    // As the centred design: the distance and its end cannot be chosen.
    for (QWidget* w : {static_cast<QWidget*>(TxtDistancia), static_cast<QWidget*>(fmeLado),
                       static_cast<QWidget*>(optLado[0]), static_cast<QWidget*>(optLado[1])})
        w->setEnabled(false);

    auto* Frame2 =
        NuevoControl<QGroupBox>("Frame2", QStringLiteral("Opciones"), this, 150, 4110, 3585, 975);
    NuevoControl<QLabel>("Label3", QStringLiteral("Longitud Hoja:"), Frame2, 180, 300, 1065, 225);
    txtLongitud =
        NuevoControl<QLineEdit>("txtLongitud", QStringLiteral("0,72"), Frame2, 1290, 240, 615, 315);
    NuevoControl<QLabel>("Label2", QStringLiteral("m."), Frame2, 1950, 300, 375, 225);
    optHojas[0] = NuevoControl<QRadioButton>("optHojas(0)", QStringLiteral("Una hoja"), Frame2,
                                             2400, 270, 1155, 255);
    optHojas[1] = NuevoControl<QRadioButton>("optHojas(1)", QStringLiteral("Dos Hojas"), Frame2,
                                             2400, 570, 1155, 255);
    Check1 = NuevoControl<QCheckBox>("Check1", QStringLiteral("Guardar como modelo"), Frame2, 180,
                                     630, 2160, 255);

    ConectarAlineacionYPuntos();
    ConectarOpciones(optHojas, [this](int i) { optHojas_Click(i); });
    ConectarEvento(Lado1, &SSRibbon::Click, this, [this](int, bool p) { Lado1_Click(p); });
    ConectarEvento(Lado2, &SSRibbon::Click, this, [this](int, bool p) { Lado2_Click(p); });

    QWidget* orden[] = {Command1,   Command2,         Punto1,           Punto2,       Lado1,
                        Lado2,      optAlineacion[0], optAlineacion[1], TxtDistancia, optLado[0],
                        optLado[1], txtLongitud,      optHojas[0],      optHojas[1],  Check1};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void PuertaProp::Form_Load() {
    Acoplar();
    const ElementoPuerta p = d_.Puerta.Leer(NumeroPuerta);
    const ElementoPared pared = d_.Pared.Leer(p.NumeroPared);

    m_.AnguloMuestra = p.Angulo;
    m_.OrientacionLateralMuestra = p.OrientacionLateral;
    m_.OrientacionMuestra = OrientacionDeMuestra(p.Orientacion, m_.AnguloMuestra);
    m_.LongitudHojaMuestra = 720;
    m_.GrosorMuestraMuro = 200;
    m_.GrosorMuestraTabique = 100;
    m_.TipoPared = pared.Tipo;
    m_.SignoAngulo = pared.Angulo < 0 ? -1 : 1;

    auto alinear = [this](int opcion, bool lados, int lado) {
        optAlineacion[opcion]->setChecked(true);
        optAlineacion_Click(opcion);
        fmeLado->setEnabled(lados);
        for (int i = 0; i < 2; ++i)
            if (i == lado)
                optLado[i]->setChecked(true);
            else
                Deseleccionar(optLado[i]);
    };
    if (p.Alineacion == AlineacionHueco::Centro)
        alinear(0, false, -1);
    else if (p.Alineacion == AlineacionHueco::Izquierda)
        alinear(1, true, 0);
    else if (p.Alineacion == AlineacionHueco::Derecha)
        alinear(1, true, 1);

    auto hojas = [this](int opcion) {
        optHojas[opcion]->setChecked(true);
        optHojas_Click(opcion);
    };
    switch (CargarLados(p.OrientacionLateral, LadoPuerta::Doble, Lado1, Lado2)) {
    case Lados::Ocultos:
        hojas(1);
        break;
    case Lados::Visibles:
        hojas(0);
        break;
    case Lados::Otro:
        break;
    }

    // The press from code runs its click: the preview then shows the face that
    // "Aplicar" stores, even for a face outside "Arriba" and "Abajo".
    if (p.Orientacion == OrientacionHueco::Arriba) {
        Punto1->setPulsado(true);
        Punto1_Click(true);
    } else {
        Punto2->setPulsado(true);
        Punto2_Click(true);
    }

    txtLongitud->setText(FormatearNumero(p.Longitud / 1000, d_.FormatoNumero));
    TxtDistancia->setText(FormatearNumero(p.Distancia / 1000, d_.FormatoNumero));
    DibujaPuerta();
}

void PuertaProp::DibujaPuerta() {
    ::DibujaPuerta(m_);
    MoverBotones(m_);
}

void PuertaProp::optAlineacion_Click(int) {
    const bool situada = optAlineacion[1]->isChecked();
    TxtDistancia->setEnabled(situada);
    fmeLado->setEnabled(situada);
    optLado[0]->setEnabled(situada);
    optLado[1]->setEnabled(situada);
}

void PuertaProp::optHojas_Click(int) {
    if (optHojas[0]->isChecked()) {
        m_.OrientacionLateralMuestra = LadoPuerta::UnaHoja;
        if (Lado1->Pulsado())
            Lado1_Click(true);
        else
            Lado2_Click(true);
    } else {
        m_.OrientacionLateralMuestra = LadoPuerta::Doble;
    }
    DibujaPuerta();
}

void PuertaProp::Punto1_Click(bool Pulsado) {
    if (!Pulsado)
        return;
    m_.OrientacionMuestra = OrientacionDeMuestra(OrientacionHueco::Arriba, m_.AnguloMuestra);
    DibujaPuerta();
}

void PuertaProp::Punto2_Click(bool Pulsado) {
    if (!Pulsado)
        return;
    m_.OrientacionMuestra = OrientacionDeMuestra(OrientacionHueco::Abajo, m_.AnguloMuestra);
    DibujaPuerta();
}

void PuertaProp::Lado1_Click(bool Pulsado) {
    if (!Pulsado)
        return;
    if (m_.OrientacionLateralMuestra != LadoPuerta::Doble)
        m_.OrientacionLateralMuestra = LadoPuerta::Izquierda;
    DibujaPuerta();
}

void PuertaProp::Lado2_Click(bool Pulsado) {
    if (!Pulsado)
        return;
    if (m_.OrientacionLateralMuestra != LadoPuerta::Doble)
        m_.OrientacionLateralMuestra = LadoPuerta::Derecha;
    DibujaPuerta();
}

void PuertaProp::Command1_Click() {
    double distancia = 0, longitud = 0;
    const double guardada =
        d_.Puerta.Existe(NumeroPuerta) ? d_.Puerta.Leer(NumeroPuerta).Distancia : 0;
    if (!LeerCajas(TxtDistancia, txtLongitud, guardada, distancia, longitud))
        return;
    ControlesPuerta c;
    c.Centrada = optAlineacion[0]->isChecked();
    c.Izquierda = optLado[0]->isChecked();
    c.Distancia = distancia;
    c.Longitud = longitud;
    c.OrientacionMuestra = m_.OrientacionMuestra;
    c.OrientacionLateralMuestra = m_.OrientacionLateralMuestra;
    c.AnguloMuestra = m_.AnguloMuestra;
    Aplicado(AplicarPuertaProp(d_, NumeroPuerta, c, Check1->isChecked()));
}

void MostrarPuertaProp(Dibujo& d, QWidget* principal, int16_t n) {
    if (!PuertaEditable(d, n))
        return;
    PuertaProp dialogo(d, principal);
    dialogo.NumeroPuerta = n;
    servicios().MostrarModal(dialogo);
}
