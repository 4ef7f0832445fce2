// The wall drawing kernel: a wall record turned into its four outline segments
// and three pick handles on the sheet, and the two kept in step.
#pragma once

#include "drawing/DesmarcarPared.h"
#include "drawing/Dibujo.h"

#include <cstdint>

// Segment positions of a wall in LineaPared(n, k).
enum SegmentoPared : int { kCara1 = 1, kExtremo1 = 2, kCara3 = 3, kExtremo2 = 4 };

// Builds the outline and handles of the loaded wall n and selects it; red
// handles when Seleccionar. A failing step is skipped.
void PintarPared(Dibujo& d, int16_t n, bool Seleccionar);
// Whether the kernel draws wall p soundly at the zoom in force: its angle sums
// within 16 bits and its outline and handles within the largest sheet.
bool ParedAdmitida(const Dibujo& d, const ElementoPared& p);
// PintarPared when slot n holds a wall; nothing otherwise.
void RepintarPared(Dibujo& d, int16_t n, bool Seleccionar);
// Copies the face end points into the record. Throws at the first failing step.
void GuardarCoordenadasPared(Dibujo& d, int16_t n);
// Caps and handles rebuilt from faces set by someone else. Throws at the first
// failing step; loads nothing.
void RehacerExtremosPared(Dibujo& d, int16_t n);
// The start of face 1 copied into InicialX, InicialY. Throws when it fails.
void ActualizarPuntoInicialPared(Dibujo& d, int16_t QuePared);
// Hover highlight of the three handles unless the wall is selected (red).
// Throws at the first failing step.
void MostrarNodos(Dibujo& d, int16_t Index);
