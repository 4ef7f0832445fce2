// A call that might never return, made in a child process so that it cannot take
// the suite down: the number the call returned (0 to 254), or nothing when the
// child did not end by itself within the seconds given.
#pragma once

#include <functional>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

inline std::optional<int> EnOtroProceso(const std::function<int()>& llamada,
                                        unsigned segundos = 10) {
    constexpr int kSinFin = 255;
    const pid_t hijo = fork();
    if (hijo == 0) {
        alarm(segundos);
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
