// The frame that the eighteen furniture and fixture dialogs share: the index
// variable, docking on the main window's right edge, the load that reads the
// element (and keeps the dialog unseen when it cannot), the latching picture
// buttons, the size boxes, "Guardar como modelo", "Aplicar" and "Cancelar".
#pragma once

#include "drawing/Dibujo.h"
#include "furniture/TablasDialogosMueble.h"
#include "platform/ui/DisenoDialogo.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

// NuevoControl at a place of the furniture dialogs' tables.
template <class T>
T* NuevoControl(const QString& nombre, const QString& texto, QWidget* padre, const LugarDiseno& l) {
    return NuevoControl<T>(nombre, texto, padre, l.Left, l.Top, l.Width, l.Height);
}
template <class T> T* NuevoControl(const QString& nombre, QWidget* padre, const LugarDiseno& l) {
    return NuevoControl<T>(nombre, padre, l.Left, l.Top, l.Width, l.Height);
}

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SSRibbon;

class DialogoMueble : public QDialog {
    Q_OBJECT
public:
    // principal: the main window, on whose right edge the dialog docks; it owns
    // the dialog only when conDueno.
    DialogoMueble(Dibujo& d, TipoMueble tipo, QWidget* principal, bool conDueno);

    // The index variable: the slot edited, set by the opener before the load.
    // Each dialog also names it its own way (NumeroMesa, NumeroInodoro, ...).
    int16_t Numero = 0;

    TipoMueble Tipo() const { return tipo_; }

    // Reads the element and shows its values, writing nothing; false when it
    // cannot be read: the dialog is then closed and must not be shown.
    bool Form_Load();
    // "Aplicar": the size boxes, the template when asked, then closes; a size box
    // that holds no usable length keeps the dialog open instead (an emptied box
    // keeps its size).
    void Command1_Click();
    // "Cancelar", Escape and the close box: closes; what the buttons wrote stays.
    void Command2_Click();
    // Dist(Index): writes the button's code into the element at once; an index
    // outside the row writes nothing.
    virtual void Dist_Click(int Index);

    // The row of latching buttons, one code each (the table's are its own).
    std::vector<SSRibbon*> Dist;

    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    // Name, caption and client area in twips.
    void Disenar(const QString& nombre, const QString& caption, int ancho, int alto);
    // Check1 and the two command buttons.
    void Comunes(LugarDiseno check, LugarDiseno aplicar, LugarDiseno cancelar);
    // A latching button named nombre in marco, in the group of its siblings, whose
    // picture is the symbol as poner leaves the element (none when empty).
    SSRibbon* Boton(QWidget* marco, const QString& nombre, int indice, LugarDiseno lugar,
                    std::function<void(ElementoMueble&)> poner);
    // An option button of the design's narrow width: a smaller mark keeps its
    // caption whole.
    QRadioButton* Opcion(QWidget* padre, const QString& nombre, const QString& caption,
                         LugarDiseno lugar);
    // The same narrow mark for a placed check box; the gap after it narrows as far
    // as the caption needs to fit the width.
    static void MarcaEstrecha(QAbstractButton* boton);
    // The row Dist(0..) in marco: one button per code of Orientacion, at its
    // place; a click runs Dist_Click.
    void FilaBotones(QWidget* marco, const std::vector<BotonCodigo>& botones);
    // Load: the button of the code m holds down; none for a code of none.
    void PulsarCodigo(const ElementoMueble& m);
    // A size box: decimal key filter, whole text selected on focus.
    QLineEdit* Caja(QWidget* padre, const QString& nombre, LugarDiseno lugar);

    // The element in the slot Numero names; ErrElementoNoExiste when it is empty.
    const ElementoMueble& Leer() const;
    // The same for writing: the symbol on the sheet is redrawn.
    ElementoMueble& Escribir();
    // Writes a code into a member at once; an empty slot writes nothing.
    void EscribirCodigo(QString ElementoMueble::*miembro, const QString& codigo);
    void EscribirCodigo(Codigo<OrientacionMueble> ElementoMueble::*miembro,
                        OrientacionMueble codigo);
    // Writes a number into a member at once, and draws the pictures again; an empty
    // slot writes nothing.
    void EscribirNumero(double ElementoMueble::*miembro, double valor);
    // Load: option n of opciones (1 to maximo) chosen for a count that rounds to
    // n; none for a count outside, which the element keeps until one is chosen.
    static void ElegirCuenta(QRadioButton* const* opciones, double cuenta, int maximo);
    // Writes the boxes into their members, all or none, an emptied box keeping its
    // member; a refused box beeps and takes the focus with its text selected.
    // False when one was refused.
    bool EscribirCajas(const std::vector<std::pair<QLineEdit*, double ElementoMueble::*>>& cajas);

    // Load: sets the controls from the element; throws when it cannot be read.
    virtual void Cargar() = 0;
    // "Aplicar" step 1: the size boxes; false keeps the dialog open.
    virtual bool AplicarCajas() { return true; }
    // The buttons' pictures drawn again from the element as it now stands.
    void ActualizarImagenes();

    void showEvent(QShowEvent* e) override;
    void reject() override;

    Dibujo& d_;

private:
    struct Imagen {
        SSRibbon* boton;
        std::function<void(ElementoMueble&)> poner;
    };

    TipoMueble tipo_;
    QWidget* principal_;
    bool cerrado_ = false;
    std::vector<Imagen> imagenes_;
    std::vector<OrientacionMueble> codigos_; // of the row Dist
};
