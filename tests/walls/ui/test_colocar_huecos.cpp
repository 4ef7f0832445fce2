// A click on a wall while a new window or door waits for it: the opening takes
// the wall's values, its dialog opens, "Cancelar" unloads it, "Aplicar" keeps it
// and gives an ungrouped wall a group of its own.
#include "walls/InteraccionParedes.h"

#include "EntornoPrueba.h"
#include "ParedPrueba.h"
#include "ServiciosPrueba.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

class ColocarHueco : public ::testing::Test {
protected:
    // Widths other than the template's, to see the opening take them.
    int16_t Pared(const char* tipo, int16_t angulo, int16_t grupo) {
        DatosPared w;
        w.x = w.y = 1500;
        w.tipo = tipo;
        w.angulo = angulo;
        w.muro = 250;
        w.tabique = 90;
        w.grupo = grupo;
        return ParedDibujada(d, w);
    }
    // What the palette's "Ventana" and "Puerta" leave: a new opening waiting.
    int16_t PaletaVentana() {
        d.Ventana.Cargar(d.NumVentana);
        d.ModoActual = Modo::Ventana;
        return d.NumVentana++;
    }
    int16_t PaletaPuerta() {
        d.Puerta.Cargar(d.NumPuerta);
        d.ModoActual = Modo::Puerta;
        return d.NumPuerta++;
    }
    // The dialog expected, and its button pressed.
    void Pulsar(const char* dialogo, const char* boton) {
        s.dialogos.push_back([dialogo, boton](QDialog& dlg) {
            EXPECT_EQ(dlg.objectName(), QString::fromLatin1(dialogo));
            QTest::mouseClick(dlg.findChild<QPushButton*>(QString::fromLatin1(boton)),
                              Qt::LeftButton);
        });
    }

    Dibujo d;
    ServiciosPrueba s;
    EntornoPrueba e{d};
    InteraccionParedes w{d, e};
};

TEST_F(ColocarHueco, LaPrimeraVentanaAgrupaLaParedYLaSegundaNo) {
    const int16_t p = Pared("Muro", -30, 0);
    d.TotalGrupos = 4;
    const int16_t v = PaletaVentana();
    Pulsar("VentanaProp", "Command1");
    w.ParedPick_MouseUp(p, 2, 0, 0, 0); // any handle, any button
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(e.punteros, std::vector<char>{'C'});
    const ElementoVentana& ventana = d.Ventana.Leer(v);
    EXPECT_EQ(ventana.Estado, EstadoElemento::Edicion);
    EXPECT_EQ(ventana.Tipo, TipoPared::Muro);
    EXPECT_DOUBLE_EQ(ventana.AnchoMuro, 250);
    EXPECT_DOUBLE_EQ(ventana.AnchoTabique, 90);
    EXPECT_EQ(ventana.Angulo, -30);
    EXPECT_EQ(ventana.NumeroPared, p);
    EXPECT_EQ(ventana.GrupoInicialPared, 0);
    EXPECT_EQ(d.TotalGrupos, 5);
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 5);

    const int16_t v2 = PaletaVentana();
    Pulsar("VentanaProp", "Command1");
    w.ParedPick_MouseUp(p, 1, 0, 0, 0);
    EXPECT_EQ(d.Ventana.Leer(v2).GrupoInicialPared, 5);
    EXPECT_EQ(d.TotalGrupos, 5);
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 5);
}

TEST_F(ColocarHueco, UnaPuertaCanceladaSeDescarga) {
    const int16_t p = Pared("Tabique", 0, 0);
    const int16_t n = PaletaPuerta();
    Pulsar("PuertaProp", "Command2");
    w.ParedPick_MouseUp(p, 1, 0, 0, 0);
    EXPECT_FALSE(d.Puerta.Existe(n));
    EXPECT_EQ(d.NumPuerta, n + 1);
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 0);
    EXPECT_EQ(d.TotalGrupos, 0);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST_F(ColocarHueco, UnaPuertaEnUnaParedAgrupadaTomaSuGrupo) {
    const int16_t p = Pared("Muro", 45, 3);
    d.TotalGrupos = 7;
    const int16_t n = PaletaPuerta();
    // A door takes no type from its wall.
    d.Puerta(n).Alineacion = AlineacionHueco::Derecha;
    Pulsar("PuertaProp", "Command1");
    w.ParedPick_MouseUp(p, 1, 0, 0, 0);
    const ElementoPuerta& puerta = d.Puerta.Leer(n);
    EXPECT_EQ(puerta.Estado, EstadoElemento::Edicion);
    EXPECT_EQ(puerta.GrupoInicialPared, 3);
    EXPECT_EQ(puerta.Angulo, 45);
    EXPECT_EQ(puerta.NumeroPared, p);
    EXPECT_EQ(puerta.Alineacion, AlineacionHueco::Derecha);
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 3);
    EXPECT_EQ(d.TotalGrupos, 7);
}

// No group number is handed out past the highest: a wall without a group
// takes no opening, a grouped wall still does.
TEST_F(ColocarHueco, SinNumerosDeGrupoLibresNoSeColocaEnUnaParedSinGrupo) {
    d.TotalGrupos = std::numeric_limits<int16_t>::max();
    const int16_t suelta = Pared("Muro", 0, 0);
    const int16_t v = PaletaVentana();
    s.respuestas.push_back(vbOK);
    w.ParedPick_MouseUp(suelta, 1, 0, 0, 0);
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(s.mensajes[0].texto.contains(QStringLiteral("la ventana")));
    EXPECT_FALSE(d.Ventana.Existe(v));
    EXPECT_EQ(d.Pared.Leer(suelta).NumeroGrupo, 0);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);

    const int16_t agrupada = Pared("Muro", 0, 9);
    const int16_t n = PaletaPuerta();
    Pulsar("PuertaProp", "Command1");
    w.ParedPick_MouseUp(agrupada, 1, 0, 0, 0);
    EXPECT_EQ(d.Puerta.Leer(n).Estado, EstadoElemento::Edicion);
    EXPECT_EQ(d.TotalGrupos, std::numeric_limits<int16_t>::max());
}

// With immediate drag off the press does not hand the handle to the platform's
// drag, which would take the release the placement waits for.
TEST_F(ColocarHueco, ConArrastreDiferidoElClicTambienColoca) {
    d.NoDrag = false;
    const int16_t p = Pared("Tabique", 0, 0);
    const int16_t v = PaletaVentana();
    w.MouseDown(AsaPared::Inicio, p, 1, 0, 30, 30);
    EXPECT_TRUE(e.arrastres.empty());
    Pulsar("VentanaProp", "Command1");
    w.ParedPick_MouseUp(p, 1, 0, 30, 30);
    EXPECT_EQ(d.Ventana.Leer(v).Estado, EstadoElemento::Edicion);

    // With nothing pending the press still starts the drag.
    w.MouseDown(AsaPared::Inicio, p, 1, 0, 30, 30);
    EXPECT_EQ(e.arrastres, std::vector<int16_t>{p});
}

TEST_F(ColocarHueco, SinHuecoPendienteNoSeAbreNada) {
    const int16_t p = Pared("Muro", 0, 0);
    d.ModoActual = Modo::Ventana; // NumVentana is 1: only the template
    w.ParedPick_MouseUp(p, 1, 0, 0, 0);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(d.Ventana.Leer(0).NumeroPared, 0);
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 0);
}

} // namespace
