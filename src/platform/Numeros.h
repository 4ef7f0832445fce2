// The program's number text: Spanish (decimal comma, no grouping) whatever the
// machine's locale, the dialogs' "###,##0.00" format, and tolerant reading.
#pragma once

#include <QString>
#include <QStringView>

// A double as the program writes it: up to 15 significant digits, decimal comma;
// every finite value is written so that LeerNumero reads it back.
QString TextoNumero(double valor);
// A single-precision value: up to 7 significant digits, more where fewer would
// not read back the same value.
QString TextoNumero(float valor);
// Whole numbers need no decimals.
QString TextoNumero(int valor);
// The same text written as ASCII at `destino`, which has room for kLargoNumero
// characters; returns its end.
constexpr int kLargoNumero = 32;
char* EscribirNumero(char* destino, double valor);
char* EscribirNumero(char* destino, float valor);
char* EscribirNumero(char* destino, int valor);

// The dialogs' formats "###,##0.00" and "###,##0": thousands grouped with a point,
// as many decimals after a comma as the format has after its point, a half
// rounded away from zero.
QString FormatearNumero(double valor, const QString& formato);

// Reads a number written with a decimal comma or a decimal point; where both
// appear, the last one is the decimal separator and the other one groups
// thousands. Blanks around the text are ignored. ok is false for anything else,
// an infinity or a value beyond the doubles included.
double LeerNumero(QStringView texto, bool* ok = nullptr);
inline double LeerNumero(const QString& texto, bool* ok = nullptr) {
    return LeerNumero(QStringView(texto), ok);
}

// A number as a dialog box holds it, the Spanish way whatever the machine's
// locale: digits, optionally grouped by threes with points, an optional decimal
// comma, a sign and blanks around. False for anything else.
bool LeerNumeroEspanol(const QString& texto, double& valor);

// Booleans in files: "Verdadero" and "Falso"; true only for exactly "Verdadero".
QString TextoBooleano(bool valor);
bool LeerBooleano(QStringView texto);
inline bool LeerBooleano(const QString& texto) {
    return LeerBooleano(QStringView(texto));
}
