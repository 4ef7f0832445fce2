// The settings file Plv.ini in the program's folder: the sheet size and the
// grid and drag defaults that every reset reads and "Predeterminar" writes.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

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

// The limits of the options dialog, which the settings file meets as well, so
// that the dialog can always show and take back what was loaded. A sheet side:
// rounded to whole millimetres, at least what its box shows as 1 (50 mm), and
// no larger than the largest sheet at the zoom in force.
std::optional<int32_t> LadoHojaAdmitido(double milimetros, double zoom);
// A grid spacing: at least what its box shows as 0,01 (5 mm), and, as the box
// shows it, no wider than the largest sheet's twips taken as millimetres.
bool CuadriculaAdmitida(double milimetros);

// Reads the six keys in the reset's order, at the reset's zoom. A missing file,
// section, key or an empty value gives the default; so does a size or grid
// spacing that is not a number or lies outside the options dialog's limits.
Configuracion LeerConfiguracion(const QString& ruta, double zoom);

enum class ResultadoConfiguracion {
    Guardada,
    NoGuardada,        // the file could not be written, or the path holds no plain file
    CodificacionAjena, // the file is in an encoding the program does not read
    NoLeida,           // the file is there, but could not be read
    EnUso,             // another program holds the file
    SinMemoria,        // the file is too large for the memory there is, to read or rewrite
};

// Writes the six keys in the same order, keeping every other line of the file
// and its line ends, in one atomic write. Only a file read whole is written
// over, or a new one made where none is; where it is not Guardada, the old file
// stays as it was.
ResultadoConfiguracion EscribirConfiguracion(const QString& ruta, const Configuracion& c);
