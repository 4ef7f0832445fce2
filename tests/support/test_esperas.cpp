// Waiting for quiet counts only the events the caller says are work: a timer
// that fires without end keeps a wait that counts every event busy, and not one
// that counts only paints.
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
    EXPECT_NONFATAL_FAILURE(Quieto(200), "kept busy");
}
