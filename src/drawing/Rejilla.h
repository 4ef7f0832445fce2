// A grid of buckets over the sheet, in twips: each bucket lists the keys of the
// items whose bounds meet its cell. The handle and segment indexes file into it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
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
                Hacer(Celda(cx, cy)).push_back(clave);
    }
    void Quitar(const Celdas& c, uint32_t clave) {
        for (int32_t cx = c.x0; cx <= c.x1; ++cx)
            for (int32_t cy = c.y0; cy <= c.y1; ++cy)
                if (std::vector<uint32_t>* cubo = Buscar(Celda(cx, cy)); cubo && !cubo->empty()) {
                    QuitarDe(*cubo, clave);
                    vacios_ += cubo->empty();
                }
    }
    // Adds the keys of every bucket of c to claves, repeats included.
    void Juntar(const Celdas& c, std::vector<uint32_t>& claves) const {
        for (int32_t cx = c.x0; cx <= c.x1; ++cx)
            for (int32_t cy = c.y0; cy <= c.y1; ++cy)
                if (const std::vector<uint32_t>* cubo = Buscar(Celda(cx, cy)))
                    claves.insert(claves.end(), cubo->begin(), cubo->end());
    }
    // The bucket of the point (X, Y), or nothing.
    const std::vector<uint32_t>* Cubo(double X, double Y) const {
        return Buscar(Celda(Columna(X), Columna(Y)));
    }
    void Vaciar() {
        huecos_.clear();
        cubos_.clear();
        vacios_ = 0;
    }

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
    static size_t Mezcla(int64_t celda) {
        const uint64_t x = uint64_t(celda) * 0x9E3779B97F4A7C15ull;
        return size_t(x ^ (x >> 29));
    }

    // Buckets found by open addressing, which a question answers in one or two
    // probes of a flat table: a node-based map cost a division and a few cache
    // misses per cell. An emptied bucket stays, so that no probe meets a hole,
    // until they are half of them: then the table is made again without them.
    std::vector<uint32_t>* Buscar(int64_t celda) {
        const int32_t i = Hueco(celda);
        return i < 0 || huecos_[size_t(i)] < 0 ? nullptr
                                               : &cubos_[size_t(huecos_[size_t(i)])].claves;
    }
    const std::vector<uint32_t>* Buscar(int64_t celda) const {
        return const_cast<Rejilla*>(this)->Buscar(celda);
    }
    std::vector<uint32_t>& Hacer(int64_t celda) {
        if (2 * (cubos_.size() + 1) > huecos_.size()) {
            if (2 * vacios_ > cubos_.size())
                Compactar();
            else
                Ensanchar();
        }
        const auto i = size_t(Hueco(celda));
        if (huecos_[i] < 0) {
            huecos_[i] = int32_t(cubos_.size());
            cubos_.push_back({celda, {}});
        } else if (cubos_[size_t(huecos_[i])].claves.empty()) {
            --vacios_;
        }
        return cubos_[size_t(huecos_[i])].claves;
    }
    void Compactar() {
        cubos_.erase(std::remove_if(cubos_.begin(), cubos_.end(),
                                    [](const Cubeta& c) { return c.claves.empty(); }),
                     cubos_.end());
        vacios_ = 0;
        huecos_.clear();
        Ensanchar();
    }
    // Where celda's bucket is, or the empty place it would take; -1 with no table.
    int32_t Hueco(int64_t celda) const {
        if (huecos_.empty())
            return -1;
        const size_t mascara = huecos_.size() - 1;
        for (size_t i = Mezcla(celda) & mascara;; i = (i + 1) & mascara)
            if (huecos_[i] < 0 || cubos_[size_t(huecos_[i])].celda == celda)
                return int32_t(i);
    }
    // Room for four times the buckets: the table fills to a half before the next.
    void Ensanchar() {
        size_t tamano = 64;
        while (tamano < 4 * (cubos_.size() + 1))
            tamano *= 2;
        huecos_.assign(tamano, -1);
        const size_t mascara = huecos_.size() - 1;
        for (size_t n = 0; n < cubos_.size(); ++n) {
            size_t i = Mezcla(cubos_[n].celda) & mascara;
            while (huecos_[i] >= 0)
                i = (i + 1) & mascara;
            huecos_[i] = int32_t(n);
        }
    }

    struct Cubeta {
        int64_t celda;
        std::vector<uint32_t> claves;
    };

    double lado_;
    std::vector<int32_t> huecos_; // a bucket's place in cubos_, or -1; a power of two long
    std::vector<Cubeta> cubos_;
    size_t vacios_ = 0; // emptied buckets still in the table
};
