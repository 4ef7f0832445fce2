// The one way a user's file is written: whole, atomically, and only when every
// byte is known to be on the disk; otherwise the file that was there stays as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `ruta` with `bytes`; the new file keeps the old one's
// owner, group, mode and extended attributes as far as the system allows. False
// when it could not be written (no such folder, a full disk, a file marked
// read-only, a folder, pipe, socket or device at the path or behind a link there,
// links that lead to each other, ...), and then the old file or node, if any, is
// what it was and no temporary file is left.
bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes);
