// Reads that fail partway, as on a failing disk: the first bytes of the file
// come, then every read fails. Handed to a read of a file:
//
//     LeerArchivoEntero(ruta, &problema, FallaTras(bytes.size() / 2));
#pragma once

#include "platform/LecturaArchivo.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <unistd.h>

// Gives the first `legibles` bytes (in reads no larger than asked), then fails
// with `error`.
inline FuncionLectura FallaTras(qint64 legibles, int error = EIO) {
    const auto dados = std::make_shared<qint64>(0);
    return [=](int fd, char* destino, qint64 cuantos) -> qint64 {
        if (*dados >= legibles) {
            errno = error;
            return -1;
        }
        const ssize_t n = ::read(fd, destino, size_t(std::min(cuantos, legibles - *dados)));
        if (n > 0)
            *dados += n;
        return n;
    };
}
