// The main window's side of the wall, window and door handles: turns the sheet's
// handle events into their handlers and gives them the drag step, the sheet's
// focus and pointer, and the window and door routines.
#pragma once

#include "openings/ui/EntornoHuecos.h"
#include "openings/ui/InteraccionHuecos.h"
#include "sheet/Movimiento.h"
#include "walls/EntornoParedes.h"
#include "walls/InteraccionParedes.h"

#include <QObject>

#include <functional>

class Hoja;
enum class EventoRaton;
class Planzor;

class EnlaceParedes : public QObject, public EntornoParedes, public EntornoHuecos {
    Q_OBJECT
public:
    EnlaceParedes(Planzor& principal, Hoja& hoja);

    InteraccionParedes& Paredes() { return paredes_; }
    InteraccionHuecos& Huecos() { return huecos_; }

    void Movimiento(Asa& ObjetoMovido, float X, float Y) override;
    // Deferred until the pointer moves the drag distance: a press released short
    // of it is a click on the wall.
    void IniciarArrastre(int16_t n) override;
    void EnfocarHoja() override;
    void PunteroFlecha() override;
    void PunteroCruz() override;
    QWidget* VentanaPrincipal() override;
    void DesmarcarVentana(int16_t n) override;
    void DesmarcarPuerta(int16_t n) override;
    void EliminarHuecosPared(int16_t n) override;

    // The platform's drag-and-drop of ParedPick(n); the drop reaches the sheet.
    // Replaceable, as a platform without drag-and-drop returns at once.
    std::function<void(int16_t n)> ArrastrarAsa;

private:
    void EventoAsa(int evento, int tipo, int16_t Index, int Button, int Shift, float X, float Y);
    void EventoHueco(EventoRaton evento, TipoHueco tipo, int16_t Index);

    Planzor& principal_;
    Hoja& hoja_;
    Dibujo& d_;
    Asa ninguna_;
    AsaMovible movida_{ninguna_}; // ObjetoMovido points here, never at a temporary
    InteraccionParedes paredes_;
    InteraccionHuecos huecos_;
};

// The source of a wall handle's drag-and-drop: the wall whose handle was pressed.
class ArrastrePared : public QObject {
    Q_OBJECT
public:
    ArrastrePared(int16_t pared, QObject* padre) : QObject(padre), Pared(pared) {}
    const int16_t Pared;
};
