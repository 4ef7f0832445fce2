// What the handlers of the symbols, the free texts and the palettes need of the
// controls on the sheet: the controls that show furniture and text elements, their
// stacking order, focus and drag-and-drop, text measuring and the deferred dialogs.
#pragma once

#include "drawing/ControlMovible.h"
#include "drawing/ElementoMueble.h"
#include "drawing/TiposElemento.h"

#include <QString>

#include <cstdint>

// Width and height in twips.
struct MedidaTexto {
    float Ancho = 0, Alto = 0;
};

class EntornoElementos {
public:
    virtual ~EntornoElementos() = default;

    // The control of element n of a furniture kind or of TextoLibre; an error
    // when it has none.
    virtual ControlMovible& Control(TipoElemento tipo, int16_t n) = 0;
    // ZOrder: to the front of the sheet's controls.
    virtual void AlFrente(TipoElemento tipo, int16_t n) = 0;
    // Drag: begins the platform's drag-and-drop of the control.
    virtual void Arrastrar(TipoElemento tipo, int16_t n) = 0;
    // SetFocus, which raises the control's focus-gained event.
    virtual void Enfocar(TipoElemento tipo, int16_t n) = 0;
    virtual bool TieneFoco(TipoElemento tipo, int16_t n) const = 0;
    // TamañoTexto: what a string takes in the text boxes' font at this size; its
    // height is that of a text box showing it, glyphs clear of the box's border.
    virtual MedidaTexto TamanoTexto(const QString& texto, double puntos) = 0;
    // Timer2 on: the table, chair or seating dialog opens at its tick.
    virtual void ActivarTimer2() = 0;
    // Shows the kind's dialog modally on slot Numero.
    virtual void MostrarDialogoMueble(TipoMueble tipo, int16_t Numero) = 0;
};

inline TipoElemento ElementoDe(TipoMueble tipo) {
    return TipoElemento(int(tipo));
}
