#include "drawing/IndiceAsas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A handle is 90 to 300 twips square at the program's zooms: it falls in one to
// sixteen cells of this side, and a cell holds few handles even in a dense drawing.
constexpr double kLadoCelda = 128;
// Beyond this many cells a handle is kept apart and tested at every question.
constexpr int64_t kCeldasMaximas = 64;
// A zone of more cells than this is cheaper to answer by walking the arrays.
constexpr int64_t kCeldasConsulta = 1024;

uint32_t Clave(int tipo, int slot) {
    return (uint32_t(tipo) << 16) | uint32_t(slot);
}

} // namespace

IndiceAsas::IndiceAsas() : rejilla_(kLadoCelda) {}

void IndiceAsas::Seguir(TipoAsa tipo, ArregloGrafico<Asa, 1>& asas) {
    const int t = int(tipo);
    arreglos_[t] = &asas;
    asas.alTocar = [this, t](int slot) { Tocada(t, slot); };
    asas.ParaCada([&](int slot, int, const Asa&) { Tocada(t, slot); });
}

IndiceAsas::Registro& IndiceAsas::RegistroDe(int tipo, int slot) {
    auto& registros = registros_[tipo];
    if (slot >= int(registros.size()))
        registros.resize(slot + 1);
    return registros[slot];
}

void IndiceAsas::Tocada(int tipo, int slot) {
    if (slot == ArregloGrafico<Asa, 1>::kTodos) {
        for (int s = 0; s < int(registros_[tipo].size()); ++s)
            Tocada(tipo, s);
        return;
    }
    Registro& r = RegistroDe(tipo, slot);
    if (r.pendiente)
        return;
    r.pendiente = true;
    pendientes_.push_back(Clave(tipo, slot));
}

void IndiceAsas::Actualizar() {
    std::size_t conocidas = 0;
    for (const auto& registros : registros_)
        conocidas += registros.size();
    if (!pendientes_.empty() && pendientes_.size() * 2 >= conocidas) {
        Rehacer();
        return;
    }
    for (uint32_t clave : pendientes_) {
        const int tipo = int(clave >> 16), slot = int(clave & 0xFFFF);
        Registro& r = registros_[tipo][slot];
        r.pendiente = false;
        Retirar(clave, r);
        const ArregloGrafico<Asa, 1>& asas = *arreglos_[tipo];
        if (asas.Existe(slot) && asas.Leer(slot).Visible)
            Archivar(clave, r, asas.Leer(slot));
    }
    pendientes_.clear();
}

void IndiceAsas::Rehacer() {
    rejilla_.Vaciar();
    grandes_.clear();
    raras_.clear();
    for (int tipo = 0; tipo < kTiposAsa; ++tipo) {
        if (!arreglos_[tipo])
            continue;
        const ArregloGrafico<Asa, 1>& asas = *arreglos_[tipo];
        auto& registros = registros_[tipo];
        for (int slot = 0; slot < int(registros.size()); ++slot) {
            Registro& r = registros[slot];
            r = Registro{};
            if (asas.Existe(slot) && asas.Leer(slot).Visible)
                Archivar(Clave(tipo, slot), r, asas.Leer(slot));
        }
    }
    pendientes_.clear();
}

void IndiceAsas::Retirar(uint32_t clave, Registro& r) {
    if (!r.archivada)
        return;
    r.archivada = false;
    if (r.rara) {
        r.rara = false;
        Rejilla::QuitarDe(raras_, clave);
        return;
    }
    if (r.grande) {
        Rejilla::QuitarDe(grandes_, clave);
        return;
    }
    rejilla_.Quitar(r.celdas, clave);
}

void IndiceAsas::Archivar(uint32_t clave, Registro& r, const Asa& a) {
    const double izquierda = a.Left, arriba = a.Top;
    const double derecha = izquierda + a.Width, abajo = arriba + a.Height;
    r.archivada = true;
    // A square of no size, or not a number, is hit nowhere.
    if (!(derecha > izquierda) || !(abajo > arriba)) {
        r.rara = true;
        raras_.push_back(clave);
        return;
    }
    r.celdas = rejilla_.CeldasDe(izquierda, arriba, derecha, abajo);
    r.grande = r.celdas.Cuantas() > kCeldasMaximas;
    if (r.grande) {
        grandes_.push_back(clave);
        return;
    }
    rejilla_.Poner(r.celdas, clave);
}

bool IndiceAsas::EnZona(const QRectF& zona, std::vector<uint32_t>& claves) {
    claves.clear();
    if (!std::isfinite(zona.left()) || !std::isfinite(zona.top()) || !std::isfinite(zona.right()) ||
        !std::isfinite(zona.bottom()))
        return false;
    const Rejilla::Celdas c =
        rejilla_.CeldasDe(zona.left(), zona.top(), zona.right(), zona.bottom());
    if (c.Cuantas() > kCeldasConsulta)
        return false;
    Actualizar();
    claves = grandes_;
    claves.insert(claves.end(), raras_.begin(), raras_.end());
    rejilla_.Juntar(c, claves);
    std::sort(claves.begin(), claves.end());
    claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
    return true;
}
