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

} // namespace

IndiceSegmentos::IndiceSegmentos() : rejilla_(kLadoCelda) {}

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
    rejilla_.Vaciar();
    grandes_.clear();
    discontinuas_.clear();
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
    if (r.discontinuo)
        Rejilla::QuitarDe(discontinuas_, clave);
    if (r.grande) {
        Rejilla::QuitarDe(grandes_, clave);
        return;
    }
    rejilla_.Quitar(rejilla_.CeldasDe(std::min(r.x1, r.x2), std::min(r.y1, r.y2),
                                      std::max(r.x1, r.x2), std::max(r.y1, r.y2)),
                    clave);
}

void IndiceSegmentos::Archivar(uint32_t clave, Registro& r, const Segmento& s) {
    r.archivado = true;
    r.discontinuo = s.Estilo != EstiloLinea::Continua;
    if (r.discontinuo)
        discontinuas_.push_back(clave);
    r.x1 = s.X1;
    r.y1 = s.Y1;
    r.x2 = s.X2;
    r.y2 = s.Y2;
    const bool numeros =
        std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2);
    const Rejilla::Celdas c = numeros
                                  ? rejilla_.CeldasDe(std::min(r.x1, r.x2), std::min(r.y1, r.y2),
                                                      std::max(r.x1, r.x2), std::max(r.y1, r.y2))
                                  : Rejilla::Celdas{0, 0, 0, 0};
    r.grande = !numeros || c.Cuantas() > kCeldasMaximas;
    if (r.grande) {
        grandes_.push_back(clave);
        return;
    }
    rejilla_.Poner(c, clave);
}

const std::vector<uint32_t>& IndiceSegmentos::Discontinuas() {
    Actualizar();
    return discontinuas_;
}

bool IndiceSegmentos::EnZona(const QRectF& zona, std::vector<uint32_t>& claves) {
    claves.clear();
    if (!std::isfinite(zona.left()) || !std::isfinite(zona.top()) || !std::isfinite(zona.right()) ||
        !std::isfinite(zona.bottom()))
        return false;
    const Rejilla::Celdas c =
        rejilla_.CeldasDe(zona.left(), zona.top(), zona.right(), zona.bottom());
    // After most segments moved (a zoom step), a large zone is walked at once and
    // the refiling waits for a small one.
    if (c.Cuantas() > kCeldasConsulta || (c.Cuantas() > kCeldasSinRehacer && ParaRehacer()))
        return false;
    Actualizar();
    claves = grandes_;
    rejilla_.Juntar(c, claves);
    std::sort(claves.begin(), claves.end());
    claves.erase(std::unique(claves.begin(), claves.end()), claves.end());
    return true;
}
