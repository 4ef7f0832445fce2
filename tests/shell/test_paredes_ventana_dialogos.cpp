// Walls in the real main window, the roads that end in a dialog: a double-click
// on a wall handle, and "Paralela" followed by a click on a wall.
#include "VentanaPrueba.h"

#include "platform/ui/BotonImagen.h"
#include "shell/EnlaceParedes.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>

namespace {

class DialogosParedEnVentana : public Ventana {
protected:
    // Records the dialog shown and presses its button of that name.
    void Responder(const QString& boton) {
        servicios.dialogos.push_back([this, boton](QDialog& dialogo) {
            mostrados.push_back(dialogo.objectName());
            auto* b = dialogo.findChild<QPushButton*>(boton);
            ASSERT_NE(b, nullptr) << boton.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }
    std::vector<QString> mostrados;
};

} // namespace

// The platform gives press, release, double-click, release: the hover has set
// "Flecha", so with immediate drag on the double-click opens the wall dialog.
TEST_F(DialogosParedEnVentana, DobleClicEnUnAsaAbreElDialogoDeLaPared) {
    d.NoDrag = true;
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    const QPoint centro = Centro(d.ParedPickCentro.Leer(n));
    Responder(QStringLiteral("Botones(0)")); // "Cancelar"
    QTest::mouseMove(hoja, centro);
    ASSERT_EQ(d.ModoActual, Modo::Flecha);
    QTest::mouseDClick(hoja, Qt::LeftButton, {}, centro);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0], QStringLiteral("ParedProp"));
    // "Cancelar" on an existing wall keeps it.
    EXPECT_TRUE(d.Pared.Existe(n));
}

TEST_F(DialogosParedEnVentana, ParalelaYUnClicEnLaParedAbrenParalelas) {
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    auto* paralela = w.findChild<BotonImagen*>(QStringLiteral("BttOperacion0"));
    ASSERT_NE(paralela, nullptr);
    QTest::mouseClick(paralela, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(d.ModoActual, Modo::Seleccion);

    Responder(QStringLiteral("Command1")); // "Aplicar" at the offered 1,00 m
    const QPoint centro = Centro(d.ParedPick.Leer(n));
    QTest::mouseMove(hoja, centro);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, centro);
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0], QStringLiteral("Paralelas"));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    // The copy: the next slot, below the partition by its thickness plus 1 m.
    ASSERT_TRUE(d.Pared.Existe(n + 1));
    EXPECT_EQ(d.NumPared, n + 2);
    EXPECT_EQ(d.Pared.Leer(n + 1).InicialX, 1500);
    EXPECT_EQ(d.Pared.Leer(n + 1).InicialY, 1500 + (100 + 1000) * 0.5f);
    EXPECT_EQ(d.ParedPick.Leer(n + 1).BackColor, kRojo);
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kBlanco);
}

// With immediate drag off the press hands the handle to the platform's drag,
// which takes the release for itself: the sheet must not stay captured by the
// handle, or every later move and press would go to that wall.
TEST_F(DialogosParedEnVentana, TrasArrastrarUnAsaLaHojaNoQuedaCapturada) {
    d.NoDrag = false;
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    const QPoint centro = Centro(d.ParedPick.Leer(n));
    QTest::mouseMove(hoja, centro);
    QTest::mousePress(hoja, Qt::LeftButton, {}, centro);
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kRojo);
    // No release reaches the sheet: the drag ended it. The pointer goes on,
    // buttonless, over the empty sheet.
    const QPoint vacio(400, 300);
    QMouseEvent mover(QEvent::MouseMove, vacio, hoja->mapToGlobal(vacio), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(hoja, &mover);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, vacio);
    EXPECT_EQ(d.ElementoActivo, Activo::Hoja());
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kBlanco);
}

// Counts the children that an object gains: a wall handle's platform drag is
// born as a child of the window's wall link.
class ContarHijos : public QObject {
public:
    int hijos = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        hijos += e->type() == QEvent::ChildAdded;
        return false;
    }
};

