// The drag step shared by every draggable element, and the grid snap of a
// selected symbol or text.
#pragma once

#include "drawing/ControlMovible.h"
#include "drawing/Dibujo.h"
#include "platform/Graficos.h"

// "Object variable not set": a drag step with nothing to move.
constexpr int ErrObjetoNoAsignado = 91;

// One step of an immediate drag: ObjetoMovido moves so that its grab point
// (AgarreX, AgarreY) lies under the pointer at (X, Y), twips inside the element.
// Throws at the first failing step, leaving the element where it was.
void Movimiento(Dibujo& d, float X, float Y);

// Left and top truncated toward zero onto the grid of Cuadricula × FactorZoomActual
// twips. A step under one twip snaps nothing: the grid would have no lines.
void AjustarACuadricula(const Dibujo& d, ControlMovible& control);

// A pick handle seen as a draggable control.
class AsaMovible : public ControlMovible {
public:
    explicit AsaMovible(Asa& asa) : asa_(&asa) {}
    float Left() const override { return asa_->Left; }
    float Top() const override { return asa_->Top; }
    void Move(float Left, float Top) override {
        asa_->Left = Left;
        asa_->Top = Top;
    }

private:
    Asa* asa_;
};
