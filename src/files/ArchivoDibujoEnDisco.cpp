#include "files/ArchivoDibujoEnDisco.h"

#include <QByteArrayView>

#include <cstring>
#include <utility>

namespace {

const QString kCabecera = QStringLiteral("Cabecera");
const QByteArrayView kMarca("\xEF\xBB\xBF");

// What reads as a blank beside a section's name, the file decoded as
// Windows-1252 or as UTF-8: each character QChar::isSpace takes, but the line
// ends. Either decoding may come, so a blank of either one counts.
bool Blanco(unsigned char a) {
    return a == ' ' || a == '\t' || a == '\v' || a == '\f' || a == 0xA0;
}
bool Blanco(unsigned char a, unsigned char b) {
    return a == 0xC2 && (b == 0x85 || b == 0xA0);
}
bool Blanco(unsigned char a, unsigned char b, unsigned char c) {
    return (a == 0xE1 && b == 0x9A && c == 0x80) ||
           (a == 0xE2 && b == 0x80 &&
            ((c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF)) ||
           (a == 0xE2 && b == 0x81 && c == 0x9F) || (a == 0xE3 && b == 0x80 && c == 0x80);
}
constexpr qsizetype kBlancoMasLargo = 3;

using Byte = const unsigned char*;

// The length of the blank that starts at p, or 0.
qsizetype BlancoDesde(Byte p, Byte fin) {
    if (fin - p >= 3 && Blanco(p[0], p[1], p[2]))
        return 3;
    if (fin - p >= 2 && Blanco(p[0], p[1]))
        return 2;
    return p < fin && Blanco(p[0]) ? 1 : 0;
}

// The length of the blank that ends at p, or 0.
qsizetype BlancoHasta(Byte inicio, Byte p) {
    if (p - inicio >= 3 && Blanco(p[-3], p[-2], p[-1]))
        return 3;
    if (p - inicio >= 2 && Blanco(p[-2], p[-1]))
        return 2;
    return p > inicio && Blanco(p[-1]) ? 1 : 0;
}

bool FinDeLinea(unsigned char c) {
    return c == '\r' || c == '\n';
}

// Whether only blanks stand between the line's start and p.
bool PrimeroDeSuLinea(Byte inicio, Byte p) {
    while (p > inicio && !FinDeLinea(p[-1])) {
        const qsizetype blanco = BlancoHasta(inicio, p);
        if (blanco == 0)
            return false;
        p -= blanco;
    }
    return true;
}

// Whether the text after a '[' makes the line a "Cabecera" section line: the
// name in any letter case, blanks around it, then ']' or the line's end.
bool NombraCabecera(Byte p, Byte fin) {
    for (qsizetype blanco; (blanco = BlancoDesde(p, fin)) > 0;)
        p += blanco;
    for (const char* n = "cabecera"; *n; ++n, ++p)
        if (p == fin || (*p | 0x20) != *n)
            return false;
    for (qsizetype blanco; (blanco = BlancoDesde(p, fin)) > 0;)
        p += blanco;
    return p == fin || *p == ']' || FinDeLinea(*p);
}

// Whether some line of the file is a "Cabecera" section line. Every '[' is
// looked at once, with the blanks on either side of it: the bytes are gone
// through once, at about the speed they are read.
bool TieneCabecera(QByteArrayView bytes) {
    const auto inicio = reinterpret_cast<Byte>(bytes.data());
    const Byte fin = inicio + bytes.size();
    const Byte texto = bytes.startsWith(kMarca) ? inicio + kMarca.size() : inicio;
    for (Byte p = texto; p < fin; ++p) {
        p = static_cast<Byte>(std::memchr(p, '[', size_t(fin - p)));
        if (!p)
            return false;
        if (PrimeroDeSuLinea(texto, p) && NombraCabecera(p + 1, fin))
            return true;
    }
    return false;
}

enum class Principio { Seccion, Otro, FaltaLeer };

// Whether the file starts with a section line, a UTF-8 byte-order mark, blank
// lines and ";" and "#" comment lines aside, or with anything else; or whether
// more must be read to tell.
Principio ComoEmpieza(QByteArrayView bytes, bool terminado) {
    if (!terminado && bytes.size() < kMarca.size() && kMarca.startsWith(bytes))
        return Principio::FaltaLeer;
    const auto inicio = reinterpret_cast<Byte>(bytes.data());
    const Byte fin = inicio + bytes.size();
    bool comentario = false;
    for (Byte p = bytes.startsWith(kMarca) ? inicio + kMarca.size() : inicio; p < fin;) {
        if (FinDeLinea(*p))
            comentario = false;
        else if (*p == ';' || *p == '#')
            comentario = true;
        else if (!comentario && *p == '[')
            return Principio::Seccion;
        if (FinDeLinea(*p) || comentario) {
            ++p;
            continue;
        }
        // A blank may stand cut short at the end of what was read.
        if (!terminado && fin - p < kBlancoMasLargo)
            return Principio::FaltaLeer;
        const qsizetype blanco = BlancoDesde(p, fin);
        if (blanco == 0)
            return Principio::Otro;
        p += blanco;
    }
    return terminado ? Principio::Otro : Principio::FaltaLeer;
}

ArchivoDibujo Rechazado(ProblemaArchivo problema) {
    ArchivoDibujo a;
    a.Problema = problema;
    return a;
}

ArchivoDibujo NoSeLee(const LecturaArchivo& archivo) {
    return Rechazado(archivo.Problema() == ProblemaLectura::EnUso ? ProblemaArchivo::EnUso
                                                                  : ProblemaArchivo::NoSeLee);
}

} // namespace

ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer) {
    LecturaArchivo archivo(ruta, std::move(leer));
    if (archivo.Problema() != ProblemaLectura::Ninguno)
        return NoSeLee(archivo);
    if (archivo.Tamano() > kTamanoMaximoDibujo)
        return Rechazado(ProblemaArchivo::DemasiadoGrande);
    // What is no drawing is told from its start, however large the file.
    Principio principio = Principio::FaltaLeer;
    for (qsizetype hasta = qsizetype(64) << 10;
         (principio = ComoEmpieza(archivo.Bytes(), archivo.Terminado())) == Principio::FaltaLeer;
         hasta *= 2) {
        if (!archivo.LeerHasta(hasta))
            return NoSeLee(archivo);
    }
    if (principio == Principio::Otro)
        return Rechazado(ProblemaArchivo::NoEsDibujo);
    // A drawing is read whole or not at all; a file that has grown past the
    // bound since it was opened is refused all the same.
    if (!archivo.LeerHasta(kTamanoMaximoDibujo + 1))
        return NoSeLee(archivo);
    if (archivo.Bytes().size() > kTamanoMaximoDibujo)
        return Rechazado(ProblemaArchivo::DemasiadoGrande);
    // Decoding and parsing cost many times the bytes: a file without the header
    // line is refused from its bytes alone.
    if (!TieneCabecera(archivo.Bytes()))
        return Rechazado(ProblemaArchivo::NoEsDibujo);
    ArchivoDibujo a;
    a.Documento = DocumentoIni::DesdeBytes(archivo.Bytes());
    // The header may stand anywhere: every value is looked up by section and key.
    a.Problema = a.Documento.BuscarSeccion(kCabecera) < 0 ? ProblemaArchivo::NoEsDibujo
                                                          : ProblemaArchivo::Ninguno;
    return a;
}
