// Windows-1252, the 8-bit code page of the program's text files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString DesdeAnsi(const QByteArray& bytes);
// The same characters written at `destino`, which has room for bytes.size();
// returns their end.
QChar* EscribirDesdeAnsi(QChar* destino, QByteArrayView bytes);
// A character the code page lacks becomes '?'.
QByteArray HaciaAnsi(const QString& texto);
// The same bytes added at the end of bytes.
void AgregarAnsi(QByteArray& bytes, QStringView texto);
// The same bytes written at `destino`, which has room for texto.size(); returns their end.
char* EscribirAnsi(char* destino, QStringView texto);
// Whether the code page holds c, so that it is written and read back as itself.
bool EnAnsi(QChar c);
