// The grid of buckets against a plain map of cells to keys, through long runs of
// filing and removal: every question answers as the map does, the table's
// growth and its clearing of emptied buckets included.
#include "drawing/Rejilla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using Modelo = std::map<std::pair<int32_t, int32_t>, std::vector<uint32_t>>;

std::vector<uint32_t> EnModelo(const Modelo& m, const Rejilla::Celdas& c) {
    std::vector<uint32_t> claves;
    for (int32_t x = c.x0; x <= c.x1; ++x)
        for (int32_t y = c.y0; y <= c.y1; ++y)
            if (const auto i = m.find({x, y}); i != m.end())
                claves.insert(claves.end(), i->second.begin(), i->second.end());
    std::sort(claves.begin(), claves.end());
    return claves;
}

std::vector<uint32_t> EnRejilla(const Rejilla& r, const Rejilla::Celdas& c) {
    std::vector<uint32_t> claves;
    r.Juntar(c, claves);
    std::sort(claves.begin(), claves.end());
    return claves;
}

TEST(Rejilla, ContestaComoUnMapaDeCeldas) {
    std::mt19937 azar(1217);
    // Near the origin, where items crowd, and at the far columns the clamp gives.
    const auto columna = [&] {
        const int32_t lejos = 1000000000;
        switch (azar() % 8) {
        case 0:
            return lejos - int32_t(azar() % 3);
        case 1:
            return -lejos + int32_t(azar() % 3);
        default:
            return int32_t(azar() % 80) - 40;
        }
    };
    Rejilla rejilla(128);
    Modelo modelo;
    std::vector<std::pair<Rejilla::Celdas, uint32_t>> puestas;
    for (int paso = 0; paso < 60000; ++paso) {
        if (paso % 20000 == 19999) {
            rejilla.Vaciar();
            modelo.clear();
            puestas.clear();
        } else if (puestas.empty() || azar() % 5 < 3) {
            const int32_t x = columna(), y = columna();
            const Rejilla::Celdas c{x, y, x + int32_t(azar() % 3), y + int32_t(azar() % 3)};
            const uint32_t clave = azar() % 5000;
            rejilla.Poner(c, clave);
            for (int32_t cx = c.x0; cx <= c.x1; ++cx)
                for (int32_t cy = c.y0; cy <= c.y1; ++cy)
                    modelo[{cx, cy}].push_back(clave);
            puestas.push_back({c, clave});
        } else {
            const size_t i = azar() % puestas.size();
            const auto [c, clave] = puestas[i];
            puestas.erase(puestas.begin() + std::ptrdiff_t(i));
            rejilla.Quitar(c, clave);
            for (int32_t cx = c.x0; cx <= c.x1; ++cx)
                for (int32_t cy = c.y0; cy <= c.y1; ++cy) {
                    auto& lista = modelo[{cx, cy}];
                    lista.erase(std::find(lista.begin(), lista.end(), clave));
                }
        }
        if (paso % 97 == 0) {
            const int32_t x = columna(), y = columna();
            const Rejilla::Celdas zona{x - 3, y - 3, x + 3, y + 3};
            ASSERT_EQ(EnRejilla(rejilla, zona), EnModelo(modelo, zona)) << paso;
            const std::vector<uint32_t>* cubo = rejilla.Cubo(x * 128.0 + 1, y * 128.0 + 1);
            std::vector<uint32_t> visto = cubo ? *cubo : std::vector<uint32_t>();
            std::sort(visto.begin(), visto.end());
            ASSERT_EQ(visto, EnModelo(modelo, {x, y, x, y})) << paso;
        }
    }
}

} // namespace
