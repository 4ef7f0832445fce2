#include "EnOtroProceso.h"
#include "PlazoPrueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define EN_OTRO_PROCESO_CON_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EN_OTRO_PROCESO_CON_ASAN
#endif
#endif

namespace {

constexpr int kSinFin = 255;
constexpr char kNombre[] = "PLANZOR_EN_OTRO_PROCESO";
constexpr char kArgumento[] = "PLANZOR_EN_OTRO_PROCESO_ARGUMENTO";
// The child's end of the pipe on which it says it waits for ever.
constexpr char kAviso[] = "PLANZOR_EN_OTRO_PROCESO_AVISO";
// How often the test looks at that pipe while the child runs.
constexpr int kVistazoMs = 20;

// In the child: its end of that pipe, or -1.
int avisoDelHijo = -1;

// Whether the child said on the pipe that it waits for ever.
bool Avisado(int lectura) {
    pollfd p{lectura, POLLIN, 0};
    char byte;
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) && ::read(lectura, &byte, 1) == 1;
}

std::map<std::string, EnOtroProceso::Llamada>& Llamadas() {
    static std::map<std::string, EnOtroProceso::Llamada> llamadas;
    return llamadas;
}

} // namespace

#if defined(EN_OTRO_PROCESO_CON_ASAN)
const bool EnOtroProceso::kMemoriaAcotada = false;
#else
const bool EnOtroProceso::kMemoriaAcotada = true;
#endif

EnOtroProceso::EnOtroProceso(const char* nombre, Llamada llamada) : nombre_(nombre) {
    if (!Llamadas().emplace(nombre, std::move(llamada)).second) {
        std::fprintf(stderr, "two calls in other processes are named %s\n", nombre);
        std::abort();
    }
}

std::optional<int> EnOtroProceso::operator()(const QString& argumento) const {
    int aviso[2];
    if (::pipe2(aviso, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the call " << nombre_ << " in another process";
        return std::nullopt;
    }
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QLatin1String(kNombre), QString::fromUtf8(nombre_));
    entorno.insert(QLatin1String(kArgumento), argumento);
    entorno.insert(QLatin1String(kAviso), QString::number(aviso[1]));
    QProcess hijo;
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::ForwardedChannels);
    // Only this child keeps the end to write to: another started meanwhile does not.
    hijo.setChildProcessModifier([escritura = aviso[1]] { ::fcntl(escritura, F_SETFD, 0); });
    hijo.start(QCoreApplication::applicationFilePath(), {});
    ::close(aviso[1]);
    const QDeadlineTimer plazo = PlazoPrueba();
    QElapsedTimer reloj;
    reloj.start();
    std::optional<int> resultado;
    for (;;) {
        if (hijo.waitForFinished(kVistazoMs)) {
            if (hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() != kSinFin)
                resultado = hijo.exitCode();
            break;
        }
        if (hijo.state() == QProcess::NotRunning) {
            ADD_FAILURE() << "the call " << nombre_ << " could not start in another process: "
                          << hijo.errorString().toStdString();
            break;
        }
        const bool avisado = Avisado(aviso[0]);
        if (avisado || plazo.hasExpired()) {
            hijo.kill();
            hijo.waitForFinished(-1);
            if (!avisado)
                ADD_FAILURE() << "the call " << nombre_
                              << " in another process had not ended at the test's deadline, "
                              << reloj.elapsed() / 1000 << " s after it started; it was ended";
            break;
        }
    }
    ::close(aviso[0]);
    return resultado;
}

void EnOtroProceso::AvisarBloqueo() {
    if (avisoDelHijo < 0)
        return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t escritos = ::write(avisoDelHijo, &byte, 1);
}

void EnOtroProceso::HacerLlamadaPedida() {
    const QByteArray nombre = qgetenv(kNombre);
    if (nombre.isEmpty())
        return;
    const QString argumento = qEnvironmentVariable(kArgumento);
    bool numero = false;
    avisoDelHijo = qEnvironmentVariableIntValue(kAviso, &numero);
    if (!numero)
        avisoDelHijo = -1;
    else
        ::fcntl(avisoDelHijo, F_SETFD, FD_CLOEXEC);
    // What the call starts is no call's child.
    qunsetenv(kNombre);
    qunsetenv(kArgumento);
    qunsetenv(kAviso);
    if (kMemoriaAcotada) {
        const rlimit memoria{512u << 20, 512u << 20};
        setrlimit(RLIMIT_DATA, &memoria);
    }
    int resultado = kSinFin;
    const auto llamada = Llamadas().find(nombre.toStdString());
    if (llamada == Llamadas().end()) {
        std::fprintf(stderr, "no call in another process is named %s\n", nombre.constData());
    } else {
        try {
            resultado = llamada->second(argumento);
        } catch (...) {
        }
    }
    // Straight out: what the test program does at its end (a leak check among it)
    // belongs to the test, not to the call.
    std::fflush(nullptr);
    _exit(resultado);
}
