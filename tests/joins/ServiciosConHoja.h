// Message boxes answered as ServiciosPrueba answers them, noting the sheet's
// pointer as each one comes up: the pointer that the user sees while it is open.
#pragma once

#include "ServiciosPrueba.h"
#include "drawing/Dibujo.h"

#include <vector>

struct ServiciosConHoja : ServiciosPrueba {
    explicit ServiciosConHoja(const Dibujo& d) : hoja(&d) {}
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        punteros.push_back(hoja->Picture1.Leer().MousePointer);
        return ServiciosPrueba::MsgBox(texto, estilo, titulo);
    }
    // The drawing whose sheet is watched.
    const Dibujo* hoja;
    std::vector<int> punteros;
};

// The sheet shows the cross as its own pointer, as the join's caller leaves it.
inline bool ConLaCruz(const Dibujo& d) {
    const Lamina& p = d.Picture1.Leer();
    return p.MousePointer == kPunteroPropio && p.MouseIcon == Puntero::Cruz;
}
