// Errors escaping the main window's event procedures, reached by real input: each
// is caught at its procedure's boundary, never unwinding through Qt's dispatch,
// and the window goes on answering. The beep fails here, in procedures that have
// no error handling of their own: a key filter and a dialog's button.
#include "ControlesDialogo.h"
#include "VentanaPrueba.h"

#include "platform/ErrorEjecucion.h"
#include "platform/ui/Aplicacion.h"
#include "platform/ui/BotonImagen.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

class PitidoQueFalla : public ServiciosPrueba {
public:
    void Pitido() override {
        ServiciosPrueba::Pitido();
        throw ErrorEjecucion(ErrDesbordamiento);
    }
};

class LimiteEnVentana : public VentanaMostrada<PlanzorPrueba, PitidoQueFalla> {
protected:
    void Pulsar(const char* boton) {
        auto* b = w.findChild<BotonImagen*>(QString::fromUtf8(boton));
        ASSERT_NE(b, nullptr) << boton;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    }
};

} // namespace

TEST_F(LimiteEnVentana, UnErrorEnUnEventoNoCruzaQtYLaVentanaSigue) {
    struct Caso {
        const char* accion;
        std::function<void()> hacer;
    } const casos[] = {
        {"una letra en la longitud de un muro nuevo",
         [&] {
             Pulsar("BttUsuario0"); // "Muro"
             servicios.dialogos.push_back([](QDialog& dlg) {
                 QLineEdit* longitud = Control<QLineEdit>(dlg, "txtLongitud");
                 longitud->setFocus();
                 QTest::keyClick(longitud, Qt::Key_X);
                 EXPECT_EQ(longitud->text(), QStringLiteral("4,00")); // the key was not typed
                 QTest::mouseClick(Control<QPushButton>(dlg, "Botones(1)"), Qt::LeftButton);
             });
             QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(100, 100));
             EXPECT_TRUE(d.Pared.Existe(1)); // the dialog went on and applied
         }},
        {"Aplicar sin distancia en Situar Paralela",
         [&] {
             Pulsar("BttOperacion0"); // "Paralela"
             servicios.dialogos.push_back([](QDialog& dlg) {
                 Control<QLineEdit>(dlg, "TxtDistancia")->clear();
                 QTest::mouseClick(Control<QPushButton>(dlg, "Command1"), Qt::LeftButton);
                 EXPECT_TRUE(dlg.isVisible());
                 QTest::mouseClick(Control<QPushButton>(dlg, "Command2"), Qt::LeftButton);
             });
             const Asa& asa = d.ParedPick.Leer(1);
             const QPoint centro(int((asa.Left + asa.Width / 2) / 15),
                                 int((asa.Top + asa.Height / 2) / 15));
             QTest::mouseMove(w.Picture1(), centro);
             QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, centro);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        const int antes = AplicacionPlanzor::ErroresFueraDelLimite();
        const int pitidos = servicios.pitidos;
        c.hacer();
        Quieto();
        EXPECT_EQ(servicios.pitidos, pitidos + 1); // the failing step was reached
        EXPECT_TRUE(servicios.dialogos.empty());
        EXPECT_EQ(AplicacionPlanzor::ErroresFueraDelLimite(), antes);
        // The window still answers.
        w.llamadas.clear();
        QTest::mouseClick(w.BttPrincipal(6), Qt::LeftButton);
        EXPECT_EQ(w.llamadas, std::vector<QString>{QStringLiteral("MostrarOpciones")});
    }
}
