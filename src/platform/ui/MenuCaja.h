// The standard menu of a one-line text box with its "Pegar" taken over, for a box
// whose filter must see what a paste brings before the box does.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

// The box's own menu, which deletes itself once closed, its "Pegar" calling pegar
// instead of the box's paste.
QMenu* MenuConPegar(QLineEdit* caja, std::function<void()> pegar);
