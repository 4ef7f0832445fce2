// A drawing file on the disk: told to be a drawing or not as it is read, block
// by block, nothing of another file kept, and only then read whole, decoded and
// parsed; so that no other file, however large, holds the window or fills its
// memory, and a drawing that does not fit in it is refused.
#pragma once

#include "platform/ArchivoIni.h"
#include "platform/LecturaArchivo.h"

#include <QString>

enum class ProblemaArchivo { Ninguno, NoSeLee, NoEsDibujo, EnUso, DemasiadoGrande, SinMemoria };

struct ArchivoDibujo {
    ProblemaArchivo Problema = ProblemaArchivo::Ninguno;
    DocumentoIni Documento;
};

// Beyond any drawing the program can write: 32,767 slots of each of the 22
// kinds, each with the longest section its kind writes (a wall's 19 number
// lines; a text's line of 32,767 characters, three bytes each in UTF-8), come to
// about 3.6 GB at most, 1.5 GB in the program's own Windows-1252.
constexpr qint64 kTamanoMaximoDibujo = qint64(4) << 30;

// The parsed file; NoSeLee when it is missing, no plain file on a disk (a
// folder, a device, a pipe, a file of /proc) or could not be read to its end;
// EnUso when another program holds it; DemasiadoGrande when it is larger than
// kTamanoMaximoDibujo, told before it is read. NoEsDibujo when it has no
// "Cabecera" section: told as soon as its first line is no section line (blank
// lines, ";" and "#" comments and a byte-order mark aside), and from its bytes
// alone, before they are decoded, when no line of it is that section's.
// SinMemoria when reading, decoding or parsing it took more memory than there
// was; what it had taken is free again.
ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer = LeerDelSistema);
