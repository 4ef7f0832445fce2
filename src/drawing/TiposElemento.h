// The 22 element kinds in the program's fixed order (saving, opening, clearing
// and export walk them in it), with each kind's array and file section names.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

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
    const char16_t* arreglo; // the array's name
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

// The selection's kind, as ElementoActivo holds it: one of the element kinds,
// the bare sheet Picture1 after it was pressed in "Aspa", or nothing at start.
class Activo {
public:
    constexpr Activo() = default;
    constexpr Activo(TipoElemento tipo) : codigo_(int8_t(tipo)) {}
    static constexpr Activo Ninguno() { return Activo(); }
    static constexpr Activo Hoja() { return Activo(kHoja); }

    // The kind, or nothing for the sheet or an empty selection.
    constexpr std::optional<TipoElemento> Tipo() const {
        if (codigo_ < 0)
            return std::nullopt;
        return TipoElemento(codigo_);
    }

    friend constexpr bool operator==(Activo a, Activo b) { return a.codigo_ == b.codigo_; }
    friend constexpr bool operator!=(Activo a, Activo b) { return a.codigo_ != b.codigo_; }

private:
    static constexpr int8_t kNinguno = -1;
    static constexpr int8_t kHoja = -2;
    explicit constexpr Activo(int8_t codigo) : codigo_(codigo) {}
    int8_t codigo_ = kNinguno;
};
