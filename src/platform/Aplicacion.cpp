#include "platform/Aplicacion.h"

#include "platform/ErrorEjecucion.h"

#include <QDebug>

AplicacionPlanzor::AplicacionPlanzor(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionPlanzor::notify(QObject* receptor, QEvent* evento) {
    bool hecho = false;
    ProtegerEvento([&] { hecho = QApplication::notify(receptor, evento); });
    return hecho;
}

bool ProtegerEvento(const std::function<void()>& procedimiento) {
    try {
        procedimiento();
        return true;
    } catch (const ErrorEjecucion& e) {
        qWarning("Evento abandonado: error %d (%s)", e.numero(), e.what());
    } catch (const std::exception& e) {
        qWarning("Evento abandonado: %s", e.what());
    }
    return false;
}
