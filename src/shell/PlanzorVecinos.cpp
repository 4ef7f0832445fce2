// Operations of the main window that other subsystems provide: files, export,
// zoom, options, properties and deletion, the wall dialog and the handles'
// highlights. Until each lands, its call does nothing.
#include "shell/Planzor.h"

void Planzor::AbrirDibujo() {}
void Planzor::GuardarDibujo() {}
void Planzor::EnviarA() {}
void Planzor::EjecutarZOOM() {}
void Planzor::MostrarPropiedades() {}
void Planzor::EliminarElemento(bool) {}
void Planzor::EliminarTodos() {}
void Planzor::MostrarOpciones() {}
void Planzor::MostrarParedProp(int16_t) {}
void Planzor::DesmarcarPared(int16_t) {}
void Planzor::DesmarcarVentana(int16_t) {}
void Planzor::DesmarcarPuerta(int16_t) {}
