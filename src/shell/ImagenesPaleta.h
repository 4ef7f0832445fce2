// The palette buttons' pictures: the furniture symbols through their own drawer,
// and drawings in code for the tabs, the divisions and the wall operations.
#pragma once

#include "drawing/ElementoMueble.h"

#include <QIcon>
#include <QString>

// The kind's symbol, as its template draws it, fitted into the picture.
QIcon ImagenMueble(const ElementoMueble& plantilla);

// The picture of the tab, division or operation button with this caption.
QIcon ImagenPaleta(const QString& caption);
