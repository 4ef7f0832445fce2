// A drawing file on the disk: read whole, and told to be a drawing or not before
// the sketch is touched.
#pragma once

#include "platform/ArchivoIni.h"
#include "platform/LecturaArchivo.h"

#include <QString>

enum class ProblemaArchivo { Ninguno, NoSeLee, NoEsDibujo, EnUso };

struct ArchivoDibujo {
    ProblemaArchivo Problema = ProblemaArchivo::Ninguno;
    DocumentoIni Documento;
};

// The parsed file; NoSeLee when it is missing, no plain file (a folder, a
// device, a pipe) or could not be read to its end; EnUso when another program
// holds it; NoEsDibujo when it has no "Cabecera" section, told without reading it whole
// when its first line is no section line (blank lines, ";" and "#" comments and a
// byte-order mark aside).
ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer = LeerDelSistema);
