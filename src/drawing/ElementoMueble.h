// The furniture and fixture record. All eighteen kinds share one record; each
// kind reads and writes only its own members.
#pragma once

#include "drawing/Codigos.h"

#include <QString>

enum class TipoMueble {
    Mesa,
    Silla,
    Cama90,
    Cama130,
    Armario,
    Asiento,
    Inodoro,
    Lavabo,
    Bidet,
    Banera,
    Ducha,
    Urinario,
    Cocina,
    Nevera,
    Fregadero,
    Lavadora,
    Lavadero,
    Vertedero,
};
constexpr int kTiposMueble = 18;

struct ElementoMueble {
    TipoMueble Tipo = TipoMueble::Mesa;
    float Left = 0, Top = 0; // twips on the sheet
    bool Visible = false;
    double FactorZOOM = 0.5; // sheet twips per model millimetre
    Codigo<OrientacionMueble> Orientacion;
    // Table
    double MesaDimX = 1000, MesaDimY = 1000;
    double AnchoSilla = 0, AltoSilla = 0;
    QString ColocacionSillas;
    // Wardrobe
    double DimX = 0, DimY = 0;
    // Seating
    double NumeroAsientos = 0, AnchoAsiento = 0, FondoAsiento = 0;
    // Bathtub
    double Longitud = 0;
    // Kitchen sink
    double NumeroSenos = 0, Escurridor = 0;
};

// The template a kind starts with when the program starts (slot 0).
inline ElementoMueble PlantillaMueble(TipoMueble tipo) {
    ElementoMueble m;
    m.Tipo = tipo;
    // Sizes a dwelling usually has, and a code each kind's drawer and dialog know.
    switch (tipo) {
    case TipoMueble::Mesa:
        m.AnchoSilla = 450;
        m.AltoSilla = 450;
        m.ColocacionSillas = QStringLiteral("4RLUD");
        break;
    case TipoMueble::Silla:
        m.AnchoSilla = 450;
        m.Orientacion = OrientacionMueble::Norte;
        break;
    case TipoMueble::Cama90:
        m.Orientacion = OrientacionMueble::NR;
        break;
    case TipoMueble::Armario:
        m.DimX = 1200;
        m.DimY = 620;
        break;
    case TipoMueble::Asiento:
        m.NumeroAsientos = 3;
        m.AnchoAsiento = 600;
        m.FondoAsiento = 700;
        m.Orientacion = OrientacionMueble::N;
        break;
    case TipoMueble::Banera:
        m.Longitud = 1600;
        m.Orientacion = OrientacionMueble::N;
        break;
    case TipoMueble::Ducha:
        m.Orientacion = OrientacionMueble::Ancho70;
        break;
    case TipoMueble::Cocina:
        m.Orientacion = OrientacionMueble::Ancho60;
        break;
    case TipoMueble::Nevera:
        m.Orientacion = OrientacionMueble::NR;
        break;
    case TipoMueble::Lavadora:
        m.Orientacion = OrientacionMueble::Ancho60;
        break;
    case TipoMueble::Fregadero:
        m.NumeroSenos = 2;
        m.Escurridor = 1;
        m.Orientacion = OrientacionMueble::EU;
        break;
    default:
        m.Orientacion = OrientacionMueble::N;
        break;
    }
    return m;
}
