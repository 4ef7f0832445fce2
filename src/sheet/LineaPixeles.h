// A solid line one pixel wide as runs of whole pixels: the pixels that Qt's
// one-pixel pen gives the line drawn whole and on its own, worked out from the
// line alone. Qt steps a line from where the edge of the painter's device cuts it
// and carries an end's pixel over from the line drawn before it in the same call,
// so the pixels it gives a line change with where the window's edge falls on the
// sheet and with which other lines a repaint takes in: a scroll, which keeps the
// pixels painted before beside a strip painted now, would show both.
#pragma once

#include <QPointF>
#include <QRect>
#include <vector>

// Appends to tramos the pixels of the line from a to b (pixels) in the columns
// and rows of zona, as runs one pixel thick along the line's longer axis: one
// pixel in each column whose centre lies after the line's left end and not after
// its right end (rows, from top to bottom, for a steep line).
void TramosDeLinea(QPointF a, QPointF b, const QRect& zona, std::vector<QRect>& tramos);
