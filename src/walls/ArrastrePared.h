// Dragging a wall by its handles and snapping its start point to the grid: the
// twelve offsets of the outline from the start handle, recorded at a press.
#pragma once

#include "drawing/Dibujo.h"
#include "walls/EntornoParedes.h"

#include <cstdint>

// Start handle's Left or Top minus each face end point and the other handles'
// Left or Top, whole twips, for the wall last pressed or aligned.
struct DesfasesPared {
    int32_t DesfaseL1X1 = 0, DesfaseL1Y1 = 0, DesfaseL1X2 = 0, DesfaseL1Y2 = 0;
    int32_t DesfaseL3X1 = 0, DesfaseL3Y1 = 0, DesfaseL3X2 = 0, DesfaseL3Y2 = 0;
    int32_t DesfaseBisX = 0, DesfaseBisY = 0;
    int32_t DesfaseCentroX = 0, DesfaseCentroY = 0;
};

// None of these traps errors: the first failing step ends it and the error goes
// to the calling event procedure.

// The twelve offsets of wall Index from its present segments and handles.
void RegistrarDesfases(const Dibujo& d, DesfasesPared& f, int16_t Index);
// Selects wall Index with red handles in front, records its offsets, starts the
// drag-and-drop of its start handle when immediate drag is off and no operation
// waits for the release, focuses the sheet.
// Button, Shift, X and Y are not used.
void PinchoPared(Dibujo& d, DesfasesPared& f, EntornoParedes& e, int16_t Index, int Button,
                 int Shift, float X, float Y);
// The four segments rebuilt from the start handle's place and the offsets, then
// the record brought in step. It moves no handle.
void MoverPared(Dibujo& d, const DesfasesPared& f, int16_t Index);
// The start of face 1 snapped toward zero onto the grid and the whole wall moved
// with it. A grid step under one twip moves nothing.
void AlinearPared(Dibujo& d, DesfasesPared& f, int16_t Index);
// The end and centre handles placed after the start handle.
void SeguirAsaInicio(Dibujo& d, const DesfasesPared& f, int16_t Index);
