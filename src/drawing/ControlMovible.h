// What the drag step and the drop on the sheet need of a draggable control: its
// place on the sheet in twips and one move that keeps its size.
#pragma once

class ControlMovible {
public:
    virtual ~ControlMovible() = default;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual void Move(float Left, float Top) = 0;
};
