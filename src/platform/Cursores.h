// The sheet's custom pointers: the cross (idle), the hand (a pressed symbol or
// text), the wall (a new wall waiting for its start point) and the selection
// arrow (a pending operation or opening).
#pragma once

#include <QCursor>

enum class Puntero { Cruz, Palma, IcoPared, IcoSeleccion };

QCursor CursorDe(Puntero puntero);
