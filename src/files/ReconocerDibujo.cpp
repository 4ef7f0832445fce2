#include "files/ReconocerDibujo.h"

#include <algorithm>
#include <cstring>

namespace {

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

// Whether some line of the text, made of whole lines, is a "Cabecera" section
// line. Every '[' is looked at once, with the blanks on either side of it: the
// bytes are gone through once, at about the speed they are read.
bool TieneCabecera(Byte inicio, Byte fin) {
    for (Byte p = inicio; p < fin; ++p) {
        p = static_cast<Byte>(std::memchr(p, '[', size_t(fin - p)));
        if (!p)
            return false;
        if (PrimeroDeSuLinea(inicio, p) && NombraCabecera(p + 1, fin))
            return true;
    }
    return false;
}

enum class Principio { Seccion, Otro, Nada };

// How whole lines start a file: with a section line, blank lines and ";" and "#"
// comment lines aside, with anything else, or with nothing yet.
Principio ComoEmpieza(Byte p, Byte fin) {
    bool comentario = false;
    while (p < fin) {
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
        const qsizetype blanco = BlancoDesde(p, fin);
        if (blanco == 0)
            return Principio::Otro;
        p += blanco;
    }
    return Principio::Nada;
}

Byte SaltarBlancos(Byte p, Byte fin) {
    for (qsizetype blanco; (blanco = BlancoDesde(p, fin)) > 0;)
        p += blanco;
    return p;
}

// Whether the bytes from p to fin, fewer than a blank's, may be the start of one
// that the next block ends.
bool BlancoCortado(Byte p, Byte fin) {
    switch (fin - p) {
    case 1:
        return p[0] == 0xC2 || (p[0] >= 0xE1 && p[0] <= 0xE3);
    case 2:
        return (p[0] == 0xE1 && p[1] == 0x9A) || (p[0] == 0xE2 && (p[1] == 0x80 || p[1] == 0x81)) ||
               (p[0] == 0xE3 && p[1] == 0x80);
    default:
        return false;
    }
}

enum class Cortada { Cabecera, Otra, Abierta };

// How a section line that the block cut stands, from the text after its '[':
// a header line already, none, or either yet.
Cortada ComoCabecera(Byte p, Byte fin) {
    p = SaltarBlancos(p, fin);
    const char* const nombre = "cabecera";
    for (const char* n = nombre; *n; ++n, ++p) {
        if (p == fin)
            return Cortada::Abierta;
        if ((*p | 0x20) != *n)
            return n == nombre && BlancoCortado(p, fin) ? Cortada::Abierta : Cortada::Otra;
    }
    p = SaltarBlancos(p, fin);
    if (p == fin || BlancoCortado(p, fin))
        return Cortada::Abierta;
    return *p == ']' ? Cortada::Cabecera : Cortada::Otra;
}

// The line with each run of blanks made one space, which tells of it as much.
QByteArray Resumida(Byte p, Byte fin) {
    QByteArray resumida;
    while (p < fin) {
        const Byte q = SaltarBlancos(p, fin);
        if (q > p)
            resumida += ' ';
        else
            resumida += char(*p++);
        p = std::max(p, q);
    }
    return resumida;
}

} // namespace

ReconocerDibujo::Veredicto ReconocerDibujo::Mirar(QByteArrayView bloque, bool fin) {
    if (saltar_) {
        const auto finLinea = std::find_if(bloque.begin(), bloque.end(), [](char c) {
            return FinDeLinea(static_cast<unsigned char>(c));
        });
        if (finLinea == bloque.end())
            return fin ? Veredicto::NoEsDibujo : Veredicto::FaltaLeer;
        bloque = bloque.sliced(finLinea - bloque.begin());
        saltar_ = false;
    }
    QByteArray unidos;
    if (!linea_.isEmpty()) {
        unidos = linea_;
        unidos += bloque;
        bloque = unidos;
        linea_.clear();
    }
    if (inicio_) {
        if (!fin && bloque.size() < kMarca.size() && kMarca.startsWith(bloque)) {
            linea_ = bloque.toByteArray();
            return Veredicto::FaltaLeer;
        }
        inicio_ = false;
        if (bloque.startsWith(kMarca))
            bloque = bloque.sliced(kMarca.size());
    }
    return MirarLineas(bloque, fin);
}

ReconocerDibujo::Veredicto ReconocerDibujo::MirarLineas(QByteArrayView texto, bool fin) {
    const auto inicio = reinterpret_cast<Byte>(texto.data());
    const Byte final = inicio + texto.size();
    // The whole lines, then the line the block cuts, if any.
    Byte corte = final;
    while (!fin && corte > inicio && !FinDeLinea(corte[-1]))
        --corte;
    if (principio_) {
        switch (ComoEmpieza(inicio, corte)) {
        case Principio::Seccion:
            principio_ = false;
            break;
        case Principio::Otro:
            return Veredicto::NoEsDibujo;
        case Principio::Nada:
            break;
        }
    }
    if (!principio_ && TieneCabecera(inicio, corte))
        return Veredicto::Dibujo;
    if (fin)
        return Veredicto::NoEsDibujo;
    const Byte p = SaltarBlancos(corte, final);
    if (p == final || BlancoCortado(p, final)) {
        linea_ = Resumida(corte, final);
        return Veredicto::FaltaLeer;
    }
    if (*p == '[') {
        principio_ = false;
        switch (ComoCabecera(p + 1, final)) {
        case Cortada::Cabecera:
            return Veredicto::Dibujo;
        case Cortada::Abierta:
            linea_ = Resumida(corte, final);
            return Veredicto::FaltaLeer;
        case Cortada::Otra:
            break;
        }
    } else if (principio_ && *p != ';' && *p != '#') {
        return Veredicto::NoEsDibujo;
    }
    saltar_ = true;
    return Veredicto::FaltaLeer;
}
