// Where the outline segments are: a grid of buckets over the sheet, each listing
// the segments whose bounds meet it, so that a repaint of a small part of the
// sheet visits only the segments there. It follows the segment arrays through
// their alTocar and catches up on the next question.
#pragma once

#include "drawing/Rejilla.h"
#include "platform/Graficos.h"

#include <QRectF>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The three kinds of outline, in the order they paint.
enum class TipoSegmento { Pared, Ventana, Puerta };
constexpr int kTiposSegmento = 3;

class IndiceSegmentos {
public:
    IndiceSegmentos();

    // A segment's key orders as the arrays are walked: kind, slot, position.
    static uint32_t Clave(int tipo, int slot, int pos) {
        return (uint32_t(tipo) << 20) | (uint32_t(slot) << 4) | uint32_t(pos - 1);
    }
    static TipoSegmento TipoDe(uint32_t clave) { return TipoSegmento(clave >> 20); }
    static int SlotDe(uint32_t clave) { return int((clave >> 4) & 0xFFFF); }
    static int PosicionDe(uint32_t clave) { return int(clave & 0xF) + 1; }

    // The arrays followed, by kind; each one's alTocar is taken.
    template <int N> void Seguir(TipoSegmento tipo, ArregloGrafico<Segmento, N>& segmentos) {
        const int t = int(tipo);
        posiciones_[t] = N;
        leer_[t] = [&segmentos](int slot, int pos) -> const Segmento* {
            return segmentos.Existe(slot, pos) ? &segmentos.Leer(slot, pos) : nullptr;
        };
        segmentos.alTocar = [this, t](int slot) { Tocado(t, slot); };
        segmentos.ParaCada([&](int slot, int, const Segmento&) { Tocado(t, slot); });
    }

    // The keys of the shown segments whose bounds may meet zona (twips), each once,
    // in walk order; false when zona spans so many buckets, or the index would
    // have to be refiled so much, that walking the arrays costs less, and then
    // claves is left empty.
    bool EnZona(const QRectF& zona, std::vector<uint32_t>& claves);
    // The keys of the shown dotted and dashed segments, in no set order: a scroll
    // step looks at these alone.
    const std::vector<uint32_t>& Discontinuas();

private:
    // Where a segment was filed: its ends then.
    struct Registro {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool archivado = false;
        bool grande = false;
        bool discontinuo = false;
    };

    void Tocado(int tipo, int slot);
    // Files the touched segments anew; everything, when most were touched.
    void Actualizar();
    void Rehacer();
    bool ParaRehacer() const;
    void Retirar(uint32_t clave, Registro& r);
    void Archivar(uint32_t clave, Registro& r, const Segmento& s);

    std::array<int, kTiposSegmento> posiciones_{};
    std::array<std::function<const Segmento*(int slot, int pos)>, kTiposSegmento> leer_;
    // By kind, slot * positions + position - 1.
    std::array<std::vector<Registro>, kTiposSegmento> registros_;
    std::array<std::vector<bool>, kTiposSegmento> pendiente_;
    std::vector<uint32_t> pendientes_; // kind << 20 | slot << 4
    Rejilla rejilla_;
    std::vector<uint32_t> grandes_; // too long, or not numbers: asked at every question
    std::vector<uint32_t> discontinuas_;
};
