// Loading a drawing from its parsed file (files/ArchivoDibujoEnDisco.h reads and
// recognises it): the sketch is cleared, reset and rebuilt, element by element.
#pragma once

#include "drawing/Dibujo.h"
#include "platform/ArchivoIni.h"
#include "sheet/EntornoElementos.h"

#include <QString>

#include <memory>

// Deletes every element, resets the drawing from the settings file at
// rutaConfiguracion and rebuilds the sketch from the document: header, grid,
// furniture, walls, windows, doors and free texts, in that order. A missing key
// takes its default; a value that cannot be used leaves what was there. Nothing
// is selected afterwards.
void CargarDibujo(Dibujo& d, EntornoElementos& e, const DocumentoIni& doc,
                  const QString& rutaConfiguracion);

// The same drawing built beside d, from d's state as it would stand with every
// element deleted (PrepararAparte), its texts measured through e: nothing else
// of e is asked, as no element of it is on the sheet. d is left as it is;
// Intercambiar puts the new drawing in its place.
std::unique_ptr<Dibujo> CargarDibujoAparte(const Dibujo& d, EntornoElementos& e,
                                           const DocumentoIni& doc,
                                           const QString& rutaConfiguracion);