// A click on a wall finishes the pending operation whether immediate drag is on
// or off: a press released without moving the drag distance is a click, and
// starts no platform drag (on a desktop, the drag would take the release).
TEST_F(DialogosParedEnVentana, UnClicTerminaLaOperacionConArrastreONo) {
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    auto* paralela = w.findChild<BotonImagen*>(QStringLiteral("BttOperacion0"));
    ASSERT_NE(paralela, nullptr);
    auto* enlace = w.findChild<EnlaceParedes*>();
    ASSERT_NE(enlace, nullptr);
    ContarHijos arrastres;
    enlace->installEventFilter(&arrastres);
    for (bool NoDrag : {true, false}) {
        d.NoDrag = NoDrag;
        mostrados.clear();
        QTest::mouseClick(paralela, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(d.ModoActual, Modo::Seleccion);
        Responder(QStringLiteral("Command2")); // "Cancelar"
        const QPoint centro = Centro(d.ParedPickBIS.Leer(n));
        Apuntar(hoja, centro);
        QTest::mousePress(hoja, Qt::LeftButton, {}, centro);
        QTest::mouseMove(hoja, centro + QPoint(1, 0)); // a tremor, not a drag
        QTest::mouseRelease(hoja, Qt::LeftButton, {}, centro + QPoint(1, 0));
        EXPECT_EQ(arrastres.hijos, 0) << NoDrag;
        ASSERT_EQ(mostrados.size(), 1u) << NoDrag;
        EXPECT_EQ(mostrados[0], QStringLiteral("Paralelas"));
        EXPECT_EQ(d.ModoActual, Modo::Aspa);
        EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500) << NoDrag; // nothing moved
    }

    // With no operation pending, the click ends as a drag ends: snapped to the grid.
    d.Iman = true; // grid of 100 mm: 50 twips at zoom 0.5
    d.Pared(n).InicialX = 1512;
    PintarPared(d, n, false);
    w.AplicarVista();
    const QPoint inicio = Centro(d.ParedPick.Leer(n));
    Apuntar(hoja, inicio);
    ASSERT_EQ(d.ModoActual, Modo::Flecha);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, inicio);
    EXPECT_EQ(arrastres.hijos, 0);
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500);
}

// With immediate drag off a drag past the drag distance still hands the start
// handle to the platform, with no step of immediate drag before it, and its drop
// on the sheet moves the wall. (The test platform has no drag-and-drop of its
// own: the drag is recorded, and its drop sent as the platform sends it.)
TEST_F(DialogosParedEnVentana, SinArrastreInmediatoUnArrastreTerminaEnLaSuelta) {
    d.NoDrag = false;
    const int16_t n = NuevaPared();
    auto* enlace = w.findChild<EnlaceParedes*>();
    ASSERT_NE(enlace, nullptr);
    std::vector<int16_t> arrastres;
    enlace->ArrastrarAsa = [&](int16_t pared) { arrastres.push_back(pared); };
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPickCentro.Leer(n));
    Apuntar(hoja, desde);
    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    QTest::mouseMove(hoja, desde + QPoint(2, 1));
    EXPECT_TRUE(arrastres.empty());
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500); // no immediate drag step either
    QTest::mouseMove(hoja, desde + QPoint(QApplication::startDragDistance() + 2, 0));
    EXPECT_EQ(arrastres, std::vector<int16_t>{n}); // the start handle's, from the centre
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500);
    // The platform's drag took the release; the drop on the bare sheet, 40 × 20
    // pixels on, brings the pressed handle's grab point there.
    ArrastrePared fuente(n, nullptr);
    emit hoja->DragDrop(&fuente, float(d.AgarreX + d.ParedPickCentro.Leer(n).Left + 600),
                        float(d.AgarreY + d.ParedPickCentro.Leer(n).Top + 300));
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500 + 600);
    EXPECT_EQ(d.Pared.Leer(n).InicialY, 1500 + 300);
    // The platform's drag ended with the button up: later tests must not start
    // with QTest still holding it down.
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde);
}
