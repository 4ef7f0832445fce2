// Mouse buttons and shift keys as the program's event procedures receive them:
// 1 left, 2 right, 4 middle, added together; 1 Shift, 2 Ctrl, 4 Alt.
#pragma once

#include <Qt>

constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;
constexpr int vbKeyDelete = 46;

inline int BotonVB(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
           (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

inline int ShiftVB(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}
