// Waiting for quiet counts only the events the caller says are work: a timer
// that fires without end keeps a wait that counts every event busy, and not one
// that counts only paints. Every wait of a test ends at the test's deadline, the
// later ones at once, so that a test whose wait never ends still ends itself.
#include "Esperas.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct Pintado : QWidget {
    int pintadas = 0;
    void paintEvent(QPaintEvent*) override { ++pintadas; }
};

bool EsPintado(const QEvent& e) {
    return e.type() == QEvent::Paint || e.type() == QEvent::UpdateRequest;
}

} // namespace

TEST(Quieto, SoloCuentanLosEventosQueSeDicen) {
    Pintado w;
    w.show();
    Quieto(EsPintado);
    QTimer sinFin;
    sinFin.start(0);
    const int antes = w.pintadas;
    w.update();
    Quieto(EsPintado);
    EXPECT_EQ(w.pintadas, antes + 1);
    EXPECT_NONFATAL_FAILURE(Quieto(200), "still busy");
}

// Work that goes on for longer than a short deadline would allow, each step slow
// as on a loaded machine, is no failure: only work still coming at the test's
// deadline is.
TEST(Quieto, UnTrabajoLargoNoEsUnFallo) {
    int veces = 0;
    QTimer lento;
    lento.setSingleShot(true);
    QObject::connect(&lento, &QTimer::timeout, [&] {
        QTest::qSleep(1000);
        if (++veces < 6)
            lento.start(0);
    });
    lento.start(0);
    Quieto();
    EXPECT_EQ(veces, 6);
}

// The message names what kept the loop busy, here a timer that starts itself again.
TEST(Quieto, ElMensajeNombraLoQueNoCesa) {
    QTimer sinFin;
    sinFin.start(0);
    AcortarPlazoPrueba(200);
    EXPECT_NONFATAL_FAILURE(Quieto(), "Timer to QTimer");
}

// Once the test's deadline is gone, every other wait makes one pass and gives up.
TEST(Esperas, TrasElPlazoDeLaPruebaNingunaEsperaEspera) {
    int pasadas = 0;
    QTimer cuenta;
    QObject::connect(&cuenta, &QTimer::timeout, [&] { ++pasadas; });
    cuenta.start(0);
    AcortarPlazoPrueba(200);
    EXPECT_FALSE(Llega([] { return false; }));
    EXPECT_TRUE(PlazoPrueba().hasExpired());
    pasadas = 0;
    EXPECT_FALSE(Llega([] { return false; }));
    EXPECT_NONFATAL_FAILURE(Quieto(), "still busy");
    EXPECT_NONFATAL_FAILURE(Quieto(), "still busy");
    // A wait of even a few milliseconds would be hundreds of passes.
    EXPECT_LT(pasadas, 10);
}
