#include "openings/EliminarHueco.h"

#include "platform/ErrorEjecucion.h"

namespace {

// The deletion of one opening of either kind, over its own arrays.
template <class Elemento, int Segmentos>
void Eliminar(Dibujo& d, ArregloElementos<Elemento>& huecos, HuecosPorPared<Elemento>& porPared,
              ArregloGrafico<Asa, 1>& asas, ArregloGrafico<Segmento, Segmentos>& lineas,
              int16_t contador, int16_t n) {
    int16_t grupo = 0;
    int16_t pared = 0;
    try {
        grupo = huecos.Leer(n).GrupoInicialPared;
        pared = huecos.Leer(n).NumeroPared;
        huecos.Descargar(n);
        asas.Descargar(n);
        for (int k = 1; k <= Segmentos; ++k)
            lineas.Descargar(n, k);
    } catch (const ErrorEjecucion&) {
        return; // a missing piece ends the deletion there
    }
    if (grupo != 0)
        return;
    // The wall's other opening of this kind in the lowest slot takes the role.
    for (int16_t i : porPared.De(pared)) {
        if (i >= contador)
            break;
        if (i == n)
            continue;
        huecos(i).GrupoInicialPared = 0;
        return;
    }
    if (d.Pared.Existe(pared))
        d.Pared(pared).NumeroGrupo = 0;
}

} // namespace

void EliminarVentana(Dibujo& d, int16_t n) {
    Eliminar(d, d.Ventana, d.VentanasPorPared, d.VentanaPick, d.LineaVentana, d.NumVentana, n);
}

void EliminarPuerta(Dibujo& d, int16_t n) {
    Eliminar(d, d.Puerta, d.PuertasPorPared, d.PuertaPick, d.LineaPuerta, d.NumPuerta, n);
}
