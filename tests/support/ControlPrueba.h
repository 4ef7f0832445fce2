// A movable control for tests: its place kept in twips, and its moves counted.
#pragma once

#include "drawing/ControlMovible.h"

struct ControlPrueba : ControlMovible {
    float left = 0, top = 0;
    int movimientos = 0;
    float Left() const override { return left; }
    float Top() const override { return top; }
    void Move(float Left, float Top) override {
        left = Left;
        top = Top;
        ++movimientos;
    }
};
