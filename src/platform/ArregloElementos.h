// An element array indexed by slot, as the desktop runtime's control arrays are:
// slot 0 is the kind's template, present from start; loading slot n copies every
// property of the template into it; reading an empty slot is a runtime error.
#pragma once

#include "platform/ErrorEjecucion.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

template <class T> class ArregloElementos {
public:
    static constexpr int kSlotMaximo = 32767;

    explicit ArregloElementos(T plantilla = T{}) { slots_.emplace_back(std::move(plantilla)); }

    bool Existe(int n) const { return n >= 0 && n < int(slots_.size()) && slots_[n].has_value(); }

    // The element in slot n; ErrElementoNoExiste when the slot is empty.
    // References stay valid while the slot stays loaded.
    T& operator()(int n) {
        comprobar(n);
        if (alTocar)
            alTocar(n); // the caller may write: views catch up later
        return *slots_[n];
    }
    const T& operator()(int n) const {
        comprobar(n);
        return *slots_[n];
    }
    const T& Leer(int n) const { return (*this)(n); }

    // Loads slot n as a copy of the template; ErrElementoYaCargado when it is loaded.
    T& Cargar(int n) {
        if (n < 0 || n > kSlotMaximo)
            throw ErrorEjecucion(ErrElementoNoExiste);
        if (Existe(n))
            throw ErrorEjecucion(ErrElementoYaCargado);
        if (n >= int(slots_.size()))
            slots_.resize(n + 1); // deque growth keeps references to other slots valid
        slots_[n].emplace(*slots_[0]);
        if (alCargar)
            alCargar(n);
        return *slots_[n];
    }

    void Descargar(int n) {
        if (n == 0)
            throw ErrorEjecucion(ErrNoSePuedeDescargar);
        comprobar(n);
        if (alDescargar)
            alDescargar(n);
        slots_[n].reset();
    }

    // Highest loaded slot (0 when only the template is there).
    int16_t UBound() const {
        for (int n = int(slots_.size()) - 1; n > 0; --n)
            if (slots_[n])
                return int16_t(n);
        return 0;
    }

    // Every loaded slot from 1 up, in slot order.
    template <class F> void ParaCadaElemento(F&& f) {
        for (int n = 1; n < int(slots_.size()); ++n)
            if (slots_[n])
                f(int16_t(n), *slots_[n]);
    }
    template <class F> void ParaCadaElemento(F&& f) const {
        for (int n = 1; n < int(slots_.size()); ++n)
            if (slots_[n])
                f(int16_t(n), *slots_[n]);
    }

    // Takes otro's slots, template included, and gives it these. The views of
    // each array hear of it as of its elements all unloaded and the others
    // loaded: a cost per element, none per byte of them.
    void Intercambiar(ArregloElementos& otro) {
        Descargados();
        otro.Descargados();
        slots_.swap(otro.slots_);
        Cargados();
        otro.Cargados();
    }

    // Views of the elements follow the array here. alTocar runs at every
    // writable access, before the write: a view catches up later.
    std::function<void(int)> alCargar;
    std::function<void(int)> alDescargar;
    std::function<void(int)> alTocar;

private:
    void Descargados() {
        if (alDescargar)
            for (int n = 1; n < int(slots_.size()); ++n)
                if (slots_[n])
                    alDescargar(n);
    }
    void Cargados() {
        if (alTocar)
            alTocar(0);
        if (alCargar)
            for (int n = 1; n < int(slots_.size()); ++n)
                if (slots_[n])
                    alCargar(n);
    }
    void comprobar(int n) const {
        if (!Existe(n))
            throw ErrorEjecucion(ErrElementoNoExiste);
    }

    std::deque<std::optional<T>> slots_;
};
