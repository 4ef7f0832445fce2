// The settings parser's tables: names found by their hash.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

// Names looked up by their hash in an open-addressing table kept at most three
// quarters full. A slot holds the hash's low half, which places it and passes
// most other names by without comparing them, and the entry's index plus one
// (0: free).
class TablaNombres {
public:
    // The entry of that hash which `igual` takes, or -1.
    template <class Igual> int Buscar(quint64 hash, Igual igual) const {
        if (ranuras_.empty())
            return -1;
        const size_t mascara = ranuras_.size() - 1;
        for (size_t i = hash & mascara; ranuras_[i].entrada != 0; i = (i + 1) & mascara)
            if (ranuras_[i].hash == quint32(hash) && igual(ranuras_[i].entrada - 1))
                return ranuras_[i].entrada - 1;
        return -1;
    }
    // Adds `entrada`, unless an entry of that hash which `igual` takes is there:
    // that entry, or -1 when added.
    template <class Igual> int Agregar(quint64 hash, int entrada, Igual igual) {
        Crecer();
        const size_t mascara = ranuras_.size() - 1;
        size_t i = hash & mascara;
        for (; ranuras_[i].entrada != 0; i = (i + 1) & mascara)
            if (ranuras_[i].hash == quint32(hash) && igual(ranuras_[i].entrada - 1))
                return ranuras_[i].entrada - 1;
        ranuras_[i] = Ranura{quint32(hash), entrada + 1};
        ++usadas_;
        return -1;
    }

private:
    struct Ranura {
        quint32 hash = 0;
        qint32 entrada = 0;
    };
    static bool Llena(qsizetype usadas, size_t ranuras) { return size_t(usadas) * 4 > ranuras * 3; }
    void Crecer() {
        if (Llena(usadas_ + 1, ranuras_.size()))
            Rehacer(std::max<size_t>(16, ranuras_.size() * 2));
    }
    void Rehacer(size_t ranuras) {
        std::vector<Ranura> viejas(ranuras);
        viejas.swap(ranuras_);
        const size_t mascara = ranuras_.size() - 1;
        for (const Ranura& r : viejas) {
            if (r.entrada == 0)
                continue;
            size_t i = r.hash & mascara;
            while (ranuras_[i].entrada != 0)
                i = (i + 1) & mascara;
            ranuras_[i] = r;
        }
    }
    std::vector<Ranura> ranuras_;
    qsizetype usadas_ = 0;
};
