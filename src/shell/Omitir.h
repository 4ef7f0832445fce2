// Event procedures of the shell skip a statement that fails and go on with the
// next: each such statement runs through Omitir.
#pragma once

#include "platform/ErrorEjecucion.h"

// Runs one statement; a runtime error abandons that statement only.
template <class F> void Omitir(F&& sentencia) {
    try {
        sentencia();
    } catch (const ErrorEjecucion&) {
    }
}
