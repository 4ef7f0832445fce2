// The palette buttons' pictures: the furniture symbols through their own drawer,
// and drawings in code for the tabs, the divisions and the wall operations. Each
// is drawn to stand out on the face of the button it is made for.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QColor>
#include <QIcon>
#include <QString>

// The kind's symbol, as its template draws it, fitted into the picture, for a
// button whose face is cara.
QIcon ImagenMueble(const ElementoMueble& plantilla, const QColor& cara);

// The picture of the tab, division or operation button with this caption, for
// a button whose face is cara.
QIcon ImagenPaleta(const QString& caption, const QColor& cara);
