// The sheet's picture in one pass: its image (the grid), the outline segments, the
// pick handles in their stacking order, the selection frame and the pan band;
// and the search for the topmost handle under a point.
#pragma once

#include "drawing/Dibujo.h"
#include "drawing/IndiceAsas.h"
#include "sheet/ColorHoja.h"

#include <QRectF>

#include <cstdint>
#include <optional>

class CuadriculaPintada;
class QPainter;

// Paints what meets Zona (sheet twips) into a painter that has one pixel per 15
// twips, whatever device pixels it lays it on, the sheet's top-left corner at its
// origin, in the colours of the sheet's scheme; the grid from cuadricula's tile
// when one is given, else line by line.
void PintarHoja(QPainter& g, const Dibujo& d, const QRectF& Zona, const ColoresHoja& colores,
                CuadriculaPintada* cuadricula = nullptr);

// The handle under (X, Y) in sheet twips that stands in front of the others, if any.
std::optional<AsaEnPunto> AsaEn(const Dibujo& d, float X, float Y);

// The handle, or nothing when it is not loaded.
const Asa* BuscarAsa(const Dibujo& d, AsaEnPunto asa);

// Whether the edge of Zona (sheet twips) cuts a dotted or dashed line shown, or
// the selection frame or the pan band. Qt starts the dots afresh where the edge
// of the painter's device cuts such a line, so a line cut there has its dots
// elsewhere once the sheet has moved; a line wholly inside or wholly away from
// it is painted alike wherever the sheet lies.
bool DiscontinuasCortadas(const Dibujo& d, const QRectF& Zona);
