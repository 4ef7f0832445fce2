// Walls in the real main window: the sheet's handle events reach the wall
// handlers, so a wall is dragged and aligned by the mouse on its handles.
#include "VentanaPrueba.h"

#include "platform/ui/BotonImagen.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

using ParedesEnVentana = Ventana;

} // namespace

TEST_F(ParedesEnVentana, ArrastrarPorElAsaMueveLaPared) {
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPick.Leer(n));
    Apuntar(hoja, desde);
    EXPECT_EQ(d.ModoActual, Modo::Flecha);
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kResaltado);

    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kRojo);
    QTest::mouseMove(hoja, desde + QPoint(40, 20));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde + QPoint(40, 20));
    // 40 × 20 pixels are 600 × 300 twips: the whole wall followed its start handle.
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 2100);
    EXPECT_EQ(d.Pared.Leer(n).InicialY, 1800);
    EXPECT_EQ(d.LineaPared.Leer(n, 3).X2, 4100);
}

TEST_F(ParedesEnVentana, UnaParedAgrupadaNoSeMueve) {
    const int16_t n = NuevaPared();
    d.Pared(n).NumeroGrupo = 1;
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPick.Leer(n));
    Apuntar(hoja, desde);
    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    QTest::mouseMove(hoja, desde + QPoint(40, 20));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde + QPoint(40, 20));
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500);
    EXPECT_EQ(d.Pared.Leer(n).InicialY, 1500);
}

TEST_F(ParedesEnVentana, ConImanLaParedSeAlineaAlSoltar) {
    d.Iman = true; // grid of 100 mm: 50 twips at zoom 0.5
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPick.Leer(n));
    Apuntar(hoja, desde);
    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    QTest::mouseMove(hoja, desde + QPoint(3, 2));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde + QPoint(3, 2));
    const ElementoPared& p = d.Pared.Leer(n);
    EXPECT_EQ(std::fmod(p.InicialX, 50.0f), 0.0f);
    EXPECT_EQ(std::fmod(p.InicialY, 50.0f), 0.0f);
}

namespace {

QPushButton* Boton(QDialog& dialogo, const QString& nombre) {
    return dialogo.findChild<QPushButton*>(nombre);
}

// The palette's button of that name, pressed with the mouse.
void Pulsar(Planzor& w, const QString& nombre) {
    auto* boton = w.findChild<BotonImagen*>(nombre);
    ASSERT_NE(boton, nullptr) << nombre.toStdString();
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(10, 10));
}

} // namespace

// The whole road of a user: two walls from the palette, each placed by a click
// and set in the wall dialog, then joined into a corner by picking them.
TEST_F(ParedesEnVentana, DosMurosDesdeLaPaletaUnidosEnEsquina) {
    Hoja* hoja = w.Picture1();
    auto nuevoMuro = [&](QPoint donde, const QString& angulo) {
        Pulsar(w, QStringLiteral("BttUsuario0")); // "Muro"
        EXPECT_EQ(d.ModoActual, Modo::Pared);
        servicios.dialogos.push_back([angulo](QDialog& dialogo) {
            auto* caja = dialogo.findChild<QLineEdit*>(QStringLiteral("TxtAngulo"));
            caja->setText(angulo);
            QTest::mouseClick(Boton(dialogo, QStringLiteral("Botones(1)")), Qt::LeftButton);
        });
        QTest::mouseClick(hoja, Qt::LeftButton, {}, donde);
    };
    nuevoMuro(QPoint(100, 200), QStringLiteral("0"));  // 4 m to the right
    nuevoMuro(QPoint(100, 200), QStringLiteral("90")); // 4 m up from the same point
    ASSERT_TRUE(d.Pared.Existe(1));
    ASSERT_TRUE(d.Pared.Existe(2));
    EXPECT_EQ(d.Pared.Leer(1).Estado, EstadoElemento::Edicion);
    EXPECT_EQ(d.Pared.Leer(2).Tipo, TipoPared::Muro);
    EXPECT_EQ(d.Pared.Leer(2).Angulo, 90);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);

    Pulsar(w, QStringLiteral("BttOperacion1")); // "Esquina"
    EXPECT_EQ(d.ModoActual, Modo::PrimeraPared);
    for (int16_t n : {1, 2}) {
        const QPoint centro = Centro(d.ParedPickCentro.Leer(n));
        Apuntar(hoja, centro);
        QTest::mouseClick(hoja, Qt::LeftButton, {}, centro);
    }
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    // Both walls belong to one new group, and their caps at the corner are hidden.
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 1);
    EXPECT_EQ(d.Pared.Leer(2).NumeroGrupo, 1);
    EXPECT_EQ(d.TotalGrupos, 1);
    EXPECT_FALSE(d.Pared.Leer(1).Visible1 && d.Pared.Leer(2).Visible1);
}

// "Separar" on a pressed wall: every wall of the group ends white, and the
// selection that "Eliminar" and Delete act on is none, as the user sees it.
TEST_F(ParedesEnVentana, SepararDejaBlancasLasParedesYNadaSeleccionado) {
    const int16_t a = NuevaPared();
    const int16_t b = NuevaPared();
    d.Pared(b).InicialY = 3000;
    PintarPared(d, b, false);
    d.Pared(a).NumeroGrupo = 3;
    d.Pared(b).NumeroGrupo = 3;
    d.TotalGrupos = 3;
    w.AplicarVista();
    Hoja* hoja = w.Picture1();

    Pulsar(w, QStringLiteral("BttOperacion3")); // "Separar"
    ASSERT_EQ(d.ModoActual, Modo::Separar);
    servicios.respuestas.push_back(vbYes);
    const QPoint centro = Centro(d.ParedPickCentro.Leer(a));
    Apuntar(hoja, centro);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, centro);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    for (int16_t n : {a, b}) {
        EXPECT_EQ(d.Pared.Leer(n).NumeroGrupo, 0);
        EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kBlanco) << n;
        EXPECT_EQ(d.ParedPickBIS.Leer(n).BackColor, kBlanco) << n;
        EXPECT_EQ(d.ParedPickCentro.Leer(n).BackColor, kBlanco) << n;
    }
    // What Delete runs, the window's own deletion of the selection.
    w.Planzor::EliminarElemento(false);
    EXPECT_TRUE(d.Pared.Existe(a));
    EXPECT_TRUE(d.Pared.Existe(b));
    EXPECT_EQ(servicios.mensajes.size(), 1u);

    // A wall pressed afterwards is the one that goes.
    const QPoint otra = Centro(d.ParedPickCentro.Leer(b));
    Apuntar(hoja, otra);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, otra);
    EXPECT_EQ(d.ParedPick.Leer(b).BackColor, kRojo);
    w.Planzor::EliminarElemento(false);
    EXPECT_TRUE(d.Pared.Existe(a));
    EXPECT_FALSE(d.Pared.Existe(b));
}
