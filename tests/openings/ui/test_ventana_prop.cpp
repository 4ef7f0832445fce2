// The window dialog driven as a user drives it: its load state for every
// alignment and wall type, its preview, "Aplicar", the template, and the ways
// of closing it that write nothing.
#include "openings/ui/VentanaProp.h"

#include "FixtureHuecos.h"
#include "commands/Reset.h"
#include "openings/KernelVentana.h"
#include "platform/ui/DisenoDialogo.h"
#include "platform/ui/SSRibbon.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class DialogoVentana : public DibujoHuecos {
protected:
    void Mostrar(int16_t n, std::function<void(QDialog&)> accion) {
        Responder(std::move(accion));
        MostrarVentanaProp(d, &principal, n);
    }
};

TEST_F(DialogoVentana, CadaControlEnSuSitioConSuTexto) {
    const int16_t n = Ventana(Pared("Muro", 0));
    // The boxes show the window's measures, not their design texts.
    d.Ventana(n).Distancia = 350;
    d.Ventana(n).Longitud = 1500;
    Mostrar(n, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades de Ventana"));
        EXPECT_EQ(dlg.size(), QSize(Px(3885), Px(5190)));
        EXPECT_EQ(dlg.frameGeometry().right(), principal.frameGeometry().right());
        EXPECT_EQ(dlg.frameGeometry().top(), principal.frameGeometry().top() + Px(350));
        struct Sitio {
            const char* nombre;
            const char* texto;
            int left, top, width, height;
        };
        const Sitio sitios[] = {
            {"Frame1", "Orientación y Alineación en la pared", 150, 60, 3585, 2535},
            {"Frame2", "Opciones", 150, 2640, 3585, 1995},
            {"optAlineacion(0)", "Centrada en la pared", 270, 270, 1875, 285},
            {"optAlineacion(1)", "Situada a ", 270, 600, 975, 285},
            {"TxtDistancia", "0,35", 1290, 570, 585, 315},
            {"Label1", "metros del extremo", 1920, 630, 1455, 225},
            {"Label3", "Longitud de la ventana:", 300, 1170, 1695, 195},
            {"txtLongitud", "1,50", 2100, 1110, 615, 315},
            {"Label2", "metros", 2760, 1170, 525, 255},
            {"Check1", "Guardar como modelo", 300, 1590, 3135, 255},
            {"Command2", "Cancelar", 1500, 4740, 1065, 315},
            {"Command1", "Aplicar", 2700, 4740, 1065, 315},
        };
        for (const Sitio& c : sitios) {
            SCOPED_TRACE(c.nombre);
            QWidget* w = Control<QWidget>(dlg, c.nombre);
            EXPECT_EQ(w->geometry(), QRect(Px(c.left), Px(c.top), Px(c.width), Px(c.height)));
            const QString texto = QString::fromUtf8(c.texto);
            EXPECT_EQ(Texto(w), texto);
        }
        for (const char* nombre : {"Punto1", "Punto2", "Lado1", "Lado2"}) {
            SSRibbon* b = Control<SSRibbon>(dlg, nombre);
            EXPECT_EQ(b->size(), QSize(Px(345), Px(345))) << nombre;
            EXPECT_EQ(b->icon().pixmap(20, 20).size(), QSize(20, 20)) << nombre;
        }
        // The preview places the buttons around the wall at angle 0.
        EXPECT_EQ(Control<SSRibbon>(dlg, "Punto1")->pos(), QPoint(Px(1750), Px(700)));
        EXPECT_EQ(Control<SSRibbon>(dlg, "Punto2")->pos(), QPoint(Px(1750), Px(1700)));
        EXPECT_EQ(Control<SSRibbon>(dlg, "Lado1")->pos(), QPoint(Px(850), Px(1200)));
        EXPECT_EQ(Control<SSRibbon>(dlg, "Lado2")->pos(), QPoint(Px(2650), Px(1200)));
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault() || b->autoDefault());
        EXPECT_FALSE(Control<QCheckBox>(dlg, "Check1")->isChecked());
        Clic(Control<QPushButton>(dlg, "Command2"));
    });
}

