// The application object. Each event procedure of the program has its own
// boundary (LimiteEventos.h); the application keeps a last one around Qt's whole
// dispatch, so that an error some procedure let out still leaves the program
// running, and counts such errors, which are faults to mend.
#pragma once

#include "platform/LimiteEventos.h"

#include <QApplication>

class AplicacionPlanzor : public QApplication {
public:
    AplicacionPlanzor(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;

    // Errors that unwound through Qt's frames up to notify since the start.
    static int ErroresFueraDelLimite();
};
