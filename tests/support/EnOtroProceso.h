// A call that might never return or might fill the memory, made in a child
// process so that it cannot take the suite down: the number the call returned
// (0 to 254), or nothing when the child did not end by itself within the seconds
// given or went beyond 512 MiB.
#pragma once

#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define EN_OTRO_PROCESO_CON_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EN_OTRO_PROCESO_CON_ASAN
#endif
#endif

inline std::optional<int> EnOtroProceso(const std::function<int()>& llamada,
                                        unsigned segundos = 10) {
    constexpr int kSinFin = 255;
    const pid_t hijo = fork();
    if (hijo == 0) {
        alarm(segundos);
#if !defined(EN_OTRO_PROCESO_CON_ASAN)
        // The sanitizer reserves far more address space than that.
        const rlimit memoria{512u << 20, 512u << 20};
        setrlimit(RLIMIT_DATA, &memoria);
#endif
        int resultado = kSinFin;
        try {
            resultado = llamada();
        } catch (...) {
        }
        _exit(resultado); // never back into the suite
    }
    int estado = 0;
    if (hijo < 0 || waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) ||
        WEXITSTATUS(estado) == kSinFin)
        return std::nullopt;
    return WEXITSTATUS(estado);
}
