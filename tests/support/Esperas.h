// Waiting on what the event loop brings about, never on a count of its passes or
// on a sleep: how many passes queued work takes, and when a timer fires, depend on
// how loaded the machine is.
#pragma once

#include "PlazoPrueba.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

// A wait given no deadline of its own lasts until the test's (PlazoPrueba.h): no
// shorter one fits every machine. A shorter one is for a wait that is to fail.
constexpr int kPlazoEspera = kPlazoPruebaMs;

// Whether the condition came true before the deadline, the events handled
// meanwhile.
template <class Condicion> bool Llega(Condicion condicion, int plazoMs = kPlazoEspera) {
    return QTest::qWaitFor(condicion, int(PlazoDeEspera(plazoMs).remainingTime()));
}

// Whether the window came to be shown, or to be the active one, before the
// test's deadline.
inline bool VentanaExpuesta(QWidget* ventana) {
    return QTest::qWaitForWindowExposed(ventana, int(PlazoPrueba().remainingTime()));
}
inline bool VentanaActiva(QWidget* ventana) {
    return QTest::qWaitForWindowActive(ventana, int(PlazoPrueba().remainingTime()));
}

// Which events a wait for quiet counts as work.
using CuentaEvento = std::function<bool(const QEvent&)>;

// Handles events until a pass finds none of those that `cuenta` counts as work:
// the queued work a change set off (catching up, repaints, flushes of the screen)
// is done. A timer that has not fired yet is no queued work. However long each
// pass takes, only a loop still busy at the deadline fails the test, its message
// naming the work of the last pass: a timer or a repaint that sets itself off again.
inline void Quieto(const CuentaEvento& cuenta, int plazoMs = kPlazoEspera) {
    struct Contador : QObject {
        const CuentaEvento* cuenta = nullptr;
        int eventos = 0;
        std::map<std::pair<int, std::string>, int> vistos; // type and receiver: how many
        bool eventFilter(QObject* o, QEvent* e) override {
            if ((*cuenta)(*e)) {
                ++eventos;
                ++vistos[{int(e->type()), o->metaObject()->className()}];
            }
            return false;
        }
    } contador;
    contador.cuenta = &cuenta;
    // Installed last, it sees each event before any other filter can eat it.
    qApp->installEventFilter(&contador);
    const QDeadlineTimer plazo = PlazoDeEspera(plazoMs);
    QElapsedTimer reloj;
    reloj.start();
    // At least one pass, the deadline gone or not.
    do {
        contador.eventos = 0;
        contador.vistos.clear();
        QCoreApplication::processEvents();
    } while (contador.eventos > 0 && !plazo.hasExpired());
    qApp->removeEventFilter(&contador);
    if (contador.eventos == 0)
        return;
    std::string ultimos;
    const QMetaEnum tipos = QMetaEnum::fromType<QEvent::Type>();
    for (const auto& [evento, veces] : contador.vistos) {
        const char* tipo = tipos.valueToKey(evento.first);
        ultimos += (ultimos.empty() ? "" : ", ") +
                   (tipo ? std::string(tipo) : std::to_string(evento.first)) + " to " +
                   evento.second + " x" + std::to_string(veces);
    }
    ADD_FAILURE() << "the event loop was still busy at the deadline, after " << reloj.elapsed()
                  << " ms of waiting; its last pass handled: " << ultimos;
}

// Every event counts.
inline void Quieto(int plazoMs = kPlazoEspera) {
    Quieto([](const QEvent&) { return true; }, plazoMs);
}
