// The drawing sheet Picture1: paints the drawing's graphical items below its
// child widgets (symbols, texts) and turns the mouse into the event procedures
// of the sheet and of the pick handles, in sheet twips.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/PintarCuadricula.h"
#include "sheet/PintarHoja.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// The mouse events of a pick handle.
enum class EventoRaton { MouseDown, MouseMove, MouseUp, DblClick };

class Hoja : public QWidget {
    Q_OBJECT
public:
    Hoja(Dibujo& d, QWidget* padre);

    // The drag-and-drop of an element carries this format. A drop on the bare sheet
    // reports the drag's source: a ControlMovible is moved by the main window;
    // other sources (a handle's drag) are for their own subsystem to recognise.
    static const QString kFormatoArrastre;

    // Called while a press on a handle is handled: the platform's drag, begun only
    // once the pointer has moved the platform's drag distance with a button held.
    // Released before, the press was a click and its release reaches the handle.
    void ArrastrarAlMover(std::function<void()> arrastre);

    // The symbols and texts the sheet paints itself, above its other items, in a
    // region of it; whether one takes the pointer at a point; and the control
    // of the one that does, made then, or none.
    std::function<void(QPainter& g, const QRegion& region)> PintarElementos;
    std::function<bool(QPoint p)> ElementoEn;
    std::function<QWidget*(QPoint p)> ControlEn;
    // The control of the element after (before, unless siguiente) the one whose
    // control is actual, made then; none past the last one, or for another widget.
    std::function<QWidget*(QWidget* actual, bool siguiente)> ControlVecino;

signals:
    // The sheet's own events; X and Y in sheet twips.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void DblClick();
    void DragDrop(QObject* Source, float X, float Y);

    // A handle's events; X and Y in twips inside the handle. A press captures the
    // pointer for its handle until every button is up, as for a control; a
    // double-click comes instead of the second press.
    void EventoAsa(EventoRaton Evento, AsaEnPunto Asa, int Button, int Shift, float X, float Y);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Pixels around a changed item's bounds that its painting may reach.
    static constexpr int kMargenCambio = 2;
    // Up to this many rectangles a repaint goes rectangle by rectangle.
    static constexpr int kZonasSueltas = 16;
    // Invalidates where the sheet's items changed since the last time.
    void RepintarCambios();

    // Who receives the mouse: the sheet itself, or a handle.
    struct Destino {
        std::optional<AsaEnPunto> asa;
    };
    Destino DestinoEn(float X, float Y) const;
    // Sends one event to a destination; false when its handle is gone.
    bool Enviar(const Destino& a, EventoRaton evento, int Button, int Shift, float X, float Y);

    void SoltarCapturaSinBotones(Qt::MouseButtons otrosBotones);
    // Passes the event to the control of a painted element under the pointer, or
    // to the one a press began on; false when it is the sheet's.
    bool Reenviar(QMouseEvent* e);
    bool MovimientoDeArrastre(QMouseEvent* e);

    Dibujo& d_;
    CuadriculaPintada cuadricula_;
    std::optional<Destino> captura_;
    QPointer<QWidget> reenvio_;
    std::function<void()> arrastrePendiente_;
    QPoint puntoPulsado_;
};
