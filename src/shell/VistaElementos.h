// The controls of the furniture and fixture symbols and of the free texts on the
// sheet: one per loaded element from when it is first shown (a hidden element costs
// no widget), kept in step and removed with it. Their events run the program's
// event procedures, for which this is the environment.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class ControlMueble;
class ControlTextoLibre;

class VistaElementos : public QObject, public EntornoElementos {
    Q_OBJECT
public:
    // The controls become children of the sheet hoja.
    VistaElementos(Dibujo& d, QWidget* hoja);
    ~VistaElementos() override;

    ControlMueble* Mueble(TipoMueble tipo, int16_t n) const;
    ControlTextoLibre* Texto(int16_t n) const;

    // Brings every control whose element was written in step with it.
    void Sincronizar();
    // The same for a change of many controls at once (a zoom step): the sheet is
    // repainted whole, once, instead of each control asking for its own repaint.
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

private:
    QWidget* Widget(TipoElemento tipo, int16_t n) const;
    // Whether slot n holds an element (a shown one, when soloVisible).
    bool Cargado(TipoElemento tipo, int16_t n, bool soloVisible) const;
    // The element's control, made now if it has none yet; none for an empty slot
    // (or a hidden element, when soloVisible).
    QWidget* Asegurar(TipoElemento tipo, int16_t n, bool soloVisible);
    void CrearMueble(TipoMueble tipo, int16_t n);
    void CrearTexto(int16_t n);
    void Quitar(TipoElemento tipo, int16_t n);
    void Tocado(TipoElemento tipo, int16_t n);
    void Alcanzar(bool enBloque);
    // Runs an event procedure, then the drag it asked for and the catching up.
    void Atender(const std::function<void()>& procedimiento);

    Dibujo& d_;
    QWidget* hoja_;
    QFont letra_;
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
