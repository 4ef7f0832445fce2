#include "furniture/EventosMueble.h"

#include "canvas/SimboloMueble.h"
#include "platform/Paso.h"
#include "sheet/ElementosHoja.h"

#include <cmath>

namespace {

constexpr double kTwipsPorPixel = 15;
constexpr float kPixelesMinimos = 8;

float LadoControl(int32_t twips) {
    if (twips <= 0)
        return float(kPixelesMinimos * kTwipsPorPixel);
    return float(std::ceil(twips / kTwipsPorPixel) * kTwipsPorPixel);
}

} // namespace

TamanoMueble TamanoControlMueble(const ElementoMueble& m) {
    return TamanoControlMueble(MedirSimbolo(m));
}

TamanoMueble TamanoControlMueble(const MedidaSimbolo& medida) {
    if (medida.Ancho <= 0 || medida.Alto <= 0)
        return {LadoControl(0), LadoControl(0)};
    return {LadoControl(medida.Ancho), LadoControl(medida.Alto)};
}

void Mbl_GotFocus(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index) {
    const ElementoMueble& m = d.Mueble(tipo).Leer(Index);
    const TamanoMueble tamano = TamanoControlMueble(m);
    SeleccionarConFoco(d, e, ElementoDe(tipo), Index, m.Left, m.Top, tamano.Width, tamano.Height);
}

void Mbl_LostFocus(Dibujo& d, TipoMueble, int16_t) {
    d.RectSel().Visible = false;
}

void Mbl_MouseDown(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index, int, int,
                   float X, float Y) {
    PulsarElemento(d, e, ElementoDe(tipo), Index, X, Y);
}

void Mbl_MouseMove(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t Index, int Button, int,
                   float X, float Y) {
    MoverElemento(d, e, ElementoDe(tipo), Index, Button, X, Y);
}

void Mbl_DblClick(Dibujo& d, EntornoElementos& e, TipoMueble tipo, int16_t) {
    if (!d.NoDrag)
        return;
    // These three dialogs open after the double-click has been handled.
    if (tipo == TipoMueble::Mesa || tipo == TipoMueble::Silla || tipo == TipoMueble::Asiento) {
        Paso([&] { e.ActivarTimer2(); });
        return;
    }
    Paso([&] { e.MostrarDialogoMueble(tipo, d.IndiceActivo); });
}
