// The boundary of the event procedures: an error that escapes a procedure is
// caught before Qt's frames, the event is abandoned and the program goes on.
#include "platform/ErrorEjecucion.h"
#include "platform/Servicios.h"
#include "platform/ui/Aplicacion.h"
#include "platform/ui/FiltrosTecla.h"

#include "ServiciosPrueba.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A receiver whose event procedures fail.
class Receptor : public QObject {
public:
    std::vector<int> llamadas;
    void Procedimiento(int valor) {
        llamadas.push_back(valor);
        throw ErrorEjecucion(ErrDivisionPorCero);
    }
    void Tic() { Procedimiento(-1); }
};

// Services whose beep fails, as any service a procedure calls may.
class PitidoQueFalla : public ServiciosPrueba {
public:
    void Pitido() override {
        ServiciosPrueba::Pitido();
        throw ErrorEjecucion(ErrDesbordamiento);
    }
};

} // namespace

TEST(LimiteDeEventos, ProcedimientoDirecto) {
    EXPECT_TRUE(ProtegerEvento([] {}));
    EXPECT_FALSE(ProtegerEvento([] { throw ErrorEjecucion(ErrDivisionPorCero); }));
    EXPECT_FALSE(ProtegerEvento([] { throw std::runtime_error("x"); }));
}

TEST(LimiteDeEventos, UnProcedimientoConectadoFallaSinCruzarQt) {
    const int antes = AplicacionPlanzor::ErroresFueraDelLimite();
    QPushButton boton;
    Receptor receptor;
    int lambdas = 0;
    ConectarEvento(&boton, &QPushButton::clicked, &receptor, [&] {
        ++lambdas;
        throw ErrorEjecucion(ErrElementoNoExiste);
    });
    ConectarEvento(&boton, &QPushButton::clicked, &receptor,
                   [&](bool) { receptor.Procedimiento(7); });
    QObject emisor;
    ConectarEvento(&emisor, &QObject::objectNameChanged, &receptor,
                   [&](const QString& nombre) { receptor.Procedimiento(nombre.size()); });
    boton.show();
    QTest::mouseClick(&boton, Qt::LeftButton);
    QTest::mouseClick(&boton, Qt::LeftButton);
    emisor.setObjectName(QStringLiteral("abc"));
    // Every procedure ran each time although each one failed, and none of the
    // errors unwound through Qt's dispatch.
    EXPECT_EQ(lambdas, 2);
    EXPECT_EQ(receptor.llamadas, (std::vector<int>{7, 7, 3}));
    EXPECT_EQ(AplicacionPlanzor::ErroresFueraDelLimite(), antes);
}

TEST(LimiteDeEventos, UnMiembroConectadoRecibeSusArgumentos) {
    const int antes = AplicacionPlanzor::ErroresFueraDelLimite();
    QSpinBox caja;
    QPushButton boton;
    Receptor receptor;
    ConectarEvento(&caja, &QSpinBox::valueChanged, &receptor, &Receptor::Procedimiento);
    ConectarEvento(&boton, &QPushButton::clicked, &receptor, &Receptor::Tic);
    caja.show();
    caja.setFocus();
    QTest::keyClick(&caja, Qt::Key_Up);
    QTest::keyClick(&caja, Qt::Key_Up);
    boton.show();
    QTest::mouseClick(&boton, Qt::LeftButton);
    EXPECT_EQ(receptor.llamadas, (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(AplicacionPlanzor::ErroresFueraDelLimite(), antes);
}

TEST(LimiteDeEventos, UnFiltroDeTeclasQueFallaNoCruzaQt) {
    const int antes = AplicacionPlanzor::ErroresFueraDelLimite();
    PitidoQueFalla servicios;
    QLineEdit caja;
    new FiltroTecla(ClaseFiltro::Decimal, &caja);
    caja.show();
    QTest::keyClicks(&caja, QStringLiteral("1a2"));
    EXPECT_EQ(servicios.pitidos, 1);
    EXPECT_EQ(caja.text(), QStringLiteral("12")); // a key whose filtering failed is not typed
    EXPECT_EQ(AplicacionPlanzor::ErroresFueraDelLimite(), antes);
}
