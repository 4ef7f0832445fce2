#include "platform/EscrituraSegura.h"

#include <QFileInfo>
#include <QSaveFile>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes) {
    // A file marked read-only stays, whoever runs the program: the rename that
    // replaces it needs only a writable folder.
    const QFileInfo info(ruta);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    // A pipe, a socket or a device, even behind a link, is no file to replace:
    // the rename would put a plain file in its place. Told without opening it,
    // which for a pipe would wait for a reader.
    if (info.exists() && !info.isFile())
        return false;
    QSaveFile archivo(ruta);
    // Unbuffered, so that a full disk shows in write() itself: commit() flushes a
    // buffer of its own, and a flush that fails there still renames the cut file
    // over the old one and reports success.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    bool escrito = archivo.write(bytes) == bytes.size() && archivo.flush();
#if defined(Q_OS_UNIX)
    // Some file systems only report a lack of space when the data reach the disk.
    escrito = escrito && ::fsync(archivo.handle()) == 0;
#endif
    if (!escrito) {
        archivo.cancelWriting();
        return false;
    }
    return archivo.commit();
}
