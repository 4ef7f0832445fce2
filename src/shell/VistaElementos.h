// The furniture and fixture symbols and the free texts on the sheet. The sheet
// paints them, in their stacking order above its other items; an element gets
// its control only while it needs one: under the pointer, with the focus, being
// dragged, or asked for. Thousands of child widgets would make Qt weigh each one
// on every repaint. The controls' events run the program's event procedures, for
// which this is the environment.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"
#include "shell/ElementosPintados.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class ControlMueble;
class ControlTextoLibre;
class Hoja;
class ImagenesTexto;
class QPainter;

class VistaElementos : public QObject, public EntornoElementos {
    Q_OBJECT
public:
    // The controls become children of the sheet hoja, which paints the rest.
    VistaElementos(Dibujo& d, Hoja* hoja);
    ~VistaElementos() override;

    // The control of a shown element, made now if it has none, and kept from then
    // on; none for an empty slot or a hidden element that never had one.
    ControlMueble* Mueble(TipoMueble tipo, int16_t n);
    ControlTextoLibre* Texto(int16_t n);
    // How many elements have a control now.
    int Controles() const;

    // Brings every element that was written in step: its control, or where and
    // how the sheet paints it.
    void Sincronizar();
    // The same for a change of many elements at once (a zoom step): the sheet is
    // repainted whole, once, instead of each element asking for its own repaint.
    void SincronizarEnBloque();

    // Starts the platform's drag-and-drop of a control; the sheet takes the drop.
    std::function<void(QWidget& control)> IniciarArrastre;

    ControlMovible& Control(TipoElemento tipo, int16_t n) override;
    void AlFrente(TipoElemento tipo, int16_t n) override;
    void Arrastrar(TipoElemento tipo, int16_t n) override;
    void Enfocar(TipoElemento tipo, int16_t n) override;
    bool TieneFoco(TipoElemento tipo, int16_t n) const override;
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override;
    void ActivarTimer2() override;
    void MostrarDialogoMueble(TipoMueble tipo, int16_t Numero) override;

signals:
    // Timer2 asked for, and a furniture dialog asked for on slot Numero.
    void Timer2Pedido();
    void DialogoMueblePedido(TipoMueble tipo, int16_t Numero);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using Entrada = ElementosPintados::Entrada;
    class SinControl;

    QWidget* Widget(TipoElemento tipo, int16_t n) const;
    // Whether slot n holds an element (a shown one, when soloVisible).
    bool Cargado(TipoElemento tipo, int16_t n, bool soloVisible) const;
    // Files a loaded element where it is shown now, repainting where it was and
    // is when repintar; none, and off the sheet, when it is not shown.
    Entrada* Archivar(TipoElemento tipo, int16_t n, bool repintar);
    // The control of the element under p, made now; the controls made for the
    // pointer elsewhere go back first.
    QWidget* ControlEn(QPoint p);
    // The control of the element next to the one of control actual in Tab order,
    // made now; none when actual is no element's or the element is the last one.
    QWidget* ControlVecino(QWidget* actual, bool siguiente);
    // The element's control, made now if it has none; none for an empty slot or
    // a hidden element.
    QWidget* Materializar(TipoElemento tipo, int16_t n);
    // Whether a control behind the element overlaps it.
    bool SobreUnControl(const Entrada& e) const;
    // Painted below a control it overlaps, an element would show through it: it
    // gets its control too; a control gets those painted in front of it.
    void Ordenar(Entrada& e);
    // Gives the control back to the sheet once nothing holds it; punteroFuera when
    // the pointer is known to be off it, whatever Qt last told the control.
    void Liberar(TipoElemento tipo, int16_t n, bool punteroFuera);
    // Asks the sheet to repaint zona once the running event is over.
    void Repintar(const QRegion& zona);
    // Paints the elements without a control that meet region, back to front.
    void Pintar(QPainter& g, const QRegion& region);
    void CrearMueble(TipoMueble tipo, int16_t n);
    void CrearTexto(int16_t n);
    void Quitar(TipoElemento tipo, int16_t n);
    void Tocado(TipoElemento tipo, int16_t n);
    void Alcanzar(bool enBloque);
    // Runs an event procedure, then the drag it asked for and the catching up.
    void Atender(const std::function<void()>& procedimiento);

    Dibujo& d_;
    Hoja* hoja_;
    QFont letra_;
    ElementosPintados pintados_;
    // Paints the texts that have no control of their own.
    std::unique_ptr<ImagenesTexto> imagenes_;
    QRegion porRepintar_;
    bool repintarTodo_ = false;
    // Where the pointer last crossed the sheet, in its pixels.
    QPoint punteroEn_;
    // Elements asked for by their control, or whose text took the focus: they
    // keep it.
    std::set<std::pair<TipoElemento, int16_t>> fijados_;
    std::map<std::pair<TipoElemento, int16_t>, std::unique_ptr<SinControl>> sinControl_;
    std::array<std::map<int16_t, ControlMueble*>, kTiposMueble> muebles_;
    std::map<int16_t, ControlTextoLibre*> textos_;
    // Written elements, repeats and all, until the next catching up.
    std::vector<std::pair<TipoElemento, int16_t>> tocados_;
    bool alcancePendiente_ = false;
    QPointer<QWidget> arrastre_;
    // A text's measure by text and font size: each costs a layout of its glyphs.
    QHash<QPair<QString, double>, MedidaTexto> medidas_;
    int profundidad_ = 0;
};

// The platform's drag-and-drop of a control, carrying the sheet's drag format.
void ArrastrarControl(QWidget& control);
