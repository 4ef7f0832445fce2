// The 22 element kinds in the program's fixed order (saving, opening, clearing
// and export walk them in it), with each kind's array and file section names.
#pragma once

#include <QString>

#include <array>

enum class TipoElemento {
    MblMesa,
    MblSilla,
    MblCama90,
    MblCama130,
    MblArmario,
    MblAsiento,
    MblInodoro,
    MblLavabo,
    MblBidet,
    MblBanera,
    MblDucha,
    MblUrinario,
    MblCocina,
    MblNevera,
    MblFregadero,
    MblLavadora,
    MblLavadero,
    MblVertedero,
    Pared,
    Ventana,
    Puerta,
    TextoLibre,
};
constexpr int kTiposElemento = 22;

struct DescripcionTipo {
    TipoElemento tipo;
    const char16_t* arreglo; // the array's name, as ElementoActivo holds it
    const char16_t* seccion; // the drawing file's section name
};

extern const std::array<DescripcionTipo, kTiposElemento> kTipos;

inline bool EsMueble(TipoElemento t) {
    return int(t) <= int(TipoElemento::MblVertedero);
}
inline QString NombreArreglo(TipoElemento t) {
    return QString::fromUtf16(kTipos[int(t)].arreglo);
}
inline QString NombreSeccion(TipoElemento t) {
    return QString::fromUtf16(kTipos[int(t)].seccion);
}
