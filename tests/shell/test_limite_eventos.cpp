// Errors escaping the main window's event procedures, reached by real input: each
// is caught at its procedure's boundary, never unwinding through Qt's dispatch,
// and the window goes on answering.
#include "VentanaPrueba.h"

#include "platform/Aplicacion.h"
#include "platform/BotonImagen.h"
#include "platform/ErrorEjecucion.h"

#include <functional>

namespace {

// Services whose message boxes and modal dialogs fail.
class ServiciosQueFallan : public ServiciosPrueba {
public:
    int fallos = 0;
    int MsgBox(const QString&, int, const QString&) override {
        ++fallos;
        throw ErrorEjecucion(ErrDivisionPorCero);
    }
    void MostrarModal(QDialog&) override {
        ++fallos;
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
};

class PlanzorQueFalla : public PlanzorPrueba {
public:
    int fallos = 0;
    void EliminarElemento(bool) override {
        ++fallos;
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
    void EjecutarZOOM() override {
        ++fallos;
        throw ErrorEjecucion(ErrDesbordamiento);
    }
};

class LimiteEnVentana : public ::testing::Test {
protected:
    ServiciosQueFallan servicios;
    PlanzorQueFalla w;
    Dibujo& d = w.dibujo();

    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(LimiteEnVentana, UnErrorEnUnEventoNoCruzaQtYLaVentanaSigue) {
    struct Caso {
        const char* accion;
        std::function<void()> hacer;
    } const casos[] = {
        {"Salir y su pregunta", [&] { QTest::mouseClick(w.BttPrincipal(9), Qt::LeftButton); }},
        {"ZOOM", [&] { QTest::mouseClick(w.BttPrincipal(4), Qt::LeftButton); }},
        {"Supr sobre la hoja", [&] { QTest::keyClick(w.Picture1(), Qt::Key_Delete); }},
        {"Muro y el clic que abre su diálogo",
         [&] {
             auto* muro = w.findChild<BotonImagen*>(QStringLiteral("BttUsuario0"));
             ASSERT_NE(muro, nullptr);
             QTest::mouseClick(muro, Qt::LeftButton, {}, QPoint(10, 10));
             QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(100, 100));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        const int antes = AplicacionPlanzor::ErroresFueraDelLimite();
        const int fallosAntes = servicios.fallos + w.fallos;
        c.hacer();
        QCoreApplication::processEvents();
        EXPECT_EQ(servicios.fallos + w.fallos, fallosAntes + 1); // the failing step was reached
        EXPECT_EQ(AplicacionPlanzor::ErroresFueraDelLimite(), antes);
        // The window still answers.
        w.llamadas.clear();
        QTest::mouseClick(w.BttPrincipal(6), Qt::LeftButton);
        EXPECT_EQ(w.llamadas, std::vector<QString>{QStringLiteral("MostrarOpciones")});
    }
}