// Alignment × wall type × side: what is shown, down and selected, and what a
// plain "Aplicar" stores.
TEST_F(DialogoVentana, EstadoAlCargarYLoQueGuardaAplicar) {
    struct Caso {
        const char* alineacion;
        const char* tipo;
        const char* orientacion;
        bool situada, lados, lado1, lado2, puntos, punto1, punto2;
        const char* guardaAlineacion;
        const char* guardaOrientacion;
    };
    const Caso casos[] = {
        {"Centro", "Tabique", "Arriba", false, false, true, false, false, true, false, "Centro",
         "Arriba"},
        {"Izquierda", "Muro", "Arriba", true, true, true, false, true, true, false, "Izquierda",
         "Arriba"},
        {"Derecha", "Muro", "Abajo", true, true, false, true, true, false, true, "Derecha",
         "Abajo"},
        {"Otra", "Pilar", "Abajo", false, false, true, false, false, true, false, "Centro",
         "Arriba"},
        {"Centro", "Muro", "Otra", false, false, true, false, true, false, true, "Centro", "Abajo"},
        {"Derecha", "Tabique", "Abajo", true, true, false, true, false, true, false, "Derecha",
         "Arriba"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.alineacion) + " " + c.tipo + " " + c.orientacion);
        const int16_t n = Ventana(Pared(c.tipo, 0));
        ElementoVentana& v = d.Ventana(n);
        v.Alineacion = Codigo<AlineacionHueco>::DeTexto(QString::fromLatin1(c.alineacion));
        v.Orientacion = Codigo<OrientacionHueco>::DeTexto(QString::fromLatin1(c.orientacion));
        Mostrar(n, [&](QDialog& dlg) {
            EXPECT_EQ(Control<QRadioButton>(dlg, "optAlineacion(0)")->isChecked(), !c.situada);
            EXPECT_EQ(Control<QRadioButton>(dlg, "optAlineacion(1)")->isChecked(), c.situada);
            EXPECT_EQ(Control<QLineEdit>(dlg, "TxtDistancia")->isEnabled(), c.situada);
            SSRibbon* lado1 = Control<SSRibbon>(dlg, "Lado1");
            SSRibbon* lado2 = Control<SSRibbon>(dlg, "Lado2");
            EXPECT_EQ(lado1->isVisible(), c.lados);
            EXPECT_EQ(lado2->isVisible(), c.lados);
            EXPECT_EQ(lado1->Pulsado(), c.lado1);
            EXPECT_EQ(lado2->Pulsado(), c.lado2);
            SSRibbon* punto1 = Control<SSRibbon>(dlg, "Punto1");
            SSRibbon* punto2 = Control<SSRibbon>(dlg, "Punto2");
            EXPECT_EQ(punto1->isVisible(), c.puntos);
            EXPECT_EQ(punto2->isVisible(), c.puntos);
            EXPECT_EQ(punto1->Pulsado(), c.punto1);
            EXPECT_EQ(punto2->Pulsado(), c.punto2);
            Clic(Control<QPushButton>(dlg, "Command1"));
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_EQ(v.Alineacion.Texto(), QString::fromLatin1(c.guardaAlineacion));
        EXPECT_EQ(v.Orientacion.Texto(), QString::fromLatin1(c.guardaOrientacion));
        EXPECT_EQ(v.Estado, EstadoElemento::Edicion);
    }
}

TEST_F(DialogoVentana, SituadaMuestraLosExtremosYGuardaLaDistanciaRedondeada) {
    const int16_t n = Ventana(Pared("Muro", 0));
    d.Ventana(n).Distancia = 1234;
    Mostrar(n, [&](QDialog& dlg) {
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtDistancia")->text(), QStringLiteral("1,23"));
        EXPECT_EQ(Control<QLineEdit>(dlg, "txtLongitud")->text(), QStringLiteral("1,00"));
        Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Lado1")->isVisible());
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Lado2")->isVisible());
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Lado1")->Pulsado());
        EXPECT_TRUE(Control<QLineEdit>(dlg, "TxtDistancia")->isEnabled());
        // The end buttons do not redraw the preview: every drawing reads the
        // window's type again, and a "Tabique" window would lose its inner edge.
        const MuestraVentana& muestra = static_cast<VentanaProp&>(dlg).Muestra();
        ASSERT_TRUE(muestra.Line1[9].Visible);
        d.Ventana(n).Tipo = TipoPared::Tabique;
        Clic(Control<SSRibbon>(dlg, "Lado2"));
        Clic(Control<SSRibbon>(dlg, "Lado1"));
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Lado1")->Pulsado());
        EXPECT_TRUE(muestra.Line1[9].Visible);
        // A side button does redraw it.
        SSRibbon* punto1 = Control<SSRibbon>(dlg, "Punto1");
        Clic(punto1->Pulsado() ? Control<SSRibbon>(dlg, "Punto2") : punto1);
        EXPECT_FALSE(muestra.Line1[9].Visible);
        d.Ventana(n).Tipo = TipoPared::Muro;
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(d.Ventana(n).Alineacion, AlineacionHueco::Izquierda);
    EXPECT_DOUBLE_EQ(d.Ventana(n).Distancia, 1230);
    EXPECT_DOUBLE_EQ(d.Ventana(n).Longitud, 1000);

    // Centred again: "Centro" whatever end is down, the greyed distance still read.
    d.Ventana(n).Alineacion = AlineacionHueco::Derecha;
    Mostrar(n, [&](QDialog& dlg) {
        Escribir(dlg, "TxtDistancia", QStringLiteral("0.5"));
        Clic(Control<QRadioButton>(dlg, "optAlineacion(0)"));
        EXPECT_FALSE(Control<SSRibbon>(dlg, "Lado1")->isVisible());
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtDistancia")->isEnabled());
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(d.Ventana(n).Alineacion, AlineacionHueco::Centro);
    EXPECT_DOUBLE_EQ(d.Ventana(n).Distancia, 500);
}

TEST_F(DialogoVentana, EnUnaParedDeAnguloNegativoElLadoSigueAlBotonPulsado) {
    const int16_t n = Ventana(Pared("Muro", -30));
    d.Ventana(n).Orientacion = OrientacionHueco::Abajo;
    Mostrar(n, [&](QDialog& dlg) {
        auto& dialogo = static_cast<VentanaProp&>(dlg);
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Punto2")->Pulsado());
        EXPECT_EQ(dialogo.Muestra().OrientacionMuestra, OrientacionHueco::Arriba);
        EXPECT_EQ(dialogo.Muestra().SignoAngulo, -1);
        // Punto1 stands on face 2's side: the frame moves against face 2.
        const Segmento cara1 = dialogo.Muestra().Line1[0];
        const Segmento cruceAntes = dialogo.Muestra().Line1[6];
        Clic(Control<SSRibbon>(dlg, "Punto1"));
        EXPECT_FALSE(Control<SSRibbon>(dlg, "Punto2")->Pulsado());
        EXPECT_EQ(dialogo.Muestra().OrientacionMuestra, OrientacionHueco::Abajo);
        const Segmento cruce = dialogo.Muestra().Line1[6];
        EXPECT_NEAR(cruce.X1 - cruceAntes.X1, 100 * 0.5, 0.01);
        EXPECT_GT(cruce.X1, cara1.X1);
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_EQ(d.Ventana(n).Orientacion, OrientacionHueco::Arriba);
}

TEST_F(DialogoVentana, CancelarEscapeYCerrarNoEscribenNada) {
    const int16_t w = Pared("Muro", 0);
    const int16_t n = Ventana(w);
    const auto cerrar = {
        std::function<void(QDialog&)>(
            [](QDialog& dlg) { Clic(Control<QPushButton>(dlg, "Command2")); }),
        std::function<void(QDialog&)>([](QDialog& dlg) {
            // Enter presses no button; Escape presses "Cancelar".
            QTest::keyClick(Control<QLineEdit>(dlg, "txtLongitud"), Qt::Key_Return);
            EXPECT_TRUE(dlg.isVisible());
            QTest::keyClick(Control<QLineEdit>(dlg, "txtLongitud"), Qt::Key_Escape);
        }),
        std::function<void(QDialog&)>([](QDialog& dlg) { dlg.close(); }),
    };
    for (const auto& cierre : cerrar) {
        Mostrar(n, [&](QDialog& dlg) {
            Escribir(dlg, "txtLongitud", QStringLiteral("2"));
            Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
            Clic(Control<QCheckBox>(dlg, "Check1"));
            Clic(Control<SSRibbon>(dlg, "Punto2"));
            cierre(dlg);
            EXPECT_FALSE(dlg.isVisible());
        });
        const ElementoVentana& v = d.Ventana.Leer(n);
        EXPECT_EQ(v.Estado, EstadoElemento::Nuevo);
        EXPECT_EQ(v.Alineacion, AlineacionHueco::Centro);
        EXPECT_DOUBLE_EQ(v.Longitud, 1000);
        EXPECT_EQ(v.Orientacion, OrientacionHueco::Arriba);
        EXPECT_DOUBLE_EQ(d.Ventana.Leer(0).Longitud, 1000);
        EXPECT_FALSE(d.VentanaPick.Existe(n));
    }
}

TEST_F(DialogoVentana, GuardarComoModeloYLoQueConservaUnReseteo) {
    const int16_t n = Ventana(Pared("Muro", 0));
    Mostrar(n, [&](QDialog& dlg) {
        Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
        Clic(Control<SSRibbon>(dlg, "Lado2"));
        Escribir(dlg, "TxtDistancia", QStringLiteral("0,4"));
        Escribir(dlg, "txtLongitud", QStringLiteral("0,90"));
        Clic(Control<SSRibbon>(dlg, "Punto2"));
        Clic(Control<QCheckBox>(dlg, "Check1"));
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    const ElementoVentana& t = d.Ventana.Leer(0);
    EXPECT_EQ(t.Alineacion, AlineacionHueco::Derecha);
    EXPECT_DOUBLE_EQ(t.Distancia, 400);
    EXPECT_DOUBLE_EQ(t.Longitud, 900);
    EXPECT_EQ(t.Orientacion, OrientacionHueco::Abajo);
    // Nothing else of the template: it keeps its own wall values and state.
    EXPECT_EQ(t.Tipo, TipoPared::Tabique);
    EXPECT_EQ(t.Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(t.NumeroPared, 0);

    // The next window starts from it and opens showing it.
    const int16_t siguiente = Ventana(Pared("Muro", 0));
    Mostrar(siguiente, [](QDialog& dlg) {
        EXPECT_EQ(Control<QLineEdit>(dlg, "txtLongitud")->text(), QStringLiteral("0,90"));
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Lado2")->Pulsado());
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Punto2")->Pulsado());
        Clic(Control<QPushButton>(dlg, "Command2"));
    });

    // A reset gives back the built-in length; alignment, distance and side stay.
    ResetearDibujo(d, QStringLiteral("/nonexistent/Plv.ini"));
    EXPECT_DOUBLE_EQ(d.Ventana.Leer(0).Longitud, 1000);
    EXPECT_EQ(d.Ventana.Leer(0).Alineacion, AlineacionHueco::Derecha);
    EXPECT_DOUBLE_EQ(d.Ventana.Leer(0).Distancia, 400);
    EXPECT_EQ(d.Ventana.Leer(0).Orientacion, OrientacionHueco::Abajo);
}

// "Aplicar" draws a new window in its wall, selected, and redraws an existing
// one with its new values.
TEST_F(DialogoVentana, AplicarDibujaLaVentanaEnSuPared) {
    const int16_t n = Ventana(Pared("Tabique", 0));
    auto ancho = [&] { return d.LineaVentana(n, kJamba2).X1 - d.LineaVentana(n, kJamba1).X1; };
    Mostrar(n, [](QDialog& dlg) { Clic(Control<QPushButton>(dlg, "Command1")); });
    ASSERT_TRUE(d.LineaVentana.Existe(n, kJamba1));
    EXPECT_TRUE(d.LineaVentana(n, kJamba1).Visible);
    EXPECT_FLOAT_EQ(ancho(), 1000 * 0.5f);
    EXPECT_EQ(d.VentanaPick(n).BackColor, kRojo);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Ventana);
    EXPECT_EQ(d.IndiceActivo, n);

    Mostrar(n, [](QDialog& dlg) {
        Escribir(dlg, "txtLongitud", QStringLiteral("2"));
        Clic(Control<QPushButton>(dlg, "Command1"));
    });
    EXPECT_FLOAT_EQ(ancho(), 2000 * 0.5f);
    EXPECT_EQ(d.Ventana(n).Estado, EstadoElemento::Edicion);

    // Cancelled, the drawing stays as it was.
    Mostrar(n, [](QDialog& dlg) {
        Escribir(dlg, "txtLongitud", QStringLiteral("3"));
        Clic(Control<QPushButton>(dlg, "Command2"));
    });
    EXPECT_FLOAT_EQ(ancho(), 2000 * 0.5f);
}

TEST_F(DialogoVentana, SinVentanaOSinParedNoSeAbre) {
    const int16_t w = Pared("Muro", 0);
    const int16_t n = Ventana(w);
    MostrarVentanaProp(d, &principal, 0);
    MostrarVentanaProp(d, &principal, n + 1);
    MostrarVentanaProp(d, &principal, -3);
    d.Pared.Descargar(w);
    MostrarVentanaProp(d, &principal, n);
    EXPECT_TRUE(s.dialogos.empty());
}

// The template's own values lie inside their sets: a new window reaches every
// path of the dialog.
TEST_F(DialogoVentana, LaPlantillaInicialDaValoresConocidos) {
    const ElementoVentana t = d.Ventana.Leer(0);
    EXPECT_EQ(t.Alineacion, AlineacionHueco::Centro);
    EXPECT_EQ(t.Orientacion, OrientacionHueco::Arriba);
    EXPECT_GE(t.Distancia, 0);
}

} // namespace
