// Writing a drawing file: the header and every loaded element slot, built in
// memory with CRLF line ends and put in place at once, in the encoding the
// drawing was opened in (a new one's is Windows-1252).
#pragma once

#include "drawing/Dibujo.h"

#include <QByteArray>
#include <QString>

// The file's bytes.
QByteArray BytesDibujo(const Dibujo& d);
// Replaces the file atomically; false when it could not be written, and then the
// file that was there before is untouched.
bool EscribirDibujo(const Dibujo& d, const QString& ruta);
