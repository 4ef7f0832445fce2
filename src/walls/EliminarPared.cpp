#include "walls/EliminarPared.h"

#include "openings/EliminarHueco.h"
#include "platform/Paso.h"
#include "walls/KernelPared.h"

#include <set>
#include <vector>

void EliminarHuecosPared(Dibujo& d, int16_t n) {
    const std::set<int16_t>& v = d.VentanasPorPared.De(n);
    const std::set<int16_t>& p = d.PuertasPorPared.De(n);
    const std::vector<int16_t> ventanas(v.begin(), v.end());
    const std::vector<int16_t> puertas(p.begin(), p.end());
    // In slot order, a window before the door of the same slot.
    auto i = ventanas.begin();
    auto j = puertas.begin();
    while (i != ventanas.end() || j != puertas.end()) {
        if (j == puertas.end() || (i != ventanas.end() && *i <= *j))
            EliminarVentana(d, *i++);
        else
            EliminarPuerta(d, *j++);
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
