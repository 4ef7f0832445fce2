#include "openings/ui/VentanaProp.h"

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

VentanaProp::VentanaProp(Dibujo& d, QWidget* principal)
    : DialogoHueco(d, principal, "VentanaProp", 3885, 5190, 4740, 1500, 2700) {
    setWindowTitle(QStringLiteral("Propiedades de Ventana"));

    auto* Frame2 =
        NuevoControl<QGroupBox>("Frame2", QStringLiteral("Opciones"), this, 150, 2640, 3585, 1995);
    optAlineacion[0] = NuevoControl<QRadioButton>(
        "optAlineacion(0)", QStringLiteral("Centrada en la pared"), Frame2, 270, 270, 1875, 285);
    optAlineacion[0]->setChecked(true);
    optAlineacion[1] = NuevoControl<QRadioButton>("optAlineacion(1)", QStringLiteral("Situada a "),
                                                  Frame2, 270, 600, 975, 285);
    TxtDistancia = NuevoControl<QLineEdit>("TxtDistancia", QStringLiteral("0,20"), Frame2, 1290,
                                           570, 585, 315);
    TxtDistancia->setEnabled(false);
    NuevoControl<QLabel>("Label1", QStringLiteral("metros del extremo"), Frame2, 1920, 630, 1455,
                         225);
    NuevoControl<QLabel>("Label3", QStringLiteral("Longitud de la ventana:"), Frame2, 300, 1170,
                         1695, 195);
    txtLongitud = NuevoControl<QLineEdit>("txtLongitud", QStringLiteral("1,20"), Frame2, 2100, 1110,
                                          615, 315);
    NuevoControl<QLabel>("Label2", QStringLiteral("metros"), Frame2, 2760, 1170, 525, 255);
    Check1 = NuevoControl<QCheckBox>("Check1", QStringLiteral("Guardar como modelo"), Frame2, 300,
                                     1590, 3135, 255);

    Frame1 =
        NuevoControl<MarcoMuestra>("Frame1", QStringLiteral("Orientación y Alineación en la pared"),
                                   this, 150, 60, 3585, 2535);
    Frame1->Lineas(m_.Line1.data(), int(m_.Line1.size()));
    Punto2 = BotonPunto("Punto2", 2, kGrupoPuntos, Frame1);
    Punto1 = BotonPunto("Punto1", 1, kGrupoPuntos, Frame1);
    Lado1 = BotonPunto("Lado1", 1, kGrupoLados, Frame1);
    Lado2 = BotonPunto("Lado2", 2, kGrupoLados, Frame1);
    // Down as designed: the side a window in a wall other than a "Muro" keeps,
    // and the end of an alignment outside the three.
    Punto1->setPulsado(true);
    Lado1->setPulsado(true);
    MoverBotones(m_);

    ConectarAlineacionYPuntos();

    QWidget* orden[] = {Command1, Command2,         TxtDistancia,     Punto2, Punto1,     Lado1,
                        Lado2,    optAlineacion[0], optAlineacion[1], Check1, txtLongitud};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void VentanaProp::Form_Load() {
    Acoplar();
    const ElementoVentana v = d_.Ventana.Leer(NumeroVentana);
    const ElementoPared pared = d_.Pared.Leer(v.NumeroPared);

    ColocarMuestraVentana(m_, v.Angulo);
    MoverBotones(m_);

    auto seleccionar = [this](int i) {
        optAlineacion[i]->setChecked(true);
        optAlineacion_Click(i);
    };
    switch (CargarLados(v.Alineacion, AlineacionHueco::Centro, Lado1, Lado2)) {
    case Lados::Ocultos:
        seleccionar(0);
        break;
    case Lados::Visibles:
        seleccionar(1);
        break;
    case Lados::Otro:
        break;
    }

    if (pared.Tipo == TipoPared::Muro) {
        Punto1->show();
        Punto2->show();
        if (v.Orientacion == OrientacionHueco::Arriba)
            Punto1->setPulsado(true);
        else
            Punto2->setPulsado(true);
    } else if (pared.Tipo == TipoPared::Tabique) {
        Punto1->hide();
        Punto2->hide();
    }

    txtLongitud->setText(FormatearNumero(v.Longitud / 1000, d_.FormatoNumero));
    TxtDistancia->setText(FormatearNumero(v.Distancia / 1000, d_.FormatoNumero));

    m_.AnguloMuestra = v.Angulo;
    m_.TipoPared = v.Tipo;
    m_.OrientacionMuestra = OrientacionDeMuestra(v.Orientacion, m_.AnguloMuestra);
    m_.LongitudMuestra = 1200;
    m_.GrosorMuestraMuro = 200;
    m_.GrosorMuestraTabique = 100;
    m_.SignoAngulo = pared.Angulo < 0 ? -1 : 1;
    DibujaVentana();
}

void VentanaProp::DibujaVentana() {
    // The window's Tipo is read again at every drawing.
    TipoPared tipo = TipoPared::Tabique;
    Paso([&] { tipo = d_.Ventana.Leer(NumeroVentana).Tipo; });
    ::DibujaVentana(m_, tipo);
    MoverBotones(m_);
}

void VentanaProp::optAlineacion_Click(int) {
    const bool situada = optAlineacion[1]->isChecked();
    Lado1->setVisible(situada);
    Lado2->setVisible(situada);
    TxtDistancia->setEnabled(situada);
}

void VentanaProp::Punto1_Click(bool Pulsado) {
    if (!Pulsado)
        return;
    m_.OrientacionMuestra = OrientacionDeMuestra(OrientacionHueco::Arriba, m_.AnguloMuestra);
    DibujaVentana();
}

void VentanaProp::Punto2_Click(bool Pulsado) {
    if (!Pulsado)
        return;
    m_.OrientacionMuestra = OrientacionDeMuestra(OrientacionHueco::Abajo, m_.AnguloMuestra);
    DibujaVentana();
}

void VentanaProp::Command1_Click() {
    double distancia = 0, longitud = 0;
    const double guardada =
        d_.Ventana.Existe(NumeroVentana) ? d_.Ventana.Leer(NumeroVentana).Distancia : 0;
    if (!LeerCajas(TxtDistancia, txtLongitud, guardada, distancia, longitud))
        return;
    ControlesVentana c;
    c.Centrada = optAlineacion[0]->isChecked();
    c.Lado1 = Lado1->Pulsado();
    c.Punto1 = Punto1->Pulsado();
    c.Distancia = distancia;
    c.Longitud = longitud;
    Aplicado(AplicarVentanaProp(d_, NumeroVentana, c, Check1->isChecked()));
}

void MostrarVentanaProp(Dibujo& d, QWidget* principal, int16_t n) {
    if (!VentanaEditable(d, n))
        return;
    VentanaProp dialogo(d, principal);
    dialogo.NumeroVentana = n;
    servicios().MostrarModal(dialogo);
}
