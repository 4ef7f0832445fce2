// Telling a drawing file from any other by its bytes, block by block as they are
// read, before anything is decoded: a drawing starts with a section line and
// holds a "Cabecera" one. Of what has been looked at, no more than a few bytes of
// the line that the last block cut are kept.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class ReconocerDibujo {
public:
    enum class Veredicto { FaltaLeer, Dibujo, NoEsDibujo };

    // The next bytes of the file; `fin` when they are its last. Once it has
    // answered, the file is told.
    Veredicto Mirar(QByteArrayView bloque, bool fin);

private:
    Veredicto MirarLineas(QByteArrayView texto, bool fin);

    bool inicio_ = true;    // where a byte-order mark may stand
    bool principio_ = true; // no section line yet
    bool saltar_ = false;   // the rest of the line tells nothing
    // The line the last block cut, each run of blanks in it one space: a header
    // line's start, or blanks before the first section.
    QByteArray linea_;
};
