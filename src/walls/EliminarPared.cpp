#include "walls/EliminarPared.h"

#include "openings/EliminarHueco.h"
#include "platform/Paso.h"
#include "walls/KernelPared.h"

#include <algorithm>

void EliminarHuecosPared(Dibujo& d, int16_t n) {
    const int tope = std::max(d.Ventana.UBound(), d.Puerta.UBound());
    for (int i = 0; i <= tope; ++i) {
        // A window before the door of the same slot; an empty slot is passed over.
        if (d.Ventana.Existe(i) && d.Ventana.Leer(i).NumeroPared == n)
            EliminarVentana(d, int16_t(i));
        if (d.Puerta.Existe(i) && d.Puerta.Leer(i).NumeroPared == n)
            EliminarPuerta(d, int16_t(i));
    }
}

void EliminarPared(Dibujo& d, int16_t n) {
    EliminarHuecosPared(d, n);
    Paso([&] { d.Pared.Descargar(n); });
    Paso([&] { d.ParedPick.Descargar(n); });
    Paso([&] { d.ParedPickBIS.Descargar(n); });
    Paso([&] { d.ParedPickCentro.Descargar(n); });
    for (int k = kCara1; k <= kExtremo2; ++k)
        Paso([&] { d.LineaPared.Descargar(n, k); });
}
