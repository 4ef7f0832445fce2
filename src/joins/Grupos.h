// Wall groups and wall length: the two picked walls put into one group, and a
// wall's model length recomputed from the face coordinates stored in it.
#pragma once

#include "drawing/Dibujo.h"

// Gives ParedPrimera and ParedSegunda one group: a new number TotalGrupos + 1 when
// both are ungrouped, the other's number when one is, and on a merge the smaller
// number for every wall of both groups. Overflows, changing nothing, when no new
// number is left.
void AgruparParedes(Dibujo& d);

// Longitud of the wall from its stored faces: face 1 for an axis-parallel wall,
// the mean of both faces otherwise.
void LongitudPared(const Dibujo& d, ElementoPared& QuePared);
