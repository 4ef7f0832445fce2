// The ten X and T join routines: the walls that run through the junction are
// split into new slots, the stem's end moves onto the through wall's face, and
// the caps at the junction are hidden.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>

enum class RutinaXT {
    UnionXPosPos,
    UnionXPosNeg,
    UnionTPos90Up,
    UnionTPos90Right,
    UnionTPos90Down,
    UnionTPos90Left,
    UnionTPos270Up,
    UnionTPos270Down,
    UnionTPos270Left,
    UnionTPos270Right,
};
const char* NombreRutina(RutinaXT rutina);

// Each joins ParedPrimera and ParedSegunda as its name says. No error handling of
// their own: an error ends the routine at the failing step, keeping what was done.
void UnionXPosPos(Dibujo& d);
void UnionXPosNeg(Dibujo& d);
void UnionTPos90Up(Dibujo& d);
void UnionTPos90Right(Dibujo& d);
void UnionTPos90Down(Dibujo& d);
void UnionTPos90Left(Dibujo& d);
void UnionTPos270Up(Dibujo& d);
void UnionTPos270Down(Dibujo& d);
void UnionTPos270Left(Dibujo& d);
void UnionTPos270Right(Dibujo& d);
void EjecutarRutina(Dibujo& d, RutinaXT rutina);

// Whether the routine would build a sound join, judged before anything changes.
enum class ResultadoComprobacion {
    Correcta,
    Posicion,   // a piece would run against its wall's angle, or two pieces overlap
    SinParedes, // no free wall slot that can carry an outline for a new piece
    SinGrupos,  // both walls ungrouped and no group number left
};
ResultadoComprobacion ComprobarRutina(const Dibujo& d, RutinaXT rutina);
