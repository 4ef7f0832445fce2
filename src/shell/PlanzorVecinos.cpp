// Operations of the main window that other subsystems provide: files, export,
// zoom, options, properties and deletion. Until each lands, its call does nothing.
#include "shell/Planzor.h"

void Planzor::AbrirDibujo() {}
void Planzor::GuardarDibujo() {}
void Planzor::EnviarA() {}
void Planzor::EjecutarZOOM() {}
void Planzor::MostrarPropiedades() {}
void Planzor::EliminarElemento(bool) {}
void Planzor::EliminarTodos() {}
void Planzor::MostrarOpciones() {}
