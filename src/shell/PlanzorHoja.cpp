// The event procedures of the sheet Picture1 and of the ruler Regla.
#include "shell/Planzor.h"

#include "openings/DesmarcarHuecos.h"
#include "platform/EventosVB.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "sheet/Desplazamiento.h"
#include "sheet/EventosRegla.h"
#include "sheet/PunteroHoja.h"
#include "walls/KernelPared.h"
#include "walls/ui/ParedProp.h"

void Planzor::Picture1_MouseDown(int, int, float X, float Y) {
    const Activo activo = d_.ElementoActivo;
    if (activo == TipoElemento::Pared)
        DesmarcarPared(d_, d_.IndiceActivo);
    else if (activo == TipoElemento::Ventana)
        DesmarcarVentana(d_, d_.IndiceActivo);
    else if (activo == TipoElemento::Puerta)
        DesmarcarPuerta(d_, d_.IndiceActivo);
    if (d_.ModoActual == Modo::Aspa) {
        EmpezarArrastreHoja(d_, X, Y);
        d_.ElementoActivo = Activo::Hoja();
    }
}

// The hover highlights go back to white; with salvoRojas, each one only unless
// its handle is red (selected). A highlight that names a deleted element is passed over.
void Planzor::DesmarcarResaltadas(bool salvoRojas) {
    const auto roja = [&](const ArregloGrafico<Asa, 1>& asas, int16_t n) {
        return salvoRojas && asas(n).BackColor == kRojo;
    };
    Paso([&] {
        if (!roja(d_.ParedPick, d_.ParedResaltada))
            DesmarcarPared(d_, d_.ParedResaltada);
    });
    Paso([&] {
        if (!roja(d_.VentanaPick, d_.VentanaResaltada))
            DesmarcarVentana(d_, d_.VentanaResaltada);
    });
    Paso([&] {
        if (!roja(d_.PuertaPick, d_.PuertaResaltada))
            DesmarcarPuerta(d_, d_.PuertaResaltada);
    });
}

// A statement that fails is skipped.
void Planzor::Picture1_MouseMove(int Button, int, float X, float Y) {
    const Modo modo = d_.ModoActual;
    if (modo == Modo::Aspa) {
        if (Button == vbLeftButton) {
            SeguirArrastreHoja(d_, X, Y);
        } else {
            FijarPunteroHoja(d_, Puntero::Cruz);
            QuitarBordeElevado();
        }
    } else if (modo == Modo::Flecha) {
        d_.ModoActual = Modo::Aspa;
        DesmarcarResaltadas(true);
    } else if (modo == Modo::Seleccion) {
        bool roja = false; // a wall that is gone counts as not selected
        Paso([&] { roja = std::as_const(d_.ParedPick)(d_.ParedResaltada).BackColor == kRojo; });
        if (!roja)
            DesmarcarResaltadas(false);
    }
    AplicarVista();
}

// A statement that fails is skipped.
void Planzor::Picture1_MouseUp(int, int, float X, float Y) {
    const Modo modo = d_.ModoActual;
    if (modo == Modo::Aspa) {
        Paso([&] { TerminarArrastreHoja(d_); });
        AplicarVista();
    } else if (modo == Modo::Pared) {
        const int16_t nueva = int16_t(d_.NumPared - 1);
        Paso([&] { d_.Pared(nueva).InicialX = X; });
        Paso([&] { d_.Pared(nueva).InicialY = Y; });
        d_.ModoActual = Modo::Aspa;
        FijarPunteroHoja(d_, Puntero::Cruz);
        AplicarVista();
        Paso([&] { MostrarParedProp(nueva); });
    }
}

void Planzor::MostrarParedProp(int16_t VarPared) {
    ParedProp dialogo(d_, this);
    dialogo.VarPared = VarPared;
    servicios().MostrarModal(dialogo);
}

void Planzor::Picture1_DblClick() {
    if (d_.ModoActual != Modo::Aspa)
        return;
    AlternarRegla(d_);
    AplicarVista();
}

void Planzor::Picture1_DragDrop(QObject* Source, float X, float Y) {
    if (auto* control = dynamic_cast<ControlMovible*>(Source))
        SoltarEnHoja(d_, *control, X, Y);
}

void Planzor::Regla_MouseDown(int Button, int Shift, float X, float Y) {
    ::Regla_MouseDown(d_, Button, Shift, X, Y);
}

void Planzor::Regla_MouseMove(int Button, int Shift, float X, float Y) {
    ::Regla_MouseMove(d_, Button, Shift, X, Y);
    AplicarVista();
}

void Planzor::Regla_DblClick() {
    ::Regla_DblClick(d_);
    AplicarVista();
}
