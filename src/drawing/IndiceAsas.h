// Where the pick handles are: a grid of buckets over the sheet, each listing
// the handles whose square meets it, so that finding the handles under the
// pointer costs the same whatever their number. It follows the handle arrays
// through their alTocar and catches up on the next question.
#pragma once

#include "drawing/Rejilla.h"
#include "platform/Graficos.h"

#include <QRectF>

#include <array>
#include <cstdint>
#include <vector>

// The five kinds of pick handle on the sheet, in the order they paint when their
// stacking orders are equal.
enum class TipoAsa { ParedPick, ParedPickBIS, ParedPickCentro, VentanaPick, PuertaPick };
constexpr int kTiposAsa = 5;

// One handle: its kind and its element's slot.
struct AsaEnPunto {
    TipoAsa Tipo;
    int16_t Index;
    bool operator==(const AsaEnPunto& o) const { return Tipo == o.Tipo && Index == o.Index; }
};

class IndiceAsas {
public:
    IndiceAsas();
    // The arrays followed, by kind; each one's alTocar is taken.
    void Seguir(TipoAsa tipo, ArregloGrafico<Asa, 1>& asas);

    // Every shown handle whose bucket holds the point (X, Y) in twips, to be
    // tested by the caller: f(tipo, slot, asa).
    template <class F> void Candidatas(float X, float Y, F&& f) {
        Actualizar();
        const auto visitar = [&](uint32_t clave) {
            const TipoAsa tipo = TipoAsa(clave >> 16);
            const int slot = int(clave & 0xFFFF);
            f(tipo, slot, arreglos_[int(tipo)]->Leer(slot));
        };
        for (uint32_t clave : grandes_)
            visitar(clave);
        if (const std::vector<uint32_t>* cubo = rejilla_.Cubo(X, Y))
            for (uint32_t clave : *cubo)
                visitar(clave);
    }

    // The shown handles that may meet zona (twips), as kind << 16 | slot, each once
    // and in that order; false when zona spans so many buckets that walking the
    // arrays costs less, and then claves is left empty.
    bool EnZona(const QRectF& zona, std::vector<uint32_t>& claves);

private:
    // The cells a handle was filed under, by kind and slot.
    struct Registro {
        Rejilla::Celdas celdas{0, 0, -1, -1};
        bool grande = false;
        bool rara = false;
        bool archivada = false;
        bool pendiente = false;
    };

    void Tocada(int tipo, int slot);
    // Files the touched handles anew; everything, when most were touched.
    void Actualizar();
    void Rehacer();
    void Retirar(uint32_t clave, Registro& r);
    void Archivar(uint32_t clave, Registro& r, const Asa& a);
    Registro& RegistroDe(int tipo, int slot);

    std::array<ArregloGrafico<Asa, 1>*, kTiposAsa> arreglos_{};
    std::array<std::vector<Registro>, kTiposAsa> registros_;
    std::vector<uint32_t> pendientes_;
    Rejilla rejilla_;
    std::vector<uint32_t> grandes_; // handles too large to file cell by cell
    // Shown handles of no size or not numbers: never hit, but painted as they are.
    std::vector<uint32_t> raras_;
};
