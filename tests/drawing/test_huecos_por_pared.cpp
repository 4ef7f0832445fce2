// Which openings each wall hosts, checked against a scan of every slot while
// windows are loaded, moved to other walls and unloaded at random.
#include "drawing/Dibujo.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

TEST(HuecosPorPared, ContestaComoUnRecorridoDeTodos) {
    Dibujo d;
    std::mt19937 azar(777);
    const auto entero = [&](int tope) { return int(azar() % uint32_t(tope)); };
    for (int paso = 0; paso < 5000; ++paso) {
        const int n = 1 + entero(80);
        switch (entero(4)) {
        case 0:
            if (!d.Ventana.Existe(n))
                d.Ventana.Cargar(n).NumeroPared = int16_t(entero(6));
            break;
        case 1:
            if (d.Ventana.Existe(n))
                d.Ventana.Descargar(n);
            break;
        default:
            if (d.Ventana.Existe(n))
                d.Ventana(n).NumeroPared = int16_t(entero(6));
        }
        // The template names a wall too, but is never hosted.
        d.Ventana(0).NumeroPared = int16_t(entero(6));
        const int16_t m = int16_t(entero(6));
        std::set<int16_t> esperados;
        d.Ventana.ParaCadaElemento([&](int16_t i, const ElementoVentana& v) {
            if (v.NumeroPared == m)
                esperados.insert(i);
        });
        ASSERT_EQ(d.VentanasPorPared.De(m), esperados) << paso;
    }
}
