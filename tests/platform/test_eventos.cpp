#include "platform/Aplicacion.h"
#include "platform/ErrorEjecucion.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BotonQueFalla : public QPushButton {
public:
    int pulsaciones = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++pulsaciones;
        QPushButton::mousePressEvent(e);
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
};

} // namespace

TEST(LimiteDeEventos, UnErrorEnUnEventoNoTerminaElPrograma) {
    BotonQueFalla boton;
    boton.show();
    QTest::mouseClick(&boton, Qt::LeftButton);
    QTest::mouseClick(&boton, Qt::LeftButton);
    EXPECT_EQ(boton.pulsaciones, 2); // both events reached it, the program goes on
    QApplication::processEvents();
}

TEST(LimiteDeEventos, ProcedimientoDirecto) {
    EXPECT_TRUE(ProtegerEvento([] {}));
    EXPECT_FALSE(ProtegerEvento([] { throw ErrorEjecucion(ErrDivisionPorCero); }));
    EXPECT_FALSE(ProtegerEvento([] { throw std::runtime_error("x"); }));
}
