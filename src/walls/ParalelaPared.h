// The parallel copy of a wall: where the parallel-wall dialog draws its preview
// of the wall's direction and side buttons, and the new wall it loads and draws.
#pragma once

#include "drawing/Dibujo.h"
#include "walls/EntornoParedes.h"

#include <QString>

#include <cstdint>
#include <optional>

// The preview inside the dialog's frame, in twips: the direction line, 1600 long
// and centred on (1100, 1000), and the top-left corners of the 405-twip side
// buttons, Punto1 on the side a − 90 and Punto2 on the side a + 90.
struct VistaParalela {
    float LineaX1 = 0, LineaY1 = 0, LineaX2 = 0, LineaY2 = 0;
    float Punto1Left = 0, Punto1Top = 0, Punto2Left = 0, Punto2Top = 0;
};
VistaParalela VistaParalelas(int16_t Angulo);

// The distance box's metres; nothing when the text is not a number, is
// negative or is beyond the largest sheet (MedidaAdmitida), so that no wall is
// made from it.
std::optional<double> LeerDistancia(const Dibujo& d, const QString& texto);

// Wall NumPared as the copy of wall VarPared would load it, Distancia metres
// clear of it on the side of Punto1 (Lado1) or Punto2. Errors go to the caller.
ElementoPared Paralela(const Dibujo& d, int16_t VarPared, double Distancia, bool Lado1);

// Loads wall NumPared as a copy of wall VarPared, Distancia metres clear of it on
// the side of Punto1 (Lado1) or Punto2, draws it selected and raises NumPared.
// DistParalela keeps the distance. Errors go to the caller.
int16_t AplicarParalela(Dibujo& d, EntornoParedes& e, int16_t VarPared, double Distancia,
                        bool Lado1);
