// The main window's layout in twips at every resize, the main toolbar's buttons,
// and where the ruler docks or centres itself in the viewport.
#pragma once

#include "drawing/Dibujo.h"

#include <array>

struct RectTwips {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

// The layout counts the window's outer size: the client area plus the frame it
// was drawn around, so that the scroll bars end flush with the client area.
constexpr float kMarcoAncho = 120;
constexpr float kMarcoAlto = 505;

constexpr float kAltoSSPanel1 = 855;
constexpr float kAnchoSSPanel2 = 1485;
constexpr float kGruesoBarra = 255;
// The docked ruler's left, counted back from the viewport's right edge.
constexpr float kReglaDesdeDerecha = 380;

struct BotonBarra {
    const char16_t* Caption;
    float Left;
    float Width;
};
constexpr float kTopBoton = 30;
constexpr float kAltoBoton = 795;
// BttPrincipal(0..9); "Salir" (9) is placed by the layout.
extern const std::array<BotonBarra, 10> kBttPrincipal;
constexpr int kBotonSalir = 9;

struct Disposicion {
    RectTwips SSPanel1, SSPanel2, Salir, ContImagen, VScroll1, HScroll1;
};

// The layout for a client area of the given size in twips. A viewport that
// would have no positive size gets none.
Disposicion CalcularDisposicion(float AnchoCliente, float AltoCliente);

// What a resize does to the drawing state: the viewport's size, the scroll bars
// in step with the sheet, and the ruler shown and docked.
void AplicarDisposicion(Dibujo& d, const Disposicion& disp);

// The ruler shown upright at the viewport's right edge.
void AcoplarRegla(Dibujo& d);

// A double-click on the empty sheet: a docked ruler lies across the middle of
// the viewport, any other goes back to its dock; hidden or not, it shows.
void AlternarRegla(Dibujo& d);
