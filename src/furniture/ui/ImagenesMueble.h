// The pictures of the dialogs' latching buttons: the symbol as its drawer draws it
// on the sheet, so that a button shows what the sheet will.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QPixmap>
#include <QSize>

// The symbol of m scaled to fit tamano pixels, centred on a transparent ground;
// a bare transparent picture when the drawer draws nothing.
QPixmap ImagenSimbolo(ElementoMueble m, QSize tamano);
