// The settings file Plv.ini in the program's folder: the sheet size and the
// grid and drag defaults that every reset reads and "Predeterminar" writes.
#pragma once

#include <QString>

#include <cstdint>

struct Configuracion {
    int32_t AltoArea = 20000;  // model millimetres
    int32_t AnchoArea = 20000; // model millimetres
    bool NoDrag = true;
    double Cuadricula = 100; // model millimetres
    bool Iman = false;
    bool VerCuadricula = false;
};

// CarpetaPrograma() + "/Plv.ini".
QString RutaConfiguracion();

// Reads the six keys in the reset's order. A missing file, section, key or an
// empty value gives the default; so does a size or grid spacing that is not a
// number or not positive, which no sheet or grid could use.
Configuracion LeerConfiguracion(const QString& ruta);

// Writes the six keys in the same order, keeping every other line of the file,
// in one atomic write; false when the file could not be written (the old one stays).
bool EscribirConfiguracion(const QString& ruta, const Configuracion& c);
