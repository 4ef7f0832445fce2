#include "platform/ui/Aplicacion.h"

#include "platform/ErrorEjecucion.h"
#include "platform/ui/ServiciosQt.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QThreadPool>
#include <QTranslator>

namespace {

int erroresFueraDelLimite = 0;

// Logs an abandoned event; false so that callers can return it.
bool Abandonado(const char* donde, const std::exception& e) {
    if (const auto* error = dynamic_cast<const ErrorEjecucion*>(&e))
        qWarning("%s: error %d (%s)", donde, error->numero(), error->what());
    else
        qWarning("%s: %s", donde, e.what());
    return false;
}

} // namespace

AplicacionPlanzor::AplicacionPlanzor(int& argc, char** argv) : QApplication(argc, argv) {
    // The runtime's own dialogs (file dialogs, standard buttons) speak Spanish
    // like the rest of the program, whatever the machine's language.
    auto* qt = new QTranslator(this);
    if (qt->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
    FijarServiciosPredeterminados(&ServiciosDeQt());
    // Qt's painter hands a fill of many rows (a scroll bar's gradient lines, the
    // grid's tile) to the global thread pool in pieces and waits for them. Waking
    // a thread for each piece cost more than the fills themselves: half of a
    // scroll step. One thread takes the pieces in turn; no pixel changes.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

bool AplicacionPlanzor::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        ++erroresFueraDelLimite;
        return Abandonado("Error fuera del límite de un evento", e);
    }
}

int AplicacionPlanzor::ErroresFueraDelLimite() {
    return erroresFueraDelLimite;
}

bool ProtegerEvento(const std::function<void()>& procedimiento) {
    try {
        procedimiento();
        return true;
    } catch (const std::exception& e) {
        return Abandonado("Evento abandonado", e);
    }
}
