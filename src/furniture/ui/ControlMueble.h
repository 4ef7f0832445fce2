// The control of one furniture or fixture element on the sheet: it paints its
// symbol at its own FactorZOOM, takes the symbol's size, takes the focus when
// pressed, and raises the symbol's events in twips inside itself. It answers the
// pointer only on its symbol's lines and inside them, so that a symbol below
// shows through the empty parts of its rectangle outside the outline to the
// pointer as it does to the eye.
#pragma once

#include "canvas/LienzoGrabador.h"
#include "drawing/ControlMovible.h"
#include "drawing/Dibujo.h"
#include "drawing/ElementoMueble.h"

#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <vector>

// A symbol's box on the sheet in pixels and the primitives it draws there.
struct FiguraMueble {
    QRect caja;
    std::vector<Primitiva> trazos;
};
FiguraMueble FiguraDe(const ElementoMueble& m);
// The box alone, without keeping what it draws.
QRect CajaMueble(const ElementoMueble& m);
// Where, in a box of that size from its corner, the symbol takes the pointer:
// within a few pixels of what it draws and inside that. Empty for the whole box.
QRegion ZonaDe(const ElementoMueble& m, QSize tamano, const std::vector<Primitiva>& trazos);

class ControlMueble : public QWidget, public ControlMovible {
    Q_OBJECT
public:
    ControlMueble(Dibujo& d, TipoMueble tipo, int16_t Index, QWidget* hoja);
    ~ControlMueble() override;

    TipoMueble Tipo() const { return tipo_; }
    int16_t Index() const { return index_; }

    // The element's place on the sheet in twips; a move writes the element and
    // the control follows at once.
    float Left() const override;
    float Top() const override;
    void Move(float Left, float Top) override;
    float Width() const;
    float Height() const;

    // Brings place, size, visibility and picture in step with the element.
    void Sincronizar();

signals:
    void GotFocus(int16_t Index);
    void LostFocus(int16_t Index);
    void MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void DblClick(int16_t Index);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // The symbol's own: it must not reach the sheet, where a release pans.
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    const ElementoMueble& Elemento() const;
    // The pointer's zone follows the picture: built again only when the size or
    // the primitives drawn change, not when the symbol merely moves.
    void AjustarZona(std::vector<Primitiva> trazos);

    Dibujo& d_;
    TipoMueble tipo_;
    int16_t index_;
    QSize tamanoZona_;
    std::vector<Primitiva> trazosZona_;
};
