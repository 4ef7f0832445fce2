// The running test's deadline, which every wait of the test shares: a wait that
// never ends fails the test with its own message, and the waits after it fail at
// once, so that the test still ends before CTest stops it with none.
#pragma once

#include <QDeadlineTimer>

#include <algorithm>

// Counted from the test's start. Most tests take a few seconds; the longest, of
// 4000 random events, took 22 s on a busy machine and 52 s with twice as many busy
// loops as cores, and a sanitizer build is two to three times slower again: 160 s
// at worst, and its waits are a part of that. CTest stops a test at 300 s
// (PLANZOR_TEST_TIMEOUT); the minute left is for what a test does after a failed
// wait: ending a child, closing its windows, telling what failed.
constexpr int kPlazoPruebaMs = 240 * 1000;

inline QDeadlineTimer& PlazoPruebaEnCurso() {
    // Until the first test starts, counted from the first wait.
    static QDeadlineTimer plazo(kPlazoPruebaMs);
    return plazo;
}

inline QDeadlineTimer PlazoPrueba() {
    return PlazoPruebaEnCurso();
}

// For main(), as each test starts.
inline void EmpezarPlazoPrueba() {
    PlazoPruebaEnCurso() = QDeadlineTimer(kPlazoPruebaMs);
}

// For the tests of what a wait does when the deadline comes: the running test's
// deadline brought to ms from now.
inline void AcortarPlazoPrueba(int ms) {
    PlazoPruebaEnCurso() = std::min(PlazoPruebaEnCurso(), QDeadlineTimer(ms));
}

// The test's deadline, or plazoMs from now when that comes first.
inline QDeadlineTimer PlazoDeEspera(int plazoMs) {
    return std::min(PlazoPrueba(), QDeadlineTimer(plazoMs));
}
