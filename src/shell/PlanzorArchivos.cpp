// "Abrir" and "Guardar" in the main window: the drawing file's commands, and the
// title that names the file afterwards.
#include "shell/Planzor.h"

#include "commands/Configuracion.h"
#include "shell/VistaElementos.h"

void Planzor::AbrirDibujo() {
    if (const auto titulo =
            ::AbrirDibujo(d_, elementos_->Entorno(), salvarFicheros_, RutaConfiguracion()))
        setWindowTitle(*titulo);
    AplicarVista();
}

void Planzor::GuardarDibujo() {
    if (const auto titulo = ::GuardarDibujo(d_, salvarFicheros_))
        setWindowTitle(*titulo);
}
