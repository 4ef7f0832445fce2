// "Guardar" and "Abrir": the file dialogs, the messages when a file cannot be
// written or read, and the window title that names the drawing's file.
#pragma once

#include "drawing/Dibujo.h"
#include "platform/Servicios.h"
#include "sheet/EntornoElementos.h"

#include <QString>

#include <optional>

// The file dialog's state that saving and opening share: the name chosen last,
// which the next dialog offers.
struct SalvarFicheros {
    QString FileName;
};

// What the save or open dialog is asked: the drawings' filter, the "plv"
// extension, the drawings' folder and the name chosen last.
PeticionArchivo PeticionDibujo(bool guardar, const SalvarFicheros& dialogo);

// "<file name> - Planzor Zelvio".
QString TituloDibujo(const QString& ruta);

// Asks for a file name and writes the drawing there. The new window title, or
// nothing when the user cancelled or the file could not be written; then an
// "Aviso" box has named the file and the old file is untouched.
std::optional<QString> GuardarDibujo(const Dibujo& d, SalvarFicheros& dialogo);

// Asks for a drawing file and replaces the sketch with it. The new window
// title, or nothing when the user cancelled or the file could not be read as a
// drawing; then an "Aviso" box has named the file and nothing has changed.
std::optional<QString> AbrirDibujo(Dibujo& d, EntornoElementos& e, SalvarFicheros& dialogo,
                                   const QString& rutaConfiguracion);
