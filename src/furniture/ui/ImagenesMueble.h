// The pictures of the dialogs' latching buttons: the symbol as its drawer draws it
// on the sheet, so that a button shows what the sheet will.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

// The ink of a symbol's picture on a button's face: the black the export draws
// in, unless the face would hide it.
QColor TintaSobreCara(const QColor& cara);

// How the symbol of m fits a box of tamano pixels: the zoom at which it fills
// the box, and its corner, whole pixels from the box's, that centres it; none
// when the drawer draws nothing there.
struct AjusteSimbolo {
    double Zoom;
    QPoint Esquina;
};
std::optional<AjusteSimbolo> AjustarSimbolo(ElementoMueble m, QSize tamano);

// The symbol of m fitted to a box of tamano pixels, drawn at the pixel ratio
// escala in the ink tinta on a transparent ground: its lines are one device
// pixel wide, as on the sheet, at any ratio.
QImage ImagenSimboloEnCaja(ElementoMueble m, QSize tamano, qreal escala, const QColor& tinta);
