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

// A file is the encoding most of its runs of bytes beyond ASCII are valid in:
// a run, the bytes between two ASCII characters, is what one editor typed there,
// and is UTF-8 whole or not. As many of each is Windows-1252, the format's own,
// unless a mark says UTF-8: letters of Windows-1252 that happen to be UTF-8 too
// ("CAFÉ®" is C9 AE) leave a file mostly Windows-1252 as it was. Bytes all
// ASCII are Windows-1252, or UTF-8 after a mark. A mark in front of a file mostly
// Windows-1252 says no truth, and is not written back.
Codificacion CodificacionDe(QByteArrayView bytes);
// Whether the bytes are text in an encoding the program does not read: UTF-16
// or UTF-32, told by their mark, or without one by a NUL beside the first
// character. Such a file is never written, or its text would be lost.
bool CodificacionAjena(QByteArrayView bytes);
// The text, a leading mark left out whatever the encoding. In UTF-8, a run that
// is not UTF-8 is read in Windows-1252, so that nothing another editor added is
// lost; in Windows-1252, every byte is read as itself, a line in UTF-8 too.
QString Decodificar(const QByteArray& bytes, Codificacion c);
// How a file in c reads a name that an editor wrote in the other encoding, where
// that differs from the name: in Windows-1252, "Bañera" written in UTF-8 reads
// "BaÃ±era". Null where it reads the same.
QString OtraGrafia(QStringView nombre, Codificacion c);

// The mark a file in c starts with; empty for none.
QByteArrayView MarcaDe(Codificacion c);
// The text in c, without the mark. A character Windows-1252 lacks becomes '?'.
QByteArray Codificar(QStringView texto, Codificacion c);
// The most bytes one UTF-16 unit of a text takes in c.
qsizetype BytesPorUnidad(Codificacion c);
// The same bytes written at `destino`, which has room for
// BytesPorUnidad(c) * texto.size(); returns their end.
char* EscribirCodificado(char* destino, QStringView texto, Codificacion c);
