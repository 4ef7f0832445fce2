// The crop dialog's selection without its widgets: the frame Shape1 drawn with
// the mouse (new, grow, move) and the crop rectangle it gives on the picture.
#pragma once

#include "platform/Graficos.h"

#include <QRect>
#include <QString>

#include <cstdint>

// Scroll bar steps a growing frame asks for when the pointer leaves the viewport.
struct AvanceBarras {
    bool H = false, V = false;
};

// Where the frame is in its press, move and release.
enum class EstadoRecorte {
    Ninguno,   // nothing pressed yet
    Nuevo,     // pressed outside the frame: a new one starts at the next move
    Seguir,    // a new frame grows with the pointer
    Mover,     // pressed inside the frame: it follows the pointer
    Terminado, // released
};

class SeleccionRecorte {
public:
    // The frame, twips in the picture: hidden at first, outside the picture.
    Marco Shape1{-930, 630, 15, 15, false};

    EstadoRecorte EstadoSeleccion = EstadoRecorte::Ninguno;
    float SelX = 0, SelY = 0;
    float SelAncho = 0;
    int32_t SelAlto = 0;
    bool PrimerMovimiento = false;
    float DespX = 0;
    int32_t DespY = 0;
    float AnchoPx = 0;
    double AltoPx = 0;
    float OrigenXPx = 0;
    int32_t OrigenYPx = 0;

    // A press with any button: a new frame outside the last one, a move inside it.
    void Pulsar(float X, float Y);
    // A move; only the left button alone acts. The picture's place in the viewport
    // (its Left and Top, 0 or negative) and the viewport's size are in twips.
    AvanceBarras Mover(int Button, float X, float Y, float laminaLeft, float laminaTop,
                       float visorAncho, float visorAlto);
    // A release with any button: the frame recorded and the crop worked out for a
    // picture of W by H twips; the pixels to copy come back, inside the picture.
    QRect Soltar(float W, float H);
    // "Reiniciar": the frame hidden just past the picture's right edge.
    void Reiniciar(float W);
    // The crop of the frame as the last release left it, in pixels of the picture
    // (ancho by alto pixels), clipped to it.
    QRect Pixeles(int ancho, int alto) const;
};
