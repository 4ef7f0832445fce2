// What the window and door dialogs share: the frame that draws the preview, the
// latching point buttons with their picture, the "Aplicar" and "Cancelar"
// buttons, the alignment options and the distance and length boxes, loading
// when first shown, docking, and closing without writing.
#pragma once

#include "drawing/Dibujo.h"
#include "openings/ui/PropiedadesHueco.h"
#include "openings/ui/PuntosMuestra.h"
#include "platform/Graficos.h"
#include "platform/ui/DisenoDialogo.h"

#include <QDialog>
#include <QGroupBox>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SSRibbon;

// A frame that draws the shown lines of a preview, in twips inside it.
class MarcoMuestra : public QGroupBox {
public:
    MarcoMuestra(const QString& titulo, QWidget* padre) : QGroupBox(titulo, padre) {}
    void Lineas(const Segmento* primera, int cuantas);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Segmento* lineas_ = nullptr;
    int cuantas_ = 0;
};

// The 20 × 20 picture of the point buttons: a red dot crossed by a black X on
// light grey.
QIcon ImagenPunto();
// A latching point button of a group, 345 twips square, hidden until shown.
SSRibbon* BotonPunto(const char* nombre, int indice, int grupo, QWidget* marco);

// An option button unselected, even the selected one of its group.
void Deseleccionar(QRadioButton* opcion);
// A control's place from the preview's point.
void MoverBoton(SSRibbon* boton, PuntoMuestra esquina);

// The end buttons as loading sets them from a three-valued choice: for oculto
// both hidden and Lado1 down, for "Izquierda" both shown and Lado1 down, for
// "Derecha" both shown and Lado2 down. Any other value changes nothing.
enum class Lados { Otro, Ocultos, Visibles };
Lados CargarLados(bool oculto, bool izquierda, bool derecha, SSRibbon* Lado1, SSRibbon* Lado2);
template <class E>
Lados CargarLados(const Codigo<E>& valor, E oculto, SSRibbon* Lado1, SSRibbon* Lado2) {
    return CargarLados(valor == oculto, valor == E::Izquierda, valor == E::Derecha, Lado1, Lado2);
}

class DialogoHueco : public QDialog {
    Q_OBJECT
public:
    // Event procedures.
    // "Cancelar": closes, writing nothing.
    void Command2_Click();
    virtual void optAlineacion_Click(int Index) = 0;
    virtual void Punto1_Click(bool Pulsado) = 0;
    virtual void Punto2_Click(bool Pulsado) = 0;

protected:
    // principal: the main window, owner of the dialog, on whose right edge it
    // docks. The client area and the buttons' top are in twips.
    DialogoHueco(Dibujo& d, QWidget* principal, const char* nombre, double ancho, double alto,
                 double topBotones, double leftCancelar, double leftAplicar);

    virtual void Form_Load() = 0;
    virtual void Command1_Click() = 0;
    // The latching groups of the point buttons: the face (Punto1, Punto2) and the
    // end (Lado1, Lado2).
    static constexpr int kGrupoPuntos = 1, kGrupoLados = 2;

    // Each option of the pair runs procedimiento with its index when a click
    // leaves it selected.
    void ConectarOpciones(const std::array<QRadioButton*, 2>& opciones,
                          const std::function<void(int)>& procedimiento);
    // The alignment options and the face buttons run their event procedures.
    void ConectarAlineacionYPuntos();
    // The point buttons at the preview's points, and the preview redrawn.
    template <class Muestra> void MoverBotones(const Muestra& m) {
        MoverBoton(Punto1, m.Punto1);
        MoverBoton(Punto2, m.Punto2);
        MoverBoton(Lado1, m.Lado1);
        MoverBoton(Lado2, m.Lado2);
        Frame1->update();
    }
    // Docks the dialog on the main window's right edge, 350 twips below its top.
    void Acoplar();
    // "Aplicar" done: the dialog closes, unless fuera names the box whose value
    // was not written, as it would take the opening beyond the largest sheet:
    // that box is then refused and the dialog stays.
    void Aplicado(CajaHueco fuera);
    // The millimetres in both boxes, read before anything is written; at the
    // first box that does not read, the box refused and false. A greyed distance
    // box cannot be mended, so it is never refused: its text is written back
    // unchecked, or the stored distance guardada kept when it is no number.
    bool LeerCajas(QLineEdit* distancia, QLineEdit* longitud, double guardada, double& Distancia,
                   double& Longitud);
    // A box refused: a beep, and the box takes the focus with its text selected.
    static void Rechazar(QLineEdit* caja);

    void showEvent(QShowEvent* e) override;
    // Escape and the title bar's close box press "Cancelar".
    void reject() override;

    Dibujo& d_;
    bool cerrado_ = false;
    QPushButton* Command1;
    QPushButton* Command2;
    MarcoMuestra* Frame1;
    SSRibbon* Punto1;
    SSRibbon* Punto2;
    SSRibbon* Lado1;
    SSRibbon* Lado2;
    std::array<QRadioButton*, 2> optAlineacion{};
    QLineEdit* TxtDistancia;
    QLineEdit* txtLongitud;
    QCheckBox* Check1;

private:
    QWidget* principal_;
    bool cargado_ = false;
};
