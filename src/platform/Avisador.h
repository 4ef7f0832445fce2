// Tells a view once that the data it shows changed, until the view has caught up.
#pragma once

#include <functional>

class Avisador {
public:
    void Conectar(std::function<void()> alCambiar) { alCambiar_ = std::move(alCambiar); }
    void Tocar() {
        if (!pendiente_ && alCambiar_) {
            pendiente_ = true;
            alCambiar_();
        }
    }
    // Called by the view when it has shown the current state.
    void Atendido() { pendiente_ = false; }

private:
    std::function<void()> alCambiar_;
    bool pendiente_ = false;
};
