// The window and door records: data only, drawn inside their host wall.
#pragma once

#include "drawing/Codigos.h"

#include <array>
#include <cstdint>

// End points of one outline segment, as the last drawing left them.
struct CoordenadasLinea {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct ElementoHueco {
    double Distancia = 0;
    Codigo<AlineacionHueco> Alineacion = AlineacionHueco::Centro;
    Codigo<OrientacionHueco> Orientacion = OrientacionHueco::Arriba;
    double Longitud = 1000;
    Codigo<EstadoElemento> Estado = EstadoElemento::Nuevo;
    int16_t NumeroPared = 0;
    int16_t GrupoInicialPared = 0;
    double AnchoMuro = 200;
    double AnchoTabique = 100;
    int16_t Angulo = 0;
};

struct ElementoVentana : ElementoHueco {
    Codigo<TipoPared> Tipo = TipoPared::Tabique;
    std::array<CoordenadasLinea, 8> CoordenadasLineas{};
};

struct ElementoPuerta : ElementoHueco {
    ElementoPuerta() {
        Alineacion = AlineacionHueco::Izquierda;
        Longitud = 720;
    }
    Codigo<LadoPuerta> OrientacionLateral = LadoPuerta::Izquierda;
    std::array<CoordenadasLinea, 12> CoordenadasLineas{};
};
