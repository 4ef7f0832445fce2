// The sheet's custom pointer: the sheet takes one of the pictures Cruz, Palma,
// IcoPared or IcoSeleccion as its mouse icon and switches its pointer to it.
#pragma once

#include "drawing/Dibujo.h"

inline void FijarPunteroHoja(Dibujo& d, Puntero icono) {
    const Lamina& p = d.Picture1.Leer();
    if (p.MouseIcon == icono && p.MousePointer == kPunteroPropio)
        return;
    Lamina& cambiada = d.Picture1();
    cambiada.MouseIcon = icono;
    cambiada.MousePointer = kPunteroPropio;
}
