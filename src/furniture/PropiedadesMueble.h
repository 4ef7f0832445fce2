// The furniture dialogs' logic, free of widgets: codes matched to buttons, size
// boxes shown and written, counts and lengths matched to options, and the copy
// into the kind's template ("Guardar como modelo").
#pragma once

#include "drawing/Dibujo.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The button of codigo; -1 when none, as for a text the program does not know.
int BotonDeCodigo(const std::vector<OrientacionMueble>& codigos,
                  const Codigo<OrientacionMueble>& codigo);

// The text a size box shows for a length in millimetres: metres in the dialogs'
// number format.
QString TextoMedida(const Dibujo& d, double milimetros);
// A size box's length in millimetres: its text read the Spanish way (decimal
// comma, points grouping thousands) whatever the machine's locale, × 1000.
// Nothing for an empty text, one that is not a number, zero or negative.
std::optional<double> LeerMedida(const QString& texto);

// Whether the drawer draws m at the largest zoom the program uses, its symbol
// within the largest sheet, with every code and count its dialog's buttons and
// options can give it.
bool CabeEnLosDibujos(const Dibujo& d, const ElementoMueble& m);

// A size box and the member it writes.
struct CajaMedida {
    double ElementoMueble::*Miembro;
    QString Texto;
};
// Writes every box into element n of kind tipo, or none of them: returns the
// position of the first box that is not a usable length, that the box would show
// as 0,00, or that makes the symbol too large for the drawers, or -1 once all
// were written. An empty box writes nothing and keeps its member's length. An
// empty slot is an error (ErrElementoNoExiste).
int EscribirMedidas(Dibujo& d, TipoMueble tipo, int16_t n, const std::vector<CajaMedida>& cajas);

// "Guardar como modelo": the members that the kind's dialog edits, copied from
// element n into slot 0, each as the element holds it now.
void CopiarModelo(Dibujo& d, TipoMueble tipo, int16_t n);

// The option of a seat or bowl count: the count rounded to the nearest whole
// number (halves to even) when that lies from minimo to maximo; -1 otherwise, as
// a drawing file can hold any number.
int OpcionDeCuenta(double cuenta, int minimo, int maximo);

// The bathtub's lengths: option k stands for 1000 + 200·k millimetres; a length
// that equals none of them exactly has no option (-1).
constexpr int kOpcionesLongitud = 6;
double LongitudDeOpcion(int k);
int OpcionDeLongitud(double longitud);
