// Whether one more element of a kind can be loaded, told to the user when not:
// the palettes and every other way to a new element share the limit and its message.
#pragma once

#include "drawing/Dibujo.h"

// The kind's counter must stay a 16-bit number after it is raised. When it would
// not, the "Aviso" "No se pueden crear más elementos de este tipo." is shown and
// nothing may be loaded.
bool QuedaSitio(const Dibujo& d, TipoElemento tipo);
