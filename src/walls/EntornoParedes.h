// What the wall interaction needs from the main window and from the windows and
// doors: the drag step, the sheet's focus and pointer, the owner of the dialogs,
// and the window and door routines. The main window implements it.
#pragma once

#include "platform/Graficos.h"

#include <cstdint>

class QWidget;

class EntornoParedes {
public:
    virtual ~EntornoParedes() = default;

    // ObjetoMovido = the handle, then the drag step Movimiento(X, Y): the handle
    // moves so that its grab point (AgarreX, AgarreY) lies under the pointer.
    virtual void Movimiento(Asa& ObjetoMovido, float X, float Y) = 0;
    // With immediate drag off: the platform's drag-and-drop of ParedPick(n).
    virtual void IniciarArrastre(int16_t n) = 0;
    // The input focus to the sheet Picture1.
    virtual void EnfocarHoja() = 0;
    // The sheet's pointer: the standard arrow, or the cross (its custom icon Cruz).
    virtual void PunteroFlecha() = 0;
    virtual void PunteroCruz() = 0;
    // The main window: it owns the dialogs, which dock on its right edge.
    virtual QWidget* VentanaPrincipal() = 0;

    // Windows and doors: a handle back to white and to the back (a missing one is
    // passed over), and every window and door hosted by wall n deleted.
    virtual void DesmarcarVentana(int16_t n) = 0;
    virtual void DesmarcarPuerta(int16_t n) = 0;
    virtual void EliminarHuecosPared(int16_t n) = 0;
};
