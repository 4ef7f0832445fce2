// The one way a user's file is written: whole, atomically, and done only when its
// bytes and its name are known to be on the disk; a save that fails before it
// takes the old file's place leaves that file as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `ruta`, or the one the links there lead to, with `bytes`;
// the new file keeps the old one's owner, group, permission bits and extended
// attributes as far as the system allows. False when it could not be written (no
// such folder, a full disk, a file this user may not write, a file marked
// read-only, a folder, pipe, socket or device at the path or behind a link there,
// links that lead to each other, ...), and then the old file or node, if any, is
// what it was and no temporary file is left. The one exception: when the disk
// fails as the folder is synced after the rename, the new file is in place but
// not known to be on the disk, and that is a failure too. A save killed while it
// writes or syncs the bytes leaves nothing beside the file where the file system
// can make a file without a name (on Linux most can); elsewhere it may leave its
// temporary file.
bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes);

#if defined(Q_OS_UNIX)
#include <functional>

#include <sys/types.h>

// The system calls by which a save puts its bytes on the disk, each answering as
// its namesake does: the program makes the system's own, a test may watch their
// order or have one of them fail.
struct LlamadasEscritura {
    std::function<int(int carpeta, const char* nombre, int opciones, mode_t modo)> abrir; // openat
    std::function<ssize_t(int fd, const char* bytes, size_t cuantos)> escribir;           // write
    std::function<int(int fd)> sincronizar;                                               // fsync
    std::function<int(int fd)> cerrar;                                                    // close
    std::function<int(int carpeta, const char* nombre, int carpetaNueva, const char* nuevo,
                      int opciones)>
        enlazar; // linkat
    std::function<int(int carpeta, const char* nombre, int carpetaNueva, const char* nuevo)>
        renombrar; // renameat
};
LlamadasEscritura LlamadasDelSistema();

bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes,
                       const LlamadasEscritura& llamadas);
#endif
