// The walls' side of the main window: pressing, hovering, dragging and
// double-clicking the three handles of a wall, the click dispatcher that a
// release over a handle runs, and the opening of the wall dialog.
#pragma once

#include "drawing/Dibujo.h"
#include "walls/ArrastrePared.h"
#include "walls/EntornoParedes.h"

#include <cstdint>

// The three handles of a wall: ParedPick (start), ParedPickBIS (end) and
// ParedPickCentro (centre).
enum class AsaPared { Inicio, Fin, Centro };

// X and Y are the pointer's position inside the handle in twips; Button adds
// 1 left, 2 right and 4 middle.
class InteraccionParedes {
public:
    InteraccionParedes(Dibujo& d, EntornoParedes& e);

    // Methods of the main window.
    void PinchoPared(int16_t Index, int Button, int Shift, float X, float Y);
    void MoverPared(int16_t Index);
    void AlinearPared(int16_t Index);
    // Opens the wall dialog for wall Index; with ComprobarArrastre only while
    // immediate drag is on. A grouped wall is first offered for ungrouping.
    void AbreParedProp(int16_t Index, bool ComprobarArrastre = false);

    // Events of the handles, one family for the three.
    void MouseDown(AsaPared asa, int16_t Index, int Button, int Shift, float X, float Y);
    void MouseMove(AsaPared asa, int16_t Index, int Button, int Shift, float X, float Y);
    void DblClick(AsaPared asa, int16_t Index);
    // A release over any handle is one click on the wall: the dispatcher.
    void ParedPick_MouseUp(int16_t Index, int Button, int Shift, float X, float Y);

    // The drop on the sheet, at sheet point (X, Y), of the start handle that a
    // press on wall Index dragged with immediate drag off: the handle pressed
    // lands with its grab point on the drop point and an ungrouped wall follows
    // whole, as after an immediate drag; a grouped wall stays.
    void ParedPick_DragDrop(int16_t Index, float X, float Y);

private:
    void PasoArrastre(AsaPared asa, int16_t Index, float X, float Y);
    void SeguirAsa(AsaPared asa, int16_t Index);
    void ModoAspa();
    void Separar(int16_t Index);
    void UnirCon(int16_t Index, void (*unir)(Dibujo&));
    // The pending window or door put into wall Index through its dialog.
    void ColocarVentana(int16_t Index);
    void ColocarPuerta(int16_t Index);

    Dibujo& d_;
    EntornoParedes& e_;
    DesfasesPared desfases_;
    AsaPared asaPulsada_ = AsaPared::Inicio;
};
