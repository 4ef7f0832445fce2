// Operations of the main window that other subsystems provide: drawing files and
// the bitmap export. Until each lands, its call does nothing.
#include "shell/Planzor.h"

void Planzor::AbrirDibujo() {}
void Planzor::GuardarDibujo() {}
void Planzor::EnviarA() {}
