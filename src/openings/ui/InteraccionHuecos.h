// The window and door handles' events on the main window: a press selects the
// opening, a pointer move highlights its handle and enters "Flecha", and a
// double-click in "Flecha" opens its dialog. The handles are never dragged.
#pragma once

#include "dibujo/Dibujo.h"
#include "openings/ui/EntornoHuecos.h"

#include <cstdint>

enum class TipoHueco { Ventana, Puerta };

// Button, Shift, X and Y are passed as the handle raises them and not read.
class InteraccionHuecos {
public:
    InteraccionHuecos(Dibujo& d, EntornoHuecos& e);

    // One family for both kinds.
    void MouseDown(TipoHueco tipo, int16_t Index);
    void MouseMove(TipoHueco tipo, int16_t Index);
    void DblClick(TipoHueco tipo, int16_t Index);

    void VentanaPick_MouseDown(int16_t Index, int, int, float, float) {
        MouseDown(TipoHueco::Ventana, Index);
    }
    void VentanaPick_MouseMove(int16_t Index, int, int, float, float) {
        MouseMove(TipoHueco::Ventana, Index);
    }
    void VentanaPick_DblClick(int16_t Index) { DblClick(TipoHueco::Ventana, Index); }
    void PuertaPick_MouseDown(int16_t Index, int, int, float, float) {
        MouseDown(TipoHueco::Puerta, Index);
    }
    void PuertaPick_MouseMove(int16_t Index, int, int, float, float) {
        MouseMove(TipoHueco::Puerta, Index);
    }
    void PuertaPick_DblClick(int16_t Index) { DblClick(TipoHueco::Puerta, Index); }

private:
    Dibujo& d_;
    EntornoHuecos& e_;
};
