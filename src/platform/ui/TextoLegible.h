// Text on a face of a fixed colour: the user's colour scheme gives the text its
// colour, but not the face, so a scheme made for dark faces would write light on
// light.
#pragma once

#include <QColor>

// The colour to write on cara: deseado when it can be read there, else black or
// white, whichever stands out more.
QColor TextoLegible(const QColor& cara, const QColor& deseado);
