// What the symbols' and texts' event procedures ask of the sheet, answered from
// the elements VistaElementos shows: their controls, or a stand-in where an
// element has none, their stacking order, focus and drag, text measures in the
// texts' font, and the dialogs that the main window opens.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class QWidget;
class VistaElementos;

class EntornoVista : public QObject, public EntornoElementos {
    Q_OBJECT
public:
    // Texts are measured in letra as the sheet hoja shows them.
    EntornoVista(Dibujo& d, VistaElementos& vista, const QFont& letra, QWidget* hoja);
    ~EntornoVista() override;

    ControlMovible& Control(TipoElemento tipo, int16_t n) override;
    void AlFrente(TipoElemento tipo, int16_t n) override;
    void Arrastrar(TipoElemento tipo, int16_t n) override;
    void Enfocar(TipoElemento tipo, int16_t n) override;
    bool TieneFoco(TipoElemento tipo, int16_t n) const override;
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override;
    void ActivarTimer2() override;
    void MostrarDialogoMueble(TipoMueble tipo, int16_t Numero) override;

    // The element is gone: its stand-in too, and the drag step no longer moves it.
    void Olvidar(TipoElemento tipo, int16_t n);

signals:
    // Timer2 asked for, and a furniture dialog asked for on slot Numero.
    void Timer2Pedido();
    void DialogoMueblePedido(TipoMueble tipo, int16_t Numero);

private:
    class SinControl;

    Dibujo& d_;
    VistaElementos& vista_;
    QFont letra_;
    QWidget* hoja_;
    std::map<std::pair<TipoElemento, int16_t>, std::unique_ptr<SinControl>> sinControl_;
    // A text's measure by text and font size: each costs a layout of its glyphs.
    QHash<QPair<QString, double>, MedidaTexto> medidas_;
};
