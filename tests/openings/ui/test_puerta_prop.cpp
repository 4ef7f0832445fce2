// The door dialog driven as a user drives it: its load state for every
// alignment and leaf choice, the face buttons on walls of either sign, the
// leaves switched after loading, "Aplicar", the template, and "Cancelar".
#include "openings/ui/PuertaProp.h"

#include "Esperas.h"
#include "FixtureHuecos.h"
#include "openings/KernelPuerta.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

class DialogoPuerta : public DibujoHuecos {
protected:
    void Mostrar(int16_t n, std::function<void(QDialog&)> accion) {
        Responder(std::move(accion));
        MostrarPuertaProp(d, &principal, n);
    }
    static const MuestraPuerta& Muestra(QDialog& dlg) {
        return static_cast<PuertaProp&>(dlg).Muestra();
    }
};

TEST_F(DialogoPuerta, CadaControlEnSuSitioConSuTexto) {
    const int16_t n = Puerta(Pared("Tabique", 0));
    // The boxes show the door's measures, not their design texts.
    d.Puerta(n).Distancia = 1250;
    d.Puerta(n).Longitud = 800;
    Mostrar(n, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral(" "));
        EXPECT_EQ(dlg.size(), QSize(Px(3870), Px(5625)));
        EXPECT_EQ(dlg.frameGeometry().right(), principal.frameGeometry().right());
        EXPECT_EQ(dlg.frameGeometry().top(), principal.frameGeometry().top() + Px(350));
        struct Sitio {
            const char* nombre;
            const char* texto;
            int left, top;
        };
        const Sitio sitios[] = {
            {"Frame1", "Orientación de hoja(s)", 150, 60},
            {"Frame3", "Situación de la puerta", 150, 3060},
            {"optAlineacion(0)", "Centrada en Pared", 90, 270},
            {"optAlineacion(1)", "Situada a ", 90, 600},
            {"TxtDistancia", "1,25", 1140, 570},
            {"Label1", "m.", 1680, 630},
            {"fmeLado", "Orientación pared", 2220, 3060},
            {"optLado(0)", "Izquierda", 180, 300},
            {"optLado(1)", "Derecha", 180, 630},
            {"Frame2", "Opciones", 150, 4110},
            {"Label3", "Longitud Hoja:", 180, 300},
            {"txtLongitud", "0,80", 1290, 240},
            {"Label2", "m.", 1950, 300},
            {"optHojas(0)", "Una hoja", 2400, 270},
            {"optHojas(1)", "Dos Hojas", 2400, 570},
            {"Check1", "Guardar como modelo", 180, 630},
            {"Command1", "Aplicar", 2670, 5190},
            {"Command2", "Cancelar", 1470, 5190},
        };
        for (const Sitio& c : sitios) {
            SCOPED_TRACE(c.nombre);
            QWidget* w = Control<QWidget>(dlg, c.nombre);
            EXPECT_EQ(w->pos(), QPoint(Px(c.left), Px(c.top)));
            const QString texto = QString::fromUtf8(c.texto);
            EXPECT_EQ(Texto(w), texto);
        }
        const struct {
            const char* nombre;
            int width, height;
        } tamanos[] = {{"Frame1", 3585, 2955},  {"Frame3", 1965, 1005},  {"TxtDistancia", 495, 315},
                       {"fmeLado", 1515, 1005}, {"Frame2", 3585, 975},   {"txtLongitud", 615, 315},
                       {"Command1", 1065, 315}, {"Command2", 1065, 315}, {"Punto1", 345, 345}};
        for (const auto& t : tamanos)
            EXPECT_EQ(Control<QWidget>(dlg, t.nombre)->size(), QSize(Px(t.width), Px(t.height)))
                << t.nombre;
        // Every caption fits its control.
        const int indicador = dlg.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              dlg.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        for (QRadioButton* b : dlg.findChildren<QRadioButton*>())
            EXPECT_GE(b->width(),
                      indicador + b->fontMetrics().horizontalAdvance(b->text().trimmed()))
                << b->objectName().toStdString();
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault() || b->autoDefault());
        Clic(Control<QPushButton>(dlg, "Command2"));
    });
}

