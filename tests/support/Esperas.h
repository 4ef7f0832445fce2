// Waiting on what the event loop brings about, never on a count of its passes or
// on a sleep: how many passes queued work takes, and when a timer fires, depend on
// how loaded the machine is.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Long enough for a loaded machine, short enough that a wait that never ends
// fails within CTest's time limit.
constexpr int kPlazoEspera = 5000;

// Whether the condition came true before the deadline, the events handled
// meanwhile.
template <class Condicion> bool Llega(Condicion condicion, int plazoMs = kPlazoEspera) {
    return QTest::qWaitFor(condicion, plazoMs);
}

// Which events a wait for quiet counts as work.
using CuentaEvento = std::function<bool(const QEvent&)>;

// Handles events until a pass finds none of those that `cuenta` counts as work:
// the queued work a change set off (catching up, repaints, flushes of the screen)
// is done. A timer that has not fired yet is no queued work. Fails the test if the
// deadline comes first.
inline void Quieto(const CuentaEvento& cuenta, int plazoMs = kPlazoEspera) {
    struct Contador : QObject {
        const CuentaEvento* cuenta = nullptr;
        int eventos = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if ((*cuenta)(*e))
                ++eventos;
            return false;
        }
    } contador;
    contador.cuenta = &cuenta;
    // Installed last, it sees each event before any other filter can eat it.
    qApp->installEventFilter(&contador);
    const QDeadlineTimer plazo(plazoMs);
    bool quieto = false;
    // One pass more once the deadline is gone: on a loaded machine a single pass
    // (a repaint of a long text) may take longer than the deadline.
    bool ultima = false;
    while (!quieto && !ultima) {
        ultima = plazo.hasExpired();
        contador.eventos = 0;
        QCoreApplication::processEvents();
        quieto = contador.eventos == 0;
    }
    qApp->removeEventFilter(&contador);
    if (!quieto)
        ADD_FAILURE() << "the event loop kept busy for " << plazoMs << " ms";
}

// Every event counts.
inline void Quieto(int plazoMs = kPlazoEspera) {
    Quieto([](const QEvent&) { return true; }, plazoMs);
}
