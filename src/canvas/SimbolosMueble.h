// The eighteen furniture and fixture symbol drawers: the program's one definition
// of each symbol, drawn from the element's members at its own zoom onto a canvas.
#pragma once

#include "canvas/Lienzo.h"
#include "drawing/ElementoMueble.h"

// Each drawer reads its members in its own order and draws; a failed conversion or
// an overflow throws ErrorEjecucion there, and what was drawn stays drawn. A code
// the drawer does not know draws nothing.
void ExportarMesa(Lienzo& lienzo, const ElementoMueble& m);
void ExportarSilla(Lienzo& lienzo, const ElementoMueble& m);
void ExportarCama90(Lienzo& lienzo, const ElementoMueble& m);
void ExportarCama130(Lienzo& lienzo, const ElementoMueble& m);
void ExportarArmario(Lienzo& lienzo, const ElementoMueble& m);
void ExportarAsiento(Lienzo& lienzo, const ElementoMueble& m);
void ExportarInodoro(Lienzo& lienzo, const ElementoMueble& m);
void ExportarLavabo(Lienzo& lienzo, const ElementoMueble& m);
void ExportarBidet(Lienzo& lienzo, const ElementoMueble& m);
void ExportarBanera(Lienzo& lienzo, const ElementoMueble& m);
void ExportarDucha(Lienzo& lienzo, const ElementoMueble& m);
void ExportarUrinario(Lienzo& lienzo, const ElementoMueble& m);
void ExportarCocina(Lienzo& lienzo, const ElementoMueble& m);
void ExportarNevera(Lienzo& lienzo, const ElementoMueble& m);
void ExportarFregadero(Lienzo& lienzo, const ElementoMueble& m);
void ExportarLavadora(Lienzo& lienzo, const ElementoMueble& m);
void ExportarLavadero(Lienzo& lienzo, const ElementoMueble& m);
void ExportarVertedero(Lienzo& lienzo, const ElementoMueble& m);

// The drawer of tipo, never throwing: false when the drawer stopped on an error,
// with what it drew before staying on the canvas.
bool ExportarMueble(Lienzo& lienzo, TipoMueble tipo, const ElementoMueble& m);
// The same by the element's own kind.
inline bool ExportarMueble(Lienzo& lienzo, const ElementoMueble& m) {
    return ExportarMueble(lienzo, m.Tipo, m);
}
