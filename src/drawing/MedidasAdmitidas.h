// What an element's measures may be for the kernels to draw it soundly: every
// position within the largest sheet, angle sums and door frames within 16 bits.
#pragma once

#include "drawing/Dibujo.h"

// The largest sheet the program draws on: beyond 2^24 twips a single-precision
// position no longer holds every whole twip, and the sheet widget would outgrow
// what the platform can size.
constexpr double kLadoMaximoHoja = 16777216; // twips

// The kernels turn a wall's angle by a right angle either way in 16 bits.
constexpr int kAnguloMaximo = 32767 - 90;

// The largest factor the drawing can be shown at: its zoom levels or the one in force.
double ZoomMayor(const Dibujo& d);

// A length, thickness or distance in millimetres that a dialog may store:
// finite, not negative, and no longer than the largest sheet at the largest zoom.
bool MedidaAdmitida(const Dibujo& d, double milimetros);

// A wall thickness: a measure whose whole millimetres, doubled, still make the
// 16-bit frame width of a door in the wall.
bool GruesoAdmitido(const Dibujo& d, double milimetros);

// A wall angle in whole degrees that every angle sum of the kernels can hold.
bool AnguloAdmitido(int grados);

// Whether everything within alcance twips of (x, y) lies where a position can
// be held: no coordinate beyond the largest sheet's side either way.
bool AlcanceAdmitido(double x, double y, double alcance);
