#include "openings/DesmarcarHuecos.h"

#include "shell/Omitir.h"

namespace {

void Desmarcar(Dibujo& d, ArregloGrafico<Asa, 1>& asas, int16_t n) {
    Omitir([&] { asas(n).BackColor = kBlanco; });
    Omitir([&] { asas(n).OrdenZ = d.Orden.AlFondo(); });
}

} // namespace

void DesmarcarVentana(Dibujo& d, int16_t n) {
    Desmarcar(d, d.VentanaPick, n);
}

void DesmarcarPuerta(Dibujo& d, int16_t n) {
    Desmarcar(d, d.PuertaPick, n);
}
