// Routines that skip a failing statement and go on run each such statement
// through Paso: a runtime error there abandons that statement only.
#pragma once

#include "platform/ErrorEjecucion.h"

template <class F> void Paso(F&& sentencia) {
    try {
        sentencia();
    } catch (const ErrorEjecucion&) {
    }
}
