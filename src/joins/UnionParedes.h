// The X and T join classifier: two picked walls refused as parallel, offered a
// corner, or grouped and joined by the X or T routine that their angles and the
// meeting point of their first faces call for.
#pragma once

#include "drawing/Dibujo.h"
#include "joins/RutinasXT.h"
#include "platform/Graficos.h"

#include <cstdint>
#include <optional>

// Joins ParedPrimera and ParedSegunda in X or T. Every refusal is a message box
// and changes nothing; no error leaves it.
void UnionParedes(Dibujo& d);

// Whether the meeting point (x, y) of the two first faces lies outside both walls,
// by X or else by Y, so that a corner is offered instead.
bool EncuentroFueraDeAmbas(const Segmento& caraP, const Segmento& caraS, float x, float y);

// The routine that the dispatch table names for the two walls' angles, their
// first faces and the meeting point (x, y) of those faces; a pair that the table
// lists only the other way round is taken in that order. Nothing for the angle
// pairs that no routine joins.
std::optional<RutinaXT> RutinaParaUnion(int16_t anguloP, int16_t anguloS, const Segmento& caraP,
                                        const Segmento& caraS, float x, float y);
