// The window and door handles' events on the main window: a press selects the
// opening, a pointer move highlights its handle and enters "Flecha", and a
// double-click in "Flecha" opens its dialog. The handles are never dragged.
#pragma once

#include "drawing/Dibujo.h"
#include "openings/ui/EntornoHuecos.h"

#include <cstdint>

enum class TipoHueco { Ventana, Puerta };

class InteraccionHuecos {
public:
    InteraccionHuecos(Dibujo& d, EntornoHuecos& e);

    // One family for both kinds.
    void MouseDown(TipoHueco tipo, int16_t Index);
    void MouseMove(TipoHueco tipo, int16_t Index);
    void DblClick(TipoHueco tipo, int16_t Index);

private:
    Dibujo& d_;
    EntornoHuecos& e_;
};
