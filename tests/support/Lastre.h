// Memory taken and never touched, so that a call made in another process under
// its bound on memory (EnOtroProceso) finds only so much left for itself.
#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

// Held here, so that the compiler keeps the memory taken.
inline void* volatile lastreTomado = nullptr;

// Takes all the memory the process may have but `holgura` bytes. Nothing where
// the memory is not bounded.
inline void DejarSoloLibre(qint64 holgura) {
    rlimit limite{};
    if (getrlimit(RLIMIT_DATA, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return;
    std::ifstream estado("/proc/self/status");
    std::string nombre;
    qint64 kib = 0;
    while (estado >> nombre && nombre != "VmData:")
        ;
    estado >> kib;
    const qint64 libre = qint64(limite.rlim_cur) - (kib << 10) - holgura;
    if (libre > 0)
        lastreTomado = std::malloc(size_t(libre));
}
