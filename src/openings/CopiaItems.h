// One element's graphical items worked out apart from their array: a kernel's
// steps read and write the copy, and each item they touched reaches the array,
// its index and the sheet once, when the drawing is done.
#pragma once

#include "platform/ErrorEjecucion.h"
#include "platform/Graficos.h"

#include <array>
#include <optional>

template <class T, int N> class CopiaItems {
public:
    CopiaItems(ArregloGrafico<T, N>& items, int slot) : items_(items), slot_(slot) {
        for (int pos = 1; pos <= N; ++pos)
            if (const T* item = items.Buscar(slot, pos))
                copia_[pos - 1] = *item;
    }

    // The item at pos, loaded in the copy when it is not there: a redraw reuses
    // the items of the first drawing.
    T& CargarOReusar(int pos = 1) {
        std::optional<T>& item = copia_[pos - 1];
        if (!item)
            item.emplace();
        tocado_[pos - 1] = true;
        return *item;
    }
    // As the array's: an item that is not loaded is a runtime error.
    T& operator()(int pos = 1) {
        comprobar(pos);
        tocado_[pos - 1] = true;
        return *copia_[pos - 1];
    }
    const T& Leer(int pos = 1) const {
        comprobar(pos);
        return *copia_[pos - 1];
    }

    // Every item touched, written into the array, loaded there when it is not.
    void Guardar() {
        for (int pos = 1; pos <= N; ++pos) {
            if (!tocado_[pos - 1])
                continue;
            tocado_[pos - 1] = false;
            T& item = items_.Buscar(slot_, pos) ? items_(slot_, pos) : items_.Cargar(slot_, pos);
            item = *copia_[pos - 1];
        }
    }

private:
    void comprobar(int pos) const {
        if (!copia_[pos - 1])
            throw ErrorEjecucion(ErrElementoNoExiste);
    }

    ArregloGrafico<T, N>& items_;
    const int slot_;
    std::array<std::optional<T>, N> copia_{};
    std::array<bool, N> tocado_{};
};
