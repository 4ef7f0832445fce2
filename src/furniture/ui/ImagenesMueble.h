// The pictures of the dialogs' latching buttons: the symbol as its drawer draws it
// on the sheet, so that a button shows what the sheet will.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

// The ink of a symbol's picture on a button's face: the black the export draws
// in, unless the face would hide it.
QColor TintaSobreCara(const QColor& cara);

// The symbol of m in the ink tinta, scaled to fit tamano pixels, centred on a
// transparent ground; a bare transparent picture when the drawer draws nothing.
QPixmap ImagenSimbolo(ElementoMueble m, QSize tamano, const QColor& tinta);
