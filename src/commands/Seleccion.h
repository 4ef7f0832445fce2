// What "Definir" and "Eliminar" do to the selected element (ElementoActivo,
// IndiceActivo), the tick of Timer2, and the deletion of every element.
#pragma once

#include "drawing/Dibujo.h"

#include <cstdint>
#include <functional>
#include <optional>

// The dialogs the two commands open, shown modally; each returns when it closed.
struct DialogosSeleccion {
    std::function<void(TipoMueble tipo, int16_t Numero)> Mueble; // the kind's dialog
    std::function<void(int16_t Index)> Pared;                    // AbreParedProp(Index, False)
    std::function<void(int16_t Numero)> Ventana;                 // VentanaProp
    std::function<void(int16_t Numero)> Puerta;                  // PuertaProp
};

// "Definir": the selected element's dialog. A selection whose slot is empty, a
// free text, the bare sheet or nothing selected opens nothing.
void MostrarPropiedades(Dibujo& d, const DialogosSeleccion& dialogos);

// Timer2's tick, the timer already off: the table, chair or seating dialog of
// the symbol double-clicked.
void Timer2_Timer(Dibujo& d, const DialogosSeleccion& dialogos);

// "Eliminar": unloads the selected symbol or text, or deletes the selected wall,
// first asking whether its whole group goes unless BorrarParedSiempre. A selection
// whose slot is empty does nothing and asks nothing. The selection is kept.
void EliminarElemento(Dibujo& d, bool BorrarParedSiempre);

// Every element of every kind from slot 1 up, windows and doors before walls,
// walls without the question; the templates stay. ElementoActivo and
// IndiceActivo are left on the last kind and slot visited.
void EliminarTodos(Dibujo& d);
