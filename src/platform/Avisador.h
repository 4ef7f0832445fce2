// Tells a view once that the data it shows changed, until the view has caught up,
// and where: each changed item's bounds before the change, and the item itself,
// asked for its bounds after the change when the view catches up.
#pragma once

#include <QRectF>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Items that can say where one of them lies now, in twips; nothing when it does
// not show.
class FuenteLimites {
public:
    virtual std::optional<QRectF> LimitesDe(int slot, int pos) const = 0;

protected:
    ~FuenteLimites() = default;
};

class Avisador {
public:
    // Past this many changed items before the view catches up, it shows
    // everything anew: one large repaint is cheaper than many small ones.
    static constexpr std::size_t kMaximoCambios = 256;

    // What changed since the view last caught up: everything, or the bounds
    // (twips) that the changed items had before and have now.
    struct Cambios {
        bool Todo = false;
        std::vector<QRectF> Zonas;
    };

    void Conectar(std::function<void()> alCambiar) { alCambiar_ = std::move(alCambiar); }

    // Anything may have changed.
    void Tocar() {
        todo_ = true;
        tocados_.clear();
        avisar();
    }
    // Item (slot, pos) of fuente is about to change; antes, its bounds now.
    void Tocar(const std::optional<QRectF>& antes, const FuenteLimites* fuente, int slot,
               int pos = 1) {
        if (!todo_) {
            if (tocados_.size() < kMaximoCambios)
                tocados_.push_back({antes, fuente, slot, pos});
            else
                Tocar();
        }
        avisar();
    }

    // Called by the view when it has shown the current state.
    void Atendido() {
        pendiente_ = false;
        todo_ = false;
        tocados_.clear();
    }
    // What changed, with the changed items' bounds now; the view has caught up.
    Cambios Atender() {
        Cambios c;
        c.Todo = todo_;
        for (const Tocado& t : tocados_) {
            if (t.antes)
                c.Zonas.push_back(*t.antes);
            if (const std::optional<QRectF> ahora = t.fuente->LimitesDe(t.slot, t.pos))
                c.Zonas.push_back(*ahora);
        }
        Atendido();
        return c;
    }

private:
    struct Tocado {
        std::optional<QRectF> antes;
        const FuenteLimites* fuente;
        int slot, pos;
    };
    void avisar() {
        if (!pendiente_ && alCambiar_) {
            pendiente_ = true;
            alCambiar_();
        }
    }

    std::function<void()> alCambiar_;
    bool pendiente_ = false;
    bool todo_ = false;
    std::vector<Tocado> tocados_;
};
