#include "openings/DesmarcarHuecos.h"

#include "platform/Paso.h"

namespace {

void Desmarcar(Dibujo& d, ArregloGrafico<Asa, 1>& asas, int16_t n) {
    Paso([&] { asas(n).BackColor = kBlanco; });
    Paso([&] { asas(n).OrdenZ = d.Orden.AlFondo(); });
}

} // namespace

void DesmarcarVentana(Dibujo& d, int16_t n) {
    Desmarcar(d, d.VentanaPick, n);
}

void DesmarcarPuerta(Dibujo& d, int16_t n) {
    Desmarcar(d, d.PuertaPick, n);
}
