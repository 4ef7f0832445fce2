// A call in another process: the number it returns comes back whatever locks the
// test's other threads hold; a call that never ends, fills the memory, throws or
// crashes gives nothing, and the test goes on. One that never ends and does not
// say so fails the test at its deadline, by name.
#include "EnOtroProceso.h"
#include "PlazoPrueba.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Held by another thread of the test while a call that needs it is made.
std::mutex cerrojo;

const EnOtroProceso kConCerrojo("ConCerrojo", [](const QString& numero) {
    const std::lock_guard<std::mutex> tomado(cerrojo);
    return numero.toInt();
});
const EnOtroProceso kSinFin("SinFin", [](const QString&) {
    EnOtroProceso::AvisarBloqueo();
    for (;;)
        pause();
    return 0;
});
const EnOtroProceso kSinFinCallado("SinFinCallado", [](const QString&) {
    for (;;)
        pause();
    return 0;
});
const EnOtroProceso kTodaLaMemoria("TodaLaMemoria", [](const QString&) {
    std::vector<char*> trozos;
    for (;;) {
        trozos.push_back(new char[1 << 20]);
        std::memset(trozos.back(), 1, 1 << 20);
    }
    return 0;
});
const EnOtroProceso kLanza("Lanza", [](const QString&) -> int { throw std::runtime_error("no"); });
const EnOtroProceso kRompe("Rompe", [](const QString&) -> int { std::abort(); });

// Another thread of the test holding `cerrojo` for its lifetime.
class OtroHiloConElCerrojo {
public:
    OtroHiloConElCerrojo() {
        hilo_ = std::thread([this] {
            const std::lock_guard<std::mutex> tomado(cerrojo);
            std::unique_lock<std::mutex> l(m_);
            tomado_ = true;
            cv_.notify_all();
            cv_.wait(l, [this] { return soltar_; });
        });
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return tomado_; });
    }
    ~OtroHiloConElCerrojo() {
        {
            const std::lock_guard<std::mutex> l(m_);
            soltar_ = true;
        }
        cv_.notify_all();
        hilo_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool tomado_ = false;
    bool soltar_ = false;
    std::thread hilo_;
};

} // namespace

// A fork would copy the lock as held, by a thread the child does not have.
TEST(EnOtroProceso, UnCerrojoQueOtroHiloTieneNoDetieneAlHijo) {
    const OtroHiloConElCerrojo otro;
    EXPECT_EQ(kConCerrojo(QStringLiteral("7")), 7);
    EXPECT_EQ(kConCerrojo(QStringLiteral("0")), 0);
}

TEST(EnOtroProceso, LoQueNoTerminaPorSiMismoNoDaNada) {
    EXPECT_EQ(kSinFin(QString()), std::nullopt);
    EXPECT_EQ(kLanza(QString()), std::nullopt);
    EXPECT_EQ(kRompe(QString()), std::nullopt);
    if (EnOtroProceso::kMemoriaAcotada) {
        EXPECT_EQ(kTodaLaMemoria(QString()), std::nullopt);
    }
}

// The deadline is brought near: the child never ends, however slow the machine.
TEST(EnOtroProceso, LoQueNoTerminaNiLoAvisaFallaAlPlazoConSuNombre) {
    static std::optional<int> dado = 0;
    AcortarPlazoPrueba(500);
    EXPECT_NONFATAL_FAILURE(dado = kSinFinCallado(QString()),
                            "SinFinCallado in another process had not ended");
    EXPECT_EQ(dado, std::nullopt);
}