// Alignment × leaves: what is selected, enabled, shown and down, the preview's
// hinge side, and what a plain "Aplicar" stores.
TEST_F(DialogoPuerta, EstadoAlCargarYLoQueGuardaAplicar) {
    struct Caso {
        const char* alineacion;
        const char* lateral;
        bool situada;
        int lado;  // optLado selected, -1 none
        int hojas; // optHojas selected, -1 none
        bool lados, lado1, lado2;
        const char* muestra;
        const char* guardaAlineacion;
    };
    const Caso casos[] = {
        {"Centro", "Izquierda", false, -1, 0, true, true, false, "Izquierda", "Centro"},
        {"Izquierda", "Derecha", true, 0, 0, true, false, true, "Derecha", "Izquierda"},
        {"Derecha", "Doble", true, 1, 1, false, true, false, "Doble", "Derecha"},
        {"Otra", "Otra", false, -1, -1, false, false, false, "Otra", "Centro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.alineacion) + " " + c.lateral);
        const int16_t n = Puerta(Pared("Muro", 0));
        ElementoPuerta& p = d.Puerta(n);
        p.Alineacion = Codigo<AlineacionHueco>::DeTexto(QString::fromLatin1(c.alineacion));
        p.OrientacionLateral = Codigo<LadoPuerta>::DeTexto(QString::fromLatin1(c.lateral));
        Mostrar(n, [&](QDialog& dlg) {
            EXPECT_EQ(Control<QRadioButton>(dlg, "optAlineacion(1)")->isChecked(), c.situada);
            EXPECT_EQ(Control<QRadioButton>(dlg, "optAlineacion(0)")->isChecked(), !c.situada);
            EXPECT_EQ(Control<QLineEdit>(dlg, "TxtDistancia")->isEnabled(), c.situada);
            EXPECT_EQ(Control<QGroupBox>(dlg, "fmeLado")->isEnabled(), c.situada);
            for (int i = 0; i < 2; ++i) {
                const std::string lado = "optLado(" + std::to_string(i) + ")";
                const std::string hojas = "optHojas(" + std::to_string(i) + ")";
                EXPECT_EQ(Control<QRadioButton>(dlg, lado.c_str())->isChecked(), c.lado == i);
                EXPECT_EQ(Control<QRadioButton>(dlg, hojas.c_str())->isChecked(), c.hojas == i);
            }
            EXPECT_EQ(Control<SSRibbon>(dlg, "Lado1")->isVisible(), c.lados);
            EXPECT_EQ(Control<SSRibbon>(dlg, "Lado2")->isVisible(), c.lados);
            EXPECT_EQ(Control<SSRibbon>(dlg, "Lado1")->Pulsado(), c.lado1);
            EXPECT_EQ(Control<SSRibbon>(dlg, "Lado2")->Pulsado(), c.lado2);
            EXPECT_TRUE(Control<SSRibbon>(dlg, "Punto1")->isVisible());
            EXPECT_TRUE(Control<SSRibbon>(dlg, "Punto1")->Pulsado());
            EXPECT_EQ(Muestra(dlg).OrientacionLateralMuestra.Texto(),
                      QString::fromLatin1(c.muestra));
            EXPECT_EQ(Muestra(dlg).TipoPared, TipoPared::Muro);
            Clic(Control<QPushButton>(dlg, "Command1"));
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_EQ(p.Alineacion.Texto(), QString::fromLatin1(c.guardaAlineacion));
        EXPECT_EQ(p.OrientacionLateral.Texto(), QString::fromLatin1(c.lateral));
        EXPECT_EQ(p.Orientacion, OrientacionHueco::Arriba);
        EXPECT_EQ(p.Estado, EstadoElemento::Edicion);
    }
}

// The face buttons in stored terms: Punto1 is "Arriba" whatever the angle's
// sign; the preview's face is exchanged on a negative angle. Also the template.
TEST_F(DialogoPuerta, LaCaraEnParedesDeAnguloNegativoYCero) {
    struct Caso {
        int16_t angulo;
        const char* guardada;
        bool pulsarPunto2;
        const char* muestraAlAbrir;
        const char* guarda;
    };
    const Caso casos[] = {
        {-30, "Arriba", false, "Abajo", "Arriba"}, {-30, "Arriba", true, "Abajo", "Abajo"},
        {-30, "Abajo", false, "Arriba", "Abajo"},  {0, "Arriba", false, "Arriba", "Arriba"},
        {0, "Arriba", true, "Arriba", "Abajo"},    {45, "Abajo", false, "Abajo", "Abajo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.angulo) + " " + c.guardada + (c.pulsarPunto2 ? " P2" : ""));
        const int16_t n = Puerta(Pared("Tabique", c.angulo));
        d.Puerta(n).Orientacion =
            Codigo<OrientacionHueco>::DeTexto(QString::fromLatin1(c.guardada));
        Mostrar(n, [&](QDialog& dlg) {
            const bool arriba = QString::fromLatin1(c.guardada) == QLatin1String("Arriba");
            EXPECT_EQ(Control<SSRibbon>(dlg, "Punto1")->Pulsado(), arriba);
            EXPECT_EQ(Muestra(dlg).OrientacionMuestra.Texto(),
                      QString::fromLatin1(c.muestraAlAbrir));
            EXPECT_EQ(Muestra(dlg).SignoAngulo, c.angulo < 0 ? -1 : 1);
            if (c.pulsarPunto2)
                Clic(Control<SSRibbon>(dlg, "Punto2"));
            Clic(Control<QCheckBox>(dlg, "Check1"));
            Clic(Control<QPushButton>(dlg, "Command1"));
        });
        EXPECT_EQ(d.Puerta(n).Orientacion.Texto(), QString::fromLatin1(c.guarda));
        EXPECT_EQ(d.Puerta.Leer(0).Orientacion.Texto(), QString::fromLatin1(c.guarda));
    }
    // The template took the five values and nothing else.
    const ElementoPuerta& t = d.Puerta.Leer(0);
    EXPECT_EQ(t.Angulo, 0);
    EXPECT_EQ(t.Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(t.NumeroPared, 0);
    EXPECT_EQ(t.OrientacionLateral, LadoPuerta::Izquierda);
}

TEST_F(DialogoPuerta, CambiarLasHojasTrasAbrir) {
    // Two leaves at opening: no end buttons; one leaf takes "Izquierda" and the
    // end buttons stay hidden.
    const int16_t w = Pared("Tabique", 0);
    const int16_t doble = Puerta(w);
    d.Puerta(doble).OrientacionLateral = LadoPuerta::Doble;
    Mostrar(doble, [&](QDialog& dlg) {
        EXPECT_TRUE(Muestra(dlg).Line1[10].Visible);
        EXPECT_NEAR(Muestra(dlg).Lado1.X, 1900 - 1220 - 150, 0.01);
        Clic(Control<QRadioButton>(dlg, "optHojas(0)"));
        EXPECT_EQ(Muestra(dlg).OrientacionLateralMuestra, LadoPuerta::Izquierda);
        EXPECT_FALSE(Control<SSRibbon>(dlg, "Lado1")->isVisible());
        EXPECT_FALSE(Muestra(dlg).Line1[10].Visible);
        EXPECT_NEAR(Muestra(dlg).Lado1.X, 1900 - 860 - 150, 0.01);
        EXPECT_EQ(Control<SSRibbon>(dlg, "Lado1")->pos().x(), Px(1900 - 860 - 150));
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(d.Puerta(doble).OrientacionLateral, LadoPuerta::Izquierda);

    // One leaf at opening, switched to two: the end buttons stay and only redraw.
    const int16_t una = Puerta(w);
    d.Puerta(una).OrientacionLateral = LadoPuerta::Derecha;
    Mostrar(una, [&](QDialog& dlg) {
        EXPECT_NEAR(Muestra(dlg).Line1[6].X1, 2260, 0.01); // hung on the far frame edge
        Clic(Control<SSRibbon>(dlg, "Lado1"));
        EXPECT_EQ(Muestra(dlg).OrientacionLateralMuestra, LadoPuerta::Izquierda);
        EXPECT_NEAR(Muestra(dlg).Line1[6].X1, 1540, 0.01);
        Clic(Control<QRadioButton>(dlg, "optHojas(1)"));
        EXPECT_EQ(Muestra(dlg).OrientacionLateralMuestra, LadoPuerta::Doble);
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Lado2")->isVisible());
        Clic(Control<SSRibbon>(dlg, "Lado2"));
        EXPECT_EQ(Muestra(dlg).OrientacionLateralMuestra, LadoPuerta::Doble);
        EXPECT_TRUE(Muestra(dlg).Line1[13].Visible);
        // Back to one leaf: the hinge of the end button down.
        Clic(Control<QRadioButton>(dlg, "optHojas(0)"));
        EXPECT_EQ(Muestra(dlg).OrientacionLateralMuestra, LadoPuerta::Derecha);
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(d.Puerta(una).OrientacionLateral, LadoPuerta::Derecha);
}

TEST_F(DialogoPuerta, SituadaSinLadoGuardaDerechaYLasCifrasPasanPorDosDecimales) {
    const int16_t n = Puerta(Pared("Muro", 0));
    ElementoPuerta& p = d.Puerta(n);
    p.Alineacion = AlineacionHueco::Centro;
    p.Longitud = 725;
    p.Distancia = 1500;
    Mostrar(n, [&](QDialog& dlg) {
        EXPECT_EQ(Control<QLineEdit>(dlg, "txtLongitud")->text(), QStringLiteral("0,73"));
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtDistancia")->text(), QStringLiteral("1,50"));
        // The preview never shows the boxes.
        const Segmento antes = Muestra(dlg).Line1[0];
        Escribir(dlg, "txtLongitud", QStringLiteral("0,9"));
        EXPECT_EQ(Muestra(dlg).Line1[0].X2, antes.X2);
        Escribir(dlg, "txtLongitud", QStringLiteral("0,73"));
        Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
        EXPECT_TRUE(Control<QGroupBox>(dlg, "fmeLado")->isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(dlg, "optLado(0)")->isEnabled());
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(p.Alineacion, AlineacionHueco::Derecha);
    EXPECT_DOUBLE_EQ(p.Longitud, 730);
    EXPECT_DOUBLE_EQ(p.Distancia, 1500);

    // Centred again: "Centro", the greyed distance still written back.
    Mostrar(n, [&](QDialog& dlg) {
        EXPECT_TRUE(Control<QRadioButton>(dlg, "optLado(1)")->isChecked());
        Escribir(dlg, "TxtDistancia", QStringLiteral("2"));
        Clic(Control<QRadioButton>(dlg, "optLado(0)"));
        Clic(Control<QRadioButton>(dlg, "optAlineacion(0)"));
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtDistancia")->isEnabled());
        EXPECT_FALSE(Control<QRadioButton>(dlg, "optLado(0)")->isEnabled());
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(p.Alineacion, AlineacionHueco::Centro);
    EXPECT_DOUBLE_EQ(p.Distancia, 2000);
}

// "Aplicar" draws a new door, selected with its handle red; a later "Aplicar"
// redraws it, here with two leaves.
TEST_F(DialogoPuerta, AplicarDibujaLaPuertaEnSuPared) {
    const int16_t n = Puerta(Pared("Muro", 0));
    Mostrar(n, [](QDialog& dlg) { Clic(Control<QPushButton>(dlg, "Command1")); });
    ASSERT_TRUE(d.LineaPuerta.Existe(n, kHoja1));
    EXPECT_TRUE(d.LineaPuerta(n, kHoja1).Visible);
    EXPECT_FALSE(d.LineaPuerta(n, kHoja2).Visible);
    EXPECT_EQ(d.PuertaPick(n).BackColor, kRojo);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Puerta);

    Mostrar(n, [](QDialog& dlg) {
        Clic(Control<QRadioButton>(dlg, "optHojas(1)"));
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(d.Puerta(n).OrientacionLateral, LadoPuerta::Doble);
    EXPECT_TRUE(d.LineaPuerta(n, kHoja2).Visible);
    EXPECT_TRUE(d.LineaPuerta(n, kGiro2).Visible);
}

TEST_F(DialogoPuerta, UnaCajaInvalidaOCancelarNoEscribenNada) {
    const int16_t n = Puerta(Pared("Tabique", 0));
    const ElementoPuerta antes = d.Puerta.Leer(n);
    Mostrar(n, [&](QDialog& dlg) {
        dlg.activateWindow();
        ASSERT_TRUE(VentanaActiva(&dlg));
        Clic(Control<QRadioButton>(dlg, "optHojas(1)"));
        Clic(Control<QCheckBox>(dlg, "Check1"));
        Escribir(dlg, "txtLongitud", QStringLiteral("-0,7"));
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(s.pitidos, 1);
        EXPECT_TRUE(Control<QLineEdit>(dlg, "txtLongitud")->hasFocus());
        EXPECT_EQ(Control<QLineEdit>(dlg, "txtLongitud")->selectedText(), QStringLiteral("-0,7"));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    const ElementoPuerta& p = d.Puerta.Leer(n);
    EXPECT_EQ(p.Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(p.OrientacionLateral, antes.OrientacionLateral);
    EXPECT_DOUBLE_EQ(p.Longitud, antes.Longitud);
    EXPECT_EQ(d.Puerta.Leer(0).OrientacionLateral, LadoPuerta::Izquierda);
    EXPECT_FALSE(d.PuertaPick.Existe(n));

    MostrarPuertaProp(d, &principal, n + 1);
    d.Pared.Descargar(p.NumeroPared);
    MostrarPuertaProp(d, &principal, n);
    EXPECT_TRUE(s.dialogos.empty());
}

// The template's own values lie inside their sets: a new door reaches every
// path of the dialog.
TEST_F(DialogoPuerta, LaPlantillaInicialDaValoresConocidos) {
    const ElementoPuerta t = d.Puerta.Leer(0);
    EXPECT_EQ(t.Alineacion, AlineacionHueco::Izquierda);
    EXPECT_EQ(t.Orientacion, OrientacionHueco::Arriba);
    EXPECT_EQ(t.OrientacionLateral, LadoPuerta::Izquierda);
    EXPECT_GE(t.Distancia, 0);
    EXPECT_DOUBLE_EQ(t.Longitud, 720);
}

} // namespace
