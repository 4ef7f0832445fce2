// The furniture and fixture symbols and the free texts on the sheet: files each
// shown one where the sheet paints it, in their stacking order above its other
// items, and keeps them in step with their elements. Which of them have a control
// now is ControlesPrestados' part: thousands of child widgets would make Qt weigh
// each one on every repaint. The controls' events run the program's event
// procedures, in the environment EntornoVista.
#pragma once

#include "drawing/Dibujo.h"
#include "shell/ControlesPrestados.h"
#include "shell/ElementosPintados.h"
#include "shell/EntornoVista.h"

#include <QFont>
#include <QObject>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ControlMueble;
class ControlTextoLibre;
class Hoja;
class ImagenesTexto;
class QPainter;

class VistaElementos : public QObject {
    Q_OBJECT
public:
    // The controls become children of the sheet hoja, which paints the rest.
    VistaElementos(Dibujo& d, Hoja* hoja);
    ~VistaElementos() override;

    // The event procedures' environment for these elements.
    EntornoVista& Entorno() { return entorno_; }
    // Which elements have a control now.
    ControlesPrestados& Prestados() { return prestados_; }
    // How many elements have a control now.
    int Controles() const;
    // Whether slot n holds an element (a shown one, when soloVisible).
    bool Cargado(TipoElemento tipo, int16_t n, bool soloVisible) const;
    // ZOrder: to the front of the elements painted and of the controls.
    void AlFrente(TipoElemento tipo, int16_t n);

    // Brings every element that was written in step: its control, or where and
    // how the sheet paints it.
    void Sincronizar();
    // The same for a change of many elements at once (a zoom step): the sheet is
    // repainted whole, once, instead of each element asking for its own repaint.
    void SincronizarEnBloque();

    // Starts the platform's drag-and-drop of a control; the sheet takes the drop.
    std::function<void(QWidget& control)> IniciarArrastre;

private:
    using Entrada = ElementosPintados::Entrada;

    // Files a loaded element where it is shown now, repainting where it was and
    // is when repintar; none, and off the sheet, when it is not shown.
    Entrada* Archivar(TipoElemento tipo, int16_t n, bool repintar);
    // Makes an element's control, its events handed to their procedures.
    QWidget* Crear(TipoElemento tipo, int16_t n);
    // Asks the sheet to repaint zona once the running event is over.
    void Repintar(const QRegion& zona);
    // Paints the elements without a control that meet region, back to front.
    void Pintar(QPainter& g, const QRegion& region);
    ControlMueble* CrearMueble(TipoMueble tipo, int16_t n);
    ControlTextoLibre* CrearTexto(int16_t n);
    void Quitar(TipoElemento tipo, int16_t n);
    void Tocado(TipoElemento tipo, int16_t n);
    void Alcanzar(bool enBloque);
    // Runs an event procedure, then the drag it asked for and the catching up.
    void Atender(const std::function<void()>& procedimiento);

    Dibujo& d_;
    Hoja* hoja_;
    QFont letra_;
    EntornoVista entorno_;
    ElementosPintados pintados_;
    // Paints the texts that have no control of their own.
    std::unique_ptr<ImagenesTexto> imagenes_;
    ControlesPrestados prestados_;
    QRegion porRepintar_;
    bool repintarTodo_ = false;
    // Written elements, repeats and all, until the next catching up.
    std::vector<std::pair<TipoElemento, int16_t>> tocados_;
    bool alcancePendiente_ = false;
    int profundidad_ = 0;
};

// The platform's drag-and-drop of a control, carrying the sheet's drag format.
void ArrastrarControl(QWidget& control);
