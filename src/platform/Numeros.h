// The program's number text: Spanish (decimal comma, no grouping) whatever the
// machine's locale, the dialogs' "###,##0.00" format, and tolerant reading.
#pragma once

#include <QString>

// A double as the program writes it: up to 15 significant digits, decimal comma.
QString TextoNumero(double valor);
// A single-precision value: up to 7 significant digits, decimal comma.
QString TextoNumero(float valor);
// Whole numbers need no decimals.
QString TextoNumero(int valor);

// The format "###,##0.00": thousands grouped with a point, two decimals after a comma.
QString FormatearNumero(double valor, const QString& formato);

// Reads a number written with a decimal comma or a decimal point; where both
// appear, the last one is the decimal separator and the other one groups
// thousands. Blanks around the text are ignored. ok is false for anything else.
double LeerNumero(const QString& texto, bool* ok = nullptr);

// Booleans in files: "Verdadero" and "Falso"; true only for exactly "Verdadero".
QString TextoBooleano(bool valor);
bool LeerBooleano(const QString& texto);
