// The main window's zoom, options dialog, "Definir" and "Eliminar", the clearing
// of the drawing, and the tick of Timer2.
#include "shell/Planzor.h"

#include "commands/Configuracion.h"
#include "commands/Seleccion.h"
#include "commands/Zoom.h"
#include "furniture/ui/AbrirDialogoMueble.h"
#include "openings/ui/PuertaProp.h"
#include "openings/ui/VentanaProp.h"
#include "platform/Servicios.h"
#include "shell/Opciones.h"
#include "shell/VistaElementos.h"
#include "walls/InteraccionParedes.h"

namespace {

// Timer2 shows a furniture dialog owned by the main window, as the double-click
// does; "Definir" shows it without an owner.
DialogosSeleccion DialogosDe(Planzor& w, bool conDueno) {
    DialogosSeleccion dialogos;
    dialogos.Mueble = [&w, conDueno](TipoMueble tipo, int16_t Numero) {
        if (conDueno)
            w.Elementos()->Entorno().MostrarDialogoMueble(tipo, Numero);
        else
            AbrirDialogoMueble(w.dibujo(), &w, tipo, Numero, false);
    };
    dialogos.Pared = [&w](int16_t Index) { w.Paredes().AbreParedProp(Index, false); };
    dialogos.Ventana = [&w](int16_t Numero) { MostrarVentanaProp(w.dibujo(), &w, Numero); };
    dialogos.Puerta = [&w](int16_t Numero) { MostrarPuertaProp(w.dibujo(), &w, Numero); };
    return dialogos;
}

} // namespace

void Planzor::EjecutarZOOM() {
    ::EjecutarZOOM(d_, elementos_->Entorno());
    elementos_->SincronizarEnBloque();
    AplicarVista();
}

void Planzor::MostrarPropiedades() {
    ::MostrarPropiedades(d_, DialogosDe(*this, false));
    AplicarVista();
}

void Planzor::Timer2_Timer() {
    // Off first: it must not tick again while the dialog is open.
    timer2_.stop();
    ::Timer2_Timer(d_, DialogosDe(*this, true));
    AplicarVista();
}

void Planzor::EliminarElemento(bool BorrarParedSiempre) {
    ::EliminarElemento(d_, BorrarParedSiempre);
    AplicarVista();
}

void Planzor::EliminarTodos() {
    ::EliminarTodos(d_);
    AplicarVista();
}

void Planzor::MostrarOpciones() {
    Opciones dialogo(d_, this, RutaConfiguracion());
    servicios().MostrarModal(dialogo);
    AplicarVista();
}
