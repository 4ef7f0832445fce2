// Graphical items of the drawing sheet as plain records, not widgets: outline
// segments, pick handles, the selection frame and the pan band. The sheet widget
// paints them all in one pass below the symbols and texts, and hit-tests handles.
#pragma once

#include "platform/Avisador.h"
#include "platform/ErrorEjecucion.h"

#include <QRectF>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

// Colours as the runtime writes them: &HBBGGRR, or &H800000nn for the system's
// colour nn, which follows the user's colour scheme.
using ColorVB = uint32_t;
constexpr ColorVB kBlanco = 0xFFFFFF;
constexpr ColorVB kResaltado = 0xC0C000;
constexpr ColorVB kRojo = 0x0000FF;
constexpr ColorVB kNegro = 0x000000;
constexpr ColorVB kColorTextoVentana = 0x80000008; // the system's window-text colour

enum class EstiloLinea { Continua, Punteada, Discontinua };

struct Segmento {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // twips
    bool Visible = false;
    EstiloLinea Estilo = EstiloLinea::Continua;
    ColorVB Color = kColorTextoVentana;
};

// A pick handle: a filled square the user presses to act on its element.
struct Asa {
    float Left = 0, Top = 0, Width = 0, Height = 0; // twips
    ColorVB BackColor = kBlanco;
    bool Visible = false;
    int64_t OrdenZ = 0; // higher paints later and is hit first
};

// The selection frame and the pan band.
struct Marco {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};
struct Banda {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
};

// Where an item paints, in twips, before the pen's own width; nothing when hidden.
inline QRectF LimitesEntre(float x1, float y1, float x2, float y2) {
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                  QPointF(std::max(x1, x2), std::max(y1, y2)));
}
inline std::optional<QRectF> Limites(const Segmento& s) {
    return s.Visible ? std::optional(LimitesEntre(s.X1, s.Y1, s.X2, s.Y2)) : std::nullopt;
}
inline std::optional<QRectF> Limites(const Asa& a) {
    return a.Visible
               ? std::optional(LimitesEntre(a.Left, a.Top, a.Left + a.Width, a.Top + a.Height))
               : std::nullopt;
}
inline std::optional<QRectF> Limites(const Marco& m) {
    return m.Visible
               ? std::optional(LimitesEntre(m.Left, m.Top, m.Left + m.Width, m.Top + m.Height))
               : std::nullopt;
}
inline std::optional<QRectF> Limites(const Banda& b) {
    return b.Visible ? std::optional(LimitesEntre(b.X1, b.Y1, b.X2, b.Y2)) : std::nullopt;
}

// Items of one element kind, keyed by element slot and position in the element
// (1..Posiciones). Loading an item that is loaded, or reading one that is not, is
// a runtime error, as the drawing kernels expect when they reuse items.
template <class T, int Posiciones> class ArregloGrafico : public FuenteLimites {
public:
    explicit ArregloGrafico(Avisador* avisador = nullptr) : avisador_(avisador) {}

    bool Existe(int slot, int pos = 1) const { return Buscar(slot, pos) != nullptr; }
    // The item, or nothing when it is not loaded: one look where Existe and Leer take two.
    const T* Buscar(int slot, int pos = 1) const { return buscar(*this, slot, pos); }
    T& operator()(int slot, int pos = 1) {
        T& item = cargado(*this, slot, pos);
        tocar(slot, pos, Limites(item));
        return item;
    }
    const T& operator()(int slot, int pos = 1) const { return cargado(*this, slot, pos); }
    // Reads without telling the sheet anything changed.
    const T& Leer(int slot, int pos = 1) const { return (*this)(slot, pos); }
    T& Cargar(int slot, int pos = 1) {
        if (!valido(slot, pos))
            throw ErrorEjecucion(ErrElementoNoExiste);
        if (Existe(slot, pos))
            throw ErrorEjecucion(ErrElementoYaCargado);
        if (slot >= int(slots_.size()))
            slots_.resize(slot + 1);
        tocar(slot, pos, std::nullopt);
        return slots_[slot][pos - 1].emplace();
    }
    void Descargar(int slot, int pos = 1) {
        tocar(slot, pos, Limites(cargado(*this, slot, pos)));
        slots_[slot][pos - 1].reset();
    }
    // Every loaded item, in slot then position order.
    template <class F> void ParaCada(F&& f) const {
        for (int s = 0; s < int(slots_.size()); ++s)
            for (int p = 0; p < Posiciones; ++p)
                if (slots_[s][p])
                    f(s, p + 1, *slots_[s][p]);
    }
    void Vaciar() {
        slots_.clear();
        if (avisador_)
            avisador_->Tocar();
        if (alTocar)
            alTocar(kTodos);
    }
    // Takes otro's items and gives it these; the sheet and the indexes of each
    // array hear that everything may have changed.
    void Intercambiar(ArregloGrafico& otro) {
        slots_.swap(otro.slots_);
        Cambiados();
        otro.Cambiados();
    }
    std::optional<QRectF> LimitesDe(int slot, int pos) const override {
        const T* item = Buscar(slot, pos);
        return item ? Limites(*item) : std::nullopt;
    }

    // An index over the items follows the array here: told the slot at every
    // writable access, before the write, and kTodos when the array is emptied.
    static constexpr int kTodos = -1;
    std::function<void(int slot)> alTocar;

private:
    static bool valido(int slot, int pos) {
        return slot >= 0 && slot <= 32767 && pos >= 1 && pos <= Posiciones;
    }
    // The item as const as the array, or nothing; one look into the slots.
    template <class A> static auto buscar(A& a, int slot, int pos) -> decltype(&*a.slots_[0][0]) {
        if (!valido(slot, pos) || slot >= int(a.slots_.size()))
            return nullptr;
        auto& item = a.slots_[slot][pos - 1];
        return item ? &*item : nullptr;
    }
    template <class A> static auto& cargado(A& a, int slot, int pos) {
        auto* item = buscar(a, slot, pos);
        if (!item)
            throw ErrorEjecucion(ErrElementoNoExiste);
        return *item;
    }
    // An index knows only the slots it was told of: those it held, and these.
    void Cambiados() {
        if (avisador_)
            avisador_->Tocar();
        if (!alTocar)
            return;
        alTocar(kTodos);
        for (int s = 0; s < int(slots_.size()); ++s)
            alTocar(s);
    }
    // The sheet learns the item's bounds before the write, and asks for them after.
    void tocar(int slot, int pos, const std::optional<QRectF>& antes) {
        if (avisador_)
            avisador_->Tocar(antes, this, slot, pos);
        if (alTocar)
            alTocar(slot);
    }

    std::deque<std::array<std::optional<T>, Posiciones>> slots_;
    Avisador* avisador_;
};

// The stacking order of the handles: bringing one to the front or sending it to
// the back gives it an order above or below every other one.
class OrdenZ {
public:
    int64_t AlFrente() { return ++frente_; }
    int64_t AlFondo() { return --fondo_; }

private:
    int64_t frente_ = 0;
    int64_t fondo_ = 0;
};
