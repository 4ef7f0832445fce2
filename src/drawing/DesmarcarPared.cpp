#include "drawing/DesmarcarPared.h"

#include "platform/Paso.h"

void DesmarcarPared(Dibujo& d, int16_t n) {
    ArregloGrafico<Asa, 1>* const asas[] = {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro};
    for (auto* a : asas)
        Paso([&] { (*a)(n).BackColor = kBlanco; });
    for (auto* a : asas)
        Paso([&] { (*a)(n).OrdenZ = d.Orden.AlFondo(); });
}
