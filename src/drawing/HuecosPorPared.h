// Which windows or doors each wall hosts, kept where it can be found without a
// scan of every slot. It follows the element array through its hooks and
// catches up on the next question.
#pragma once

#include "platform/ArregloElementos.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

template <class Hueco> class HuecosPorPared {
public:
    // The array followed; its alCargar, alDescargar and alTocar are taken.
    explicit HuecosPorPared(ArregloElementos<Hueco>& huecos) : huecos_(huecos) {
        const auto tocado = [this](int n) { Tocado(n); };
        huecos_.alCargar = tocado;
        huecos_.alDescargar = tocado;
        huecos_.alTocar = tocado;
    }
    HuecosPorPared(const HuecosPorPared&) = delete;
    HuecosPorPared& operator=(const HuecosPorPared&) = delete;

    // The slots from 1 up whose opening names wall m, in ascending order.
    const std::set<int16_t>& De(int16_t m) {
        Actualizar();
        static const std::set<int16_t> ninguno;
        const auto i = porPared_.find(m);
        return i == porPared_.end() ? ninguno : i->second;
    }

private:
    static constexpr int kSinPared = -1;

    void Tocado(int n) {
        if (n < 1)
            return; // the template is never hosted
        if (n >= int(pared_.size())) {
            pared_.resize(n + 1, kSinPared);
            pendiente_.resize(n + 1, false);
        }
        if (!pendiente_[n]) {
            pendiente_[n] = true;
            pendientes_.push_back(int16_t(n));
        }
    }

    void Actualizar() {
        for (int16_t n : pendientes_) {
            pendiente_[n] = false;
            if (pared_[n] != kSinPared) {
                auto i = porPared_.find(int16_t(pared_[n]));
                i->second.erase(n);
                if (i->second.empty())
                    porPared_.erase(i);
                pared_[n] = kSinPared;
            }
            // Unloading tells before the slot empties: it is read here, after.
            if (huecos_.Existe(n)) {
                pared_[n] = huecos_.Leer(n).NumeroPared;
                porPared_[int16_t(pared_[n])].insert(n);
            }
        }
        pendientes_.clear();
    }

    ArregloElementos<Hueco>& huecos_;
    std::vector<int> pared_; // the wall each slot is filed under
    std::vector<bool> pendiente_;
    std::vector<int16_t> pendientes_;
    std::map<int16_t, std::set<int16_t>> porPared_;
};
