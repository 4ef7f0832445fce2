// The furniture and fixture record. All eighteen kinds share one record; each
// kind reads and writes only its own members (see MiembrosDe).
#pragma once

#include <QString>

enum class TipoMueble {
    Mesa, Silla, Cama90, Cama130, Armario, Asiento, Inodoro, Lavabo, Bidet,
    Banera, Ducha, Urinario, Cocina, Nevera, Fregadero, Lavadora, Lavadero, Vertedero,
};
constexpr int kTiposMueble = 18;

struct ElementoMueble {
    TipoMueble Tipo = TipoMueble::Mesa;
    float Left = 0, Top = 0; // twips on the sheet
    bool Visible = false;
    double FactorZOOM = 0.5; // sheet twips per model millimetre
    QString Orientacion;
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
    switch (tipo) {
    case TipoMueble::Ducha: m.Orientacion = QStringLiteral("70"); break;
    case TipoMueble::Lavadora: m.Orientacion = QStringLiteral("60"); break;
    case TipoMueble::Fregadero: m.Orientacion = QStringLiteral("EU"); break;
    default: break;
    }
    return m;
}
