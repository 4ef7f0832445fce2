// Operations of the main window that other subsystems provide: the bitmap export.
#include "shell/Planzor.h"

#include "export/ui/EnviarA.h"

void Planzor::EnviarA() {
    ::EnviarA(d_);
}
