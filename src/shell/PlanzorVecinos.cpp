// Operations of the main window that other subsystems provide: drawing files and
// the bitmap export. Until drawing files land, their calls do nothing.
#include "shell/Planzor.h"

#include "export/EnviarA.h"

void Planzor::AbrirDibujo() {}
void Planzor::GuardarDibujo() {}

void Planzor::EnviarA() {
    ::EnviarA(d_);
}
