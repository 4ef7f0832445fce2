// One bitmap export, as the toolbar's "Bitmap" runs it: the drawing drawn again
// into a white picture the size of the sheet, then the crop dialog, modally.
#pragma once

#include "drawing/Dibujo.h"

#include <QImage>

// The export picture for a sheet of W by H twips, white; a null picture when it
// is too large for one, std::bad_alloc when memory runs short for it.
QImage ImagenExportacion(double W, double H);

// Draws every visible element other than the templates and shows the crop
// dialog; returns when it has closed. A sheet too large for one picture is
// refused with an "Aviso" before anything is drawn, and so is one for whose
// picture or dialog memory runs short. Changes nothing in d.
void EnviarA(const Dibujo& d);
