// What the wall dialog shows of a wall and how its "Aplicar" and "Cancelar" write
// the wall and its template: the dialog's logic on texts, free of widgets.
#pragma once

#include "drawing/Dibujo.h"

#include <QString>

#include <cstdint>

// The dialog's layout, chosen by the wall's Tipo when it opens: "Muro", "Pilar",
// any other value, or the layout as designed when the Tipo cannot be read.
enum class DisenoParedProp { Disenado, Muro, Tabique, Pilar };

// The boxes' texts when the dialog opens. A field that cannot be read leaves its
// box empty.
struct TextosParedProp {
    QString Longitud, Angulo, AnchoMuro, AnchoTabique, InicialX, InicialY;
    DisenoParedProp Diseno = DisenoParedProp::Disenado;
};
TextosParedProp TextosDePared(const Dibujo& d, int16_t VarPared);

// Which type option is selected when "Aplicar" is pressed.
enum class OpcionTipo { Ninguna, Muro, Tabique };

// What the user leaves in the dialog.
struct EntradaParedProp {
    QString Longitud, Angulo, AnchoMuro, AnchoTabique;
    OpcionTipo Opcion = OpcionTipo::Ninguna;
    bool Predeterminar = false; // "Salvar  como predeterminados" ticked
    bool Pilar = false;         // the pillar layout: "Anchura" is AnchoMuro's box
};

// "Aplicar": the template when asked, then the wall, written from the texts; a
// text that does not read leaves its field unchanged, and so does, with a beep,
// a value the wall cannot take: a negative measure, one beyond the largest sheet
// (MedidaAdmitida, GruesoAdmitido), an angle that is not a whole number the
// kernels can turn, a wall that would reach beyond the sheet (ParedAdmitida). A new wall is drawn
// and becomes "Edicion"; an existing one is redrawn as a plain rectangle with both caps shown.
void AplicarParedProp(Dibujo& d, int16_t VarPared, const EntradaParedProp& entrada);
// "Cancelar": a wall that is still "Nuevo" is unloaded; its slot stays empty.
void CancelarParedProp(Dibujo& d, int16_t VarPared);

// A length or thickness box's text in millimetres (metres × 1000); false when
// the text is not a finite number.
bool LeerMetros(const QString& texto, double& milimetros);
// The angle box's text; false unless it is a whole number the kernels can turn
// (AnguloAdmitido).
bool LeerAngulo(const QString& texto, int16_t& angulo);
