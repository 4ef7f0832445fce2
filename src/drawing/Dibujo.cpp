#include "drawing/Dibujo.h"

Dibujo::Dibujo() {
    for (int i = 0; i < kTiposMueble; ++i)
        Muebles[i](0) = PlantillaMueble(TipoMueble(i));
    Contadores.fill(1);
    IndiceDeAsas.Seguir(TipoAsa::ParedPick, ParedPick);
    IndiceDeAsas.Seguir(TipoAsa::ParedPickBIS, ParedPickBIS);
    IndiceDeAsas.Seguir(TipoAsa::ParedPickCentro, ParedPickCentro);
    IndiceDeAsas.Seguir(TipoAsa::VentanaPick, VentanaPick);
    IndiceDeAsas.Seguir(TipoAsa::PuertaPick, PuertaPick);
    IndiceDeSegmentos.Seguir(TipoSegmento::Pared, LineaPared);
    IndiceDeSegmentos.Seguir(TipoSegmento::Ventana, LineaVentana);
    IndiceDeSegmentos.Seguir(TipoSegmento::Puerta, LineaPuerta);
}

bool Existe(const Dibujo& d, TipoElemento tipo, int16_t n) {
    if (EsMueble(tipo))
        return d.Muebles[int(tipo)].Existe(n);
    switch (tipo) {
    case TipoElemento::Pared:
        return d.Pared.Existe(n);
    case TipoElemento::Ventana:
        return d.Ventana.Existe(n);
    case TipoElemento::Puerta:
        return d.Puerta.Existe(n);
    case TipoElemento::TextoLibre:
        return d.TextoLibre.Existe(n);
    default:
        return false;
    }
}
