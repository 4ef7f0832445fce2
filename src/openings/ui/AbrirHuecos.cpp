#include "openings/ui/AbrirHuecos.h"

#include "openings/ui/PuertaProp.h"
#include "openings/ui/VentanaProp.h"
#include "platform/Paso.h"

void AbreVentanaProp(Dibujo& d, QWidget* principal, int16_t Index) {
    Paso([&] { MostrarVentanaProp(d, principal, Index); });
}

void AbrePuertaProp(Dibujo& d, QWidget* principal, int16_t Index) {
    Paso([&] { MostrarPuertaProp(d, principal, Index); });
}
