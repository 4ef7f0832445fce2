#include "drawing/IndiceSegmentos.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Walls are a few hundred to some thousands of twips long: a segment falls in a
// handful of cells of this side.
constexpr double kLadoCelda = 512;
// Beyond this many cells a segment is kept apart and offered at every question.
constexpr int64_t kCeldasMaximas = 256;
// A zone of more cells than this is cheaper to answer by walking the arrays.
constexpr int64_t kCeldasConsulta = 4096;
// Refiling every segment costs more than walking them for a zone of more cells
// than this.
constexpr int64_t kCeldasSinRehacer = 64;

int32_t Columna(double v) {
    return int32_t(std::clamp(std::floor(v / kLadoCelda), -1e9, 1e9));
}

int64_t Celda(int32_t cx, int32_t cy) {
    return int64_t((uint64_t(uint32_t(cx)) << 32) ^ uint32_t(cy));
}

void Quitar(std::vector<uint32_t>& lista, uint32_t clave) {
    const auto i = std::find(lista.begin(), lista.end(), clave);
    if (i != lista.end()) {
        *i = lista.back();
        lista.pop_back();
    }
}

struct Celdas {
    int32_t x0, y0, x1, y1;
    int64_t Cuantas() const { return (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1); }
};

Celdas CeldasDe(double izquierda, double arriba, double derecha, double abajo) {
    return {Columna(izquierda), Columna(arriba), Columna(derecha), Columna(abajo)};
}

} // namespace

void IndiceSegmentos::Tocado(int tipo, int slot) {
    if (slot == ArregloGrafico<Segmento, 1>::kTodos) {
        const int cuantos = int(pendiente_[tipo].size());
        for (int s = 0; s < cuantos; ++s)
            Tocado(tipo, s);
        return;
    }
    auto& pendiente = pendiente_[tipo];
    if (slot >= int(pendiente.size())) {
        pendiente.resize(slot + 1, false);
        registros_[tipo].resize(size_t(slot + 1) * posiciones_[tipo]);
    }
    if (pendiente[slot])
        return;
    pendiente[slot] = true;
    pendientes_.push_back(Clave(tipo, slot, 1));
}

bool IndiceSegmentos::ParaRehacer() const {
    std::size_t conocidos = 0;
    for (const auto& pendiente : pendiente_)
        conocidos += pendiente.size();
    return !pendientes_.empty() && pendientes_.size() * 2 >= conocidos;
}

void IndiceSegmentos::Actualizar() {
    if (ParaRehacer()) {
        Rehacer();
        return;
    }
    for (uint32_t base : pendientes_) {
        const int tipo = int(TipoDe(base)), slot = SlotDe(base);
        pendiente_[tipo][slot] = false;
        for (int pos = 1; pos <= posiciones_[tipo]; ++pos) {
            const uint32_t clave = Clave(tipo, slot, pos);
            Registro& r = registros_[tipo][size_t(slot) * posiciones_[tipo] + pos - 1];
            Retirar(clave, r);
            const Segmento* s = leer_[tipo](slot, pos);
            if (s && s->Visible)
                Archivar(clave, r, *s);
        }
    }
    pendientes_.clear();
}

void IndiceSegmentos::Rehacer() {
    cubos_.clear();
    grandes_.clear();
    for (int tipo = 0; tipo < kTiposSegmento; ++tipo) {
        auto& pendiente = pendiente_[tipo];
        std::fill(pendiente.begin(), pendiente.end(), false);
        for (int slot = 0; slot < int(pendiente.size()); ++slot)
            for (int pos = 1; pos <= posiciones_[tipo]; ++pos) {
                Registro& r = registros_[tipo][size_t(slot) * posiciones_[tipo] + pos - 1];
                r.archivado = false;
                const Segmento* s = leer_[tipo](slot, pos);
                if (s && s->Visible)
                    Archivar(Clave(tipo, slot, pos), r, *s);
            }
    }
    pendientes_.clear();
}

void IndiceSegmentos::Retirar(uint32_t clave, Registro& r) {
    if (!r.archivado)
        return;
    r.archivado = false;
    if (r.grande) {
        Quitar(grandes_, clave);
        return;
    }
    const Celdas c = CeldasDe(std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2),
                              std::max(r.y1, r.y2));
    for (int32_t cx = c.x0; cx <= c.x1; ++cx)
        for (int32_t cy = c.y0; cy <= c.y1; ++cy) {
            const auto cubo = cubos_.find(Celda(cx, cy));
            if (cubo == cubos_.end())
                continue;
            Quitar(cubo->second, clave);
            if (cubo->second.empty())
                cubos_.erase(cubo);
        }
}

void IndiceSegmentos::Archivar(uint32_t clave, Registro& r, const Segmento& s) {
    r.archivado = true;
    r.x1 = s.X1;
    r.y1 = s.Y1;
    r.x2 = s.X2;
    r.y2 = s.Y2;
    const bool numeros =
        std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2);
    const Celdas c = numeros ? CeldasDe(std::min(r.x1, r.x2), std::min(r.y1, r.y2),
                                        std::max(r.x1, r.x2), std::max(r.y1, r.y2))
                             : Celdas{0, 0, 0, 0};
    r.grande = !numeros || c.Cuantas() > kCeldasMaximas;
    if (r.grande) {
        grandes_.push_back(clave);
        return;
    }
    for (int32_t cx = c.x0; cx <= c.x1; ++cx)
        for (int32_t cy = c.y0; cy <= c.y1; ++cy)
            cubos_[Celda(cx, cy)].push_back(clave);
}

bool IndiceSegmentos::EnZona(const QRectF& zona, std::vector<uint32_t>& claves) {
    claves.clear();
    if (!std::isfinite(zona.left()) || !std::isfinite(zona.top()) || !std::isfinite(zona.right()) ||
        !std::isfinite(zona.bottom()))
        return false;
    const Celdas c = CeldasDe(zona.left(), zona.top(), zona.right(), zona.bottom());
    // After most segments moved (a zoom step), a large zone is walked at once and
    // the refiling waits for a small one.
    if (c.Cuantas() > kCeldasConsulta || (c.Cuantas() > kCeldasSinRehacer && ParaRehacer()))
        return false;
    Actualizar();
    claves = grandes_;
    for (int32_t cx = c.x0; cx <= c.x1; ++cx)
        for (int32_t cy = c.y0; cy <= c.y1; ++cy) {
            const auto cubo = cubos_.find(Celda(cx, cy));
            if (cubo != cubos_.end())
                claves.insert(claves.end(), cubo->second.begin(), cubo->second.end());
        }
    std::sort(claves.begin(), claves.end());
    claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
    return true;
}
