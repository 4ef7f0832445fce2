// The main window Planzor: owns the drawing state, lays out the toolbar, the
// palette panel, the viewport with the sheet, its scroll bars and the ruler, and
// turns their events into the program's event procedures.
#pragma once

#include "drawing/Dibujo.h"
#include "files/OrdenesArchivo.h"
#include "sheet/Disposicion.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class BotonImagen;
class EnlaceParedes;
class Hoja;
class InteraccionParedes;
class PanelPaletas;
class QScrollBar;
class Regla;
class SSPanel;
class VistaElementos;

class Planzor : public QWidget {
    Q_OBJECT
public:
    explicit Planzor(QWidget* padre = nullptr);
    ~Planzor() override;

    Dibujo& dibujo() { return d_; }

    // Controls, under their program names.
    Hoja* Picture1() const { return picture1_; }
    QWidget* ContImagen() const { return contImagen_; }
    QScrollBar* HScroll1() const { return hScroll1_; }
    QScrollBar* VScroll1() const { return vScroll1_; }
    Regla* ReglaControl() const { return regla_; }
    BotonImagen* BttPrincipal(int Index) const { return bttPrincipal_.at(Index); }
    SSPanel* SSPanel1() const { return ssPanel1_; }
    SSPanel* SSPanel2() const { return ssPanel2_; }
    QTimer& Timer2() { return timer2_; }
    // The wall handles' events, the wall dialog and the wall operations.
    InteraccionParedes& Paredes();
    // The symbols' and texts' controls on the sheet, and the palettes in SSPanel2.
    VistaElementos* Elementos() const { return elementos_; }
    PanelPaletas* Paletas() const { return paletas_; }

    // The program's operations and event procedures of this window.
    void Form_Load();
    void Form_Resize();
    void ResetearDibujo();
    void ActualizarBarras();
    void DibujarCuadricula();
    void QuitarBordeElevado();
    void BttPrincipal_Accion(int Index);
    void BttPrincipal_MouseMove(int Index);
    void Form_KeyDown(int KeyCode, int Shift);
    void Timer2_Timer();
    void HScroll1_Change();
    void VScroll1_Change();
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);
    void Picture1_DblClick();
    void Picture1_DragDrop(QObject* Source, float X, float Y);
    void Regla_MouseDown(int Button, int Shift, float X, float Y);
    void Regla_MouseMove(int Button, int Shift, float X, float Y);
    void Regla_DblClick();
    // Shows the wall dialog, modally, for the new wall in slot VarPared.
    void MostrarParedProp(int16_t VarPared);

    // Brings the widgets in step with the drawing state.
    void AplicarVista();

    // The drawing file's commands and the bitmap export.
    virtual void AbrirDibujo();
    virtual void GuardarDibujo();
    virtual void EnviarA();
    // Zoom, the options dialog, and the properties and deletion of the selection.
    virtual void EjecutarZOOM();
    virtual void MostrarPropiedades();
    virtual void EliminarElemento(bool BorrarParedSiempre);
    virtual void EliminarTodos();
    virtual void MostrarOpciones();

    // Asks whether to leave the program unsaved, as "Salir" does; false when not.
    bool ConfirmarSalida();
    // Ends the program at once: every window goes and nothing is saved.
    virtual void TerminarPrograma();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // "Ayuda": the help file beside the program, or a message that it is missing.
    void AbrirAyuda();
    void CrearControles();
    void AplicarDisposicionControles();
    void DesmarcarResaltadas(bool salvoRojas);
    // The viewport's part that no other control lies over, if it is one rectangle.
    QRect VisorDescubierto() const;
    // The sheet moved by paso pixels, what stays in view copied rather than repainted.
    void DesplazarHoja(QPoint paso);

    Dibujo d_;
    Disposicion disposicion_;
    SSPanel* ssPanel1_ = nullptr;
    SSPanel* ssPanel2_ = nullptr;
    std::array<BotonImagen*, 10> bttPrincipal_{};
    QWidget* contImagen_ = nullptr;
    Hoja* picture1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    Regla* regla_ = nullptr;
    EnlaceParedes* enlaceParedes_ = nullptr;
    VistaElementos* elementos_ = nullptr;
    PanelPaletas* paletas_ = nullptr;
    QTimer timer2_;
    SalvarFicheros salvarFicheros_;
    // Set once the program is to end, so that closing its windows asks nothing more.
    bool terminando_ = false;

    // What the widgets last showed, so that a sync touches only what changed.
    ImagenHoja imagenMostrada_;
    Puntero iconoMostrado_ = Puntero::Cruz;
    int punteroMostrado_ = -1;
    EstadoRegla reglaMostrada_;
};
