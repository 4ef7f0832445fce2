// What the palette buttons do: create a furniture or fixture symbol, a free text,
// a new wall, window or door waiting for its placement, or start a wall operation.
#pragma once

#include "drawing/Dibujo.h"
#include "drawing/QuedaSitio.h"
#include "sheet/EntornoElementos.h"

#include <array>
#include <cstdint>

// The symbols of the three symbol palettes, by button index.
extern const std::array<TipoMueble, 6> kPaletaMuebles;
extern const std::array<TipoMueble, 6> kPaletaBano;
extern const std::array<TipoMueble, 6> kPaletaCocina;

// The sheet point at the top-left corner of the viewport, from the sheet's place.
struct PuntoHoja {
    float X = 0, Y = 0;
};
PuntoHoja EsquinaVisible(const Dibujo& d);

// Loads, shows, places and focuses a new symbol, then raises its counter.
void CrearMueble(Dibujo& d, EntornoElementos& e, TipoMueble tipo);

// The furniture palette acts only while idle; bathroom and kitchen in every mode.
// An index outside 0 to 5 does nothing.
void BttMueble_Accion(Dibujo& d, EntornoElementos& e, int Index);
void BttBano_Accion(Dibujo& d, EntornoElementos& e, int Index);
void BttCocina_Accion(Dibujo& d, EntornoElementos& e, int Index);

// Divisions: 0 "Muro", 1 "Tabique", 2 "Pilar", 3 "Texto", 4 "Puerta", 5 "Ventana".
void BttUsuario_Accion(Dibujo& d, EntornoElementos& e, int Index);

// Operations: 0 "Paralela", 1 "Esquina", 2 "Union", 3 "Separar". A statement
// that fails is skipped.
void BttOperacion_Accion(Dibujo& d, int Index);
