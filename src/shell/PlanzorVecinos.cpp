// Operations of the main window that other subsystems provide: the bitmap export.
#include "shell/Planzor.h"

#include "export/EnviarA.h"

void Planzor::EnviarA() {
    ::EnviarA(d_);
}
