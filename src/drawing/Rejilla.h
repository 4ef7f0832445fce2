// A grid of buckets over the sheet, in twips: each bucket lists the keys of the
// items whose bounds meet its cell. The handle and segment indexes file into it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

class Rejilla {
public:
    // A block of cells, corners included.
    struct Celdas {
        int32_t x0, y0, x1, y1;
        int64_t Cuantas() const { return (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1); }
    };

    explicit Rejilla(double lado) : lado_(lado) {}

    int32_t Columna(double v) const {
        const double c = std::floor(v / lado_);
        if (std::isnan(c))
            return 0;
        // Points far off the sheet share the outermost cells.
        return int32_t(std::clamp(c, -1e9, 1e9));
    }
    Celdas CeldasDe(double izquierda, double arriba, double derecha, double abajo) const {
        return {Columna(izquierda), Columna(arriba), Columna(derecha), Columna(abajo)};
    }

    void Poner(const Celdas& c, uint32_t clave) {
        for (int32_t cx = c.x0; cx <= c.x1; ++cx)
            for (int32_t cy = c.y0; cy <= c.y1; ++cy)
                cubos_[Celda(cx, cy)].push_back(clave);
    }
    void Quitar(const Celdas& c, uint32_t clave) {
        for (int32_t cx = c.x0; cx <= c.x1; ++cx)
            for (int32_t cy = c.y0; cy <= c.y1; ++cy) {
                const auto cubo = cubos_.find(Celda(cx, cy));
                if (cubo == cubos_.end())
                    continue;
                QuitarDe(cubo->second, clave);
                if (cubo->second.empty())
                    cubos_.erase(cubo);
            }
    }
    // Adds the keys of every bucket of c to claves, repeats included.
    void Juntar(const Celdas& c, std::vector<uint32_t>& claves) const {
        for (int32_t cx = c.x0; cx <= c.x1; ++cx)
            for (int32_t cy = c.y0; cy <= c.y1; ++cy) {
                const auto cubo = cubos_.find(Celda(cx, cy));
                if (cubo != cubos_.end())
                    claves.insert(claves.end(), cubo->second.begin(), cubo->second.end());
            }
    }
    // The bucket of the point (X, Y), or nothing.
    const std::vector<uint32_t>* Cubo(double X, double Y) const {
        const auto cubo = cubos_.find(Celda(Columna(X), Columna(Y)));
        return cubo == cubos_.end() ? nullptr : &cubo->second;
    }
    void Vaciar() { cubos_.clear(); }

    // Removes one key from a list whose order does not matter.
    static void QuitarDe(std::vector<uint32_t>& lista, uint32_t clave) {
        const auto i = std::find(lista.begin(), lista.end(), clave);
        if (i != lista.end()) {
            *i = lista.back();
            lista.pop_back();
        }
    }

private:
    // Shifted unsigned: a negative column must not be shifted as a signed value.
    static int64_t Celda(int32_t cx, int32_t cy) {
        return int64_t((uint64_t(uint32_t(cx)) << 32) ^ uint32_t(cy));
    }

    double lado_;
    std::unordered_map<int64_t, std::vector<uint32_t>> cubos_;
};
