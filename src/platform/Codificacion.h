// The encodings of the program's text files: Windows-1252, which the program has
// always written, or UTF-8, as editors save them today, with or without a
// byte-order mark. A file is told to be one or the other here alone, for
// settings files and drawings alike, and is written back in the same.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

enum class Codificacion {
    Ansi, // Windows-1252 (platform/Ansi.h), without a mark; every new file
    Utf8,
    Utf8ConMarca,
};

// Bytes that are UTF-8 and hold a character beyond ASCII are UTF-8, and so is
// anything UTF-8 after a mark; the rest is Windows-1252, mark or not:
// Windows-1252 text from a real file is practically never UTF-8 as well. A mark
// in front of Windows-1252 says no truth, and is not written back. Bytes that
// are UTF-8 but for some lines are UTF-8 too where one line beyond ASCII is:
// another editor wrote the other lines, in Windows-1252.
Codificacion CodificacionDe(QByteArrayView bytes);
// Whether the bytes are text in an encoding the program does not read: UTF-16
// or UTF-32, told by their mark, or without one by a NUL beside the first
// character. Such a file is never written, or its text would be lost.
bool CodificacionAjena(QByteArrayView bytes);
// The text, a leading mark left out whatever the encoding. In UTF-8, a line
// that is not UTF-8 is read in Windows-1252.
QString Decodificar(const QByteArray& bytes, Codificacion c);

// The mark a file in c starts with; empty for none.
QByteArrayView MarcaDe(Codificacion c);
// The text in c, without the mark. A character Windows-1252 lacks becomes '?'.
QByteArray Codificar(QStringView texto, Codificacion c);
// The most bytes one UTF-16 unit of a text takes in c.
qsizetype BytesPorUnidad(Codificacion c);
// The same bytes written at `destino`, which has room for
// BytesPorUnidad(c) * texto.size(); returns their end.
char* EscribirCodificado(char* destino, QStringView texto, Codificacion c);
