#include "platform/ui/FiltrosTecla.h"

#include "Esperas.h"
#include "ServiciosPrueba.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

TEST(FiltrosTecla, CodigoAlCodigo) {
    struct Caso {
        int16_t tecla, entero, decimal;
    };
    // clang-format off
    const Caso casos[] = {
        {8, 8, 8}, // Backspace
        {'0', '0', '0'}, {'5', '5', '5'}, {'9', '9', '9'},
        {'.', 0, ','}, // a point becomes a comma
        {',', 0, ','},
        {'/', 0, 0}, {':', 0, 0}, // either side of the digits
        {'-', 0, 0}, {' ', 0, 0}, {'a', 0, 0}, {'E', 0, 0}, {241, 0, 0}, // 241 "ñ"
        {0, 0, 0}, {13, 0, 0}, {22, 0, 0}, {127, 0, 0}, // control codes, 22 Ctrl+V
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        EXPECT_EQ(FiltrarTeclaEntero(c.tecla), c.entero);
        EXPECT_EQ(FiltrarTeclaDecimal(c.tecla), c.decimal);
    }
}

namespace {

struct CajaFiltrada {
    explicit CajaFiltrada(ClaseFiltro clase) {
        new FiltroTecla(clase, &caja);
        caja.show();
    }
    ServiciosPrueba servicios;
    QLineEdit caja;
};

} // namespace

TEST(FiltrosTecla, CajaDecimalPoneComaYPitaAlRechazar) {
    CajaFiltrada f(ClaseFiltro::Decimal);
    QTest::keyClicks(&f.caja, "1.5");
    EXPECT_EQ(f.caja.text(), "1,5");
    EXPECT_EQ(f.servicios.pitidos, 0);

    QTest::keyClicks(&f.caja, "-a x");
    EXPECT_EQ(f.caja.text(), "1,5");
    EXPECT_EQ(f.servicios.pitidos, 4);

    // A second comma is not the filter's business.
    QTest::keyClicks(&f.caja, ",,2");
    EXPECT_EQ(f.caja.text(), "1,5,,2");
    QTest::keyClick(&f.caja, Qt::Key_Backspace);
    EXPECT_EQ(f.caja.text(), "1,5,,");
    EXPECT_EQ(f.servicios.pitidos, 4);
}

TEST(FiltrosTecla, CajaEnteraRechazaPuntoYComa) {
    CajaFiltrada f(ClaseFiltro::Entero);
    QTest::keyClicks(&f.caja, "12.3,4");
    EXPECT_EQ(f.caja.text(), "1234");
    EXPECT_EQ(f.servicios.pitidos, 2);
}

TEST(FiltrosTecla, TeclasSinCaracterPasanYLasDeControlSeTragan) {
    CajaFiltrada f(ClaseFiltro::Decimal);
    QTest::keyClicks(&f.caja, "123");
    QTest::keyClick(&f.caja, Qt::Key_Left);
    QTest::keyClick(&f.caja, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, &f.caja, Qt::Key_Delete, QStringLiteral("\x7f"),
                        Qt::NoModifier);
    EXPECT_EQ(f.caja.text(), "23");
    EXPECT_EQ(f.servicios.pitidos, 0);

    // Ctrl+A would select all and Ctrl+V would paste: both carry a control code.
    QTest::sendKeyEvent(QTest::Click, &f.caja, Qt::Key_A, QStringLiteral("\x01"),
                        Qt::ControlModifier);
    QTest::keyClicks(&f.caja, "9");
    EXPECT_EQ(f.caja.text(), "923");
    EXPECT_EQ(f.servicios.pitidos, 1);
}

TEST(FiltrosTecla, IntroEnUnaCajaSeTragaConPitido) {
    // The dialogs have no default button: Enter reaches the box and is refused,
    // so it neither applies nor closes a dialog.
    CajaFiltrada f(ClaseFiltro::Entero);
    QTest::keyClicks(&f.caja, "12");
    QTest::keyClick(&f.caja, Qt::Key_Return);
    QTest::keyClick(&f.caja, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.caja.text(), "12");
    EXPECT_EQ(f.servicios.pitidos, 2);
}

// Text that comes otherwise than as key presses goes through the filter as if
// typed, or not at all: an input method's text, a paste by the context menu, by
// Shift+Insert or by the middle button, a drop.
TEST(FiltrosTecla, NingunaOtraEntradaSaltaElFiltro) {
    CajaFiltrada f(ClaseFiltro::Decimal);
    f.caja.show();
    ASSERT_TRUE(VentanaExpuesta(&f.caja));

    QInputMethodEvent compuesto;
    compuesto.setCommitString(QStringLiteral("á-x1.5"));
    QCoreApplication::sendEvent(&f.caja, &compuesto);
    EXPECT_EQ(f.caja.text(), "1,5");
    EXPECT_EQ(f.servicios.pitidos, 3);

    QGuiApplication::clipboard()->setText(QStringLiteral("2.5x"));
    QTest::keyClick(&f.caja, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.caja.text(), "1,52,5");
    EXPECT_EQ(f.servicios.pitidos, 4);

    f.caja.clear();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(3, 3),
                           f.caja.mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(&f.caja, &menu);
    QMenu* abierto = nullptr;
    ASSERT_TRUE(Llega([&] {
        abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return abierto != nullptr;
    }));
    QAction* pegar = nullptr;
    for (QAction* a : abierto->actions())
        if (a->text().contains(QStringLiteral("Paste")) ||
            a->text().contains(QStringLiteral("Pegar")))
            pegar = a;
    ASSERT_NE(pegar, nullptr);
    pegar->trigger();
    abierto->close();
    EXPECT_EQ(f.caja.text(), "2,5");
    EXPECT_EQ(f.servicios.pitidos, 5);

    QMimeData datos;
    datos.setText(QStringLiteral("á-x"));
    QDragEnterEvent entra(QPoint(3, 3), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.caja, &entra);
    QDropEvent suelta(QPointF(3, 3), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.caja, &suelta);
    EXPECT_FALSE(suelta.isAccepted());
    EXPECT_EQ(f.caja.text(), "2,5");

    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(QStringLiteral("-7"), QClipboard::Selection);
        QTest::mouseClick(&f.caja, Qt::MiddleButton, {}, QPoint(3, 3));
        EXPECT_EQ(f.caja.text(), "2,57");
    }
}
