#include "EnOtroProceso.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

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

std::optional<int> EnOtroProceso::operator()(const QString& argumento, int segundos) const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QLatin1String(kNombre), QString::fromUtf8(nombre_));
    entorno.insert(QLatin1String(kArgumento), argumento);
    QProcess hijo;
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::ForwardedChannels);
    hijo.start(QCoreApplication::applicationFilePath(), {});
    if (!hijo.waitForFinished(segundos * 1000)) {
        hijo.kill();
        hijo.waitForFinished(-1);
        return std::nullopt;
    }
    if (hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() == kSinFin)
        return std::nullopt;
    return hijo.exitCode();
}

void EnOtroProceso::HacerLlamadaPedida() {
    const QByteArray nombre = qgetenv(kNombre);
    if (nombre.isEmpty())
        return;
    const QString argumento = qEnvironmentVariable(kArgumento);
    // What the call starts is no call's child.
    qunsetenv(kNombre);
    qunsetenv(kArgumento);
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
