// A drawing file on the disk: read whole, and told to be a drawing or not before
// it is decoded and parsed, so that no other file, however large, holds the
// window or fills its memory.
#pragma once

#include "platform/ArchivoIni.h"
#include "platform/LecturaArchivo.h"

#include <QString>

enum class ProblemaArchivo { Ninguno, NoSeLee, NoEsDibujo, EnUso, DemasiadoGrande };

struct ArchivoDibujo {
    ProblemaArchivo Problema = ProblemaArchivo::Ninguno;
    DocumentoIni Documento;
};

// Beyond any drawing the program can write: 32,767 slots of each of the 22
// kinds, each with the longest section its kind writes (a wall's 19 number
// lines; a text's line of 32,767 characters, three bytes each in UTF-8), come to
// about 3.6 GB at most, 1.5 GB in the program's own Windows-1252.
constexpr qint64 kTamanoMaximoDibujo = qint64(4) << 30;

// The parsed file; NoSeLee when it is missing, no plain file (a folder, a
// device, a pipe) or could not be read to its end; EnUso when another program
// holds it; DemasiadoGrande when it is larger than kTamanoMaximoDibujo, told
// before it is read. NoEsDibujo when it has no "Cabecera" section: told without
// reading it whole when its first line is no section line (blank lines, ";" and
// "#" comments and a byte-order mark aside), and from its bytes alone, before
// they are decoded, when no line of it is that section's.
ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer = LeerDelSistema);
