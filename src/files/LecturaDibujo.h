// Reading a drawing file: the whole file is read and checked first, then the
// sketch is cleared, reset and rebuilt from it, element by element.
#pragma once

#include "drawing/Dibujo.h"
#include "platform/ArchivoIni.h"
#include "platform/LecturaArchivo.h"
#include "sheet/EntornoElementos.h"

#include <QString>

enum class ProblemaArchivo { Ninguno, NoSeLee, NoEsDibujo, EnUso };

struct ArchivoDibujo {
    ProblemaArchivo Problema = ProblemaArchivo::Ninguno;
    DocumentoIni Documento;
};

// The parsed file; NoSeLee when it is missing, no plain file (a folder, a
// device, a pipe) or could not be read to its end; EnUso when another program
// holds it; NoEsDibujo when it has no "Cabecera" section, told without reading it whole
// when its first line is no section line (blank lines, ";" comments and a
// byte-order mark aside).
ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer = LeerDelSistema);

// Deletes every element, resets the drawing from the settings file at
// rutaConfiguracion and rebuilds the sketch from the document: header, grid,
// furniture, walls, windows, doors and free texts, in that order. A missing key
// takes its default; a value that cannot be used leaves what was there. Nothing
// is selected afterwards.
void CargarDibujo(Dibujo& d, EntornoElementos& e, const DocumentoIni& doc,
                  const QString& rutaConfiguracion);
