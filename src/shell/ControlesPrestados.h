// Which symbols and texts of the sheet have a control now: one is lent to an
// element under the pointer, with the focus, dragged or stacked over a control,
// and taken back once nothing holds it; a text keeps its own once it had the focus.
#pragma once

#include "drawing/Dibujo.h"
#include "shell/ElementosPintados.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

class ControlesPrestados : public QObject {
    Q_OBJECT
public:
    using Entrada = ElementosPintados::Entrada;
    // Files a loaded element where it is shown now; none when it is not shown.
    using Archivar = std::function<Entrada*(TipoElemento tipo, int16_t n)>;
    // Makes an element's control, a child of the sheet.
    using Crear = std::function<QWidget*(TipoElemento tipo, int16_t n)>;

    // The controls' events are connected to receptor: a control taken back
    // leaves it.
    ControlesPrestados(Dibujo& d, ElementosPintados& pintados, Archivar archivar, Crear crear,
                       QObject* receptor);

    // The element's control, if it has one now.
    QWidget* De(TipoElemento tipo, int16_t n) const;
    // How many elements have a control now.
    int Cuantos() const { return int(controles_.size()); }

    // The element's control, made now if it has none; none for an empty slot or
    // a hidden element.
    QWidget* Materializar(TipoElemento tipo, int16_t n);
    // The control of the element under p, made now; the controls made for the
    // pointer elsewhere go back first.
    QWidget* En(QPoint p);
    // The control of the element next to the one of control actual in Tab order,
    // made now; none when actual is no element's or the element is the last one.
    QWidget* Vecino(QWidget* actual, bool siguiente);
    // Painted below a control it overlaps, an element would show through it: it
    // gets its control too; a control gets those painted in front of it.
    void Ordenar(Entrada& e);

    // The element's control, made now, is to be dragged once the event is over.
    void Arrastrar(TipoElemento tipo, int16_t n) { arrastre_ = Materializar(tipo, n); }
    void OlvidarArrastre() { arrastre_.clear(); }
    // The control to drag, if any; it is no longer held for it.
    QWidget* TomarArrastre();

    // The element is gone: its control goes too, quietly, later.
    void Quitar(TipoElemento tipo, int16_t n);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Whether a control behind the element overlaps it.
    bool SobreUnControl(const Entrada& e) const;
    // Gives the control back to the sheet once nothing holds it; punteroFuera when
    // the pointer is known to be off it, whatever Qt last told the control.
    void Liberar(TipoElemento tipo, int16_t n, bool punteroFuera);
    // Takes the control off the sheet; it may be inside one of its own events.
    void Retirar(TipoElemento tipo, int16_t n, QWidget* w);

    Dibujo& d_;
    ElementosPintados& pintados_;
    Archivar archivar_;
    Crear crear_;
    QObject* receptor_;
    std::map<std::pair<TipoElemento, int16_t>, QWidget*> controles_;
    // Texts whose control took the focus: they keep it.
    std::set<std::pair<TipoElemento, int16_t>> fijados_;
    // Where the pointer last crossed the sheet, in its pixels.
    QPoint punteroEn_;
    QPointer<QWidget> arrastre_;
};
