#include "walls/EliminarPared.h"

#include "walls/KernelPared.h"
#include "walls/Paso.h"

void EliminarPared(Dibujo& d, int16_t n) {
    Paso([&] { d.Pared.Descargar(n); });
    Paso([&] { d.ParedPick.Descargar(n); });
    Paso([&] { d.ParedPickBIS.Descargar(n); });
    Paso([&] { d.ParedPickCentro.Descargar(n); });
    for (int k = kCara1; k <= kExtremo2; ++k)
        Paso([&] { d.LineaPared.Descargar(n, k); });
}
