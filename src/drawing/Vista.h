// What the main window shows of the drawing, as plain data in twips: the sheet
// Picture1 inside the viewport ContImagen, the two scroll bars and the ruler.
#pragma once

#include "platform/Cursores.h"

#include <QString>

#include <cstdint>

// A scroll bar's state; its value runs from 0 to Max.
struct BarraDesplazamiento {
    int16_t Value = 0;
    int16_t Max = 100;
    int16_t LargeChange = 10;
    int16_t SmallChange = 2;
    bool Enabled = false;
};

// What the sheet's own image holds: nothing, or the grid drawn with a step over
// the sheet's size at the time of drawing. It lies under every element.
struct ImagenHoja {
    bool Cuadricula = false;
    int32_t Paso = 0; // twips
    float Ancho = 0, Alto = 0;

    bool operator==(const ImagenHoja& o) const {
        return Cuadricula == o.Cuadricula && Paso == o.Paso && Ancho == o.Ancho && Alto == o.Alto;
    }
    bool operator!=(const ImagenHoja& o) const { return !(*this == o); }
};

// MousePointer values: the platform's default pointer, or the MouseIcon.
constexpr int kPunteroPredeterminado = 0;
constexpr int kPunteroPropio = 99;

// The drawing sheet. Left and Top are 0 or negative: the viewport shows the
// sheet from (-Left, -Top) on.
struct Lamina {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    int MousePointer = kPunteroPropio;
    Puntero MouseIcon = Puntero::Cruz;
    ImagenHoja Imagen;
};

// The viewport; it has no border, so its inner size is its size.
struct Visor {
    float Width = 0, Height = 0;
};

// How the ruler lies.
enum class OrientacionRegla {
    VAB, // upright, from top to bottom
    HID, // across, from left to right
};

// The on-screen ruler. It gives itself its size from the orientation and the
// zoom factor.
struct EstadoRegla {
    OrientacionRegla Orientacion = OrientacionRegla::VAB;
    double FactorZOOM = 0.5; // sheet twips per model millimetre
    float Left = 0, Top = 0;
    bool Visible = true;

    static constexpr double kLargoMilimetros = 5000;
    static constexpr float kGrueso = 360; // twips
    static constexpr float kMargen = 90;  // twips before the 0 mark
    static constexpr float kCola = 450;   // twips after the last mark, room for its label

    float Largo() const { return float(kMargen + kLargoMilimetros * FactorZOOM + kCola); }
    bool Vertical() const { return Orientacion == OrientacionRegla::VAB; }
    float Width() const { return Vertical() ? kGrueso : Largo(); }
    float Height() const { return Vertical() ? Largo() : kGrueso; }
};
