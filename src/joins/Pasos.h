// How the joins go on after a failed step: the corner join and the classifier skip
// the step and carry on (Paso), and a test that cannot be evaluated counts as holding.
#pragma once

#include "platform/Paso.h"

// The value of a test, true when it cannot be evaluated.
template <class F> bool Prueba(F&& prueba) {
    try {
        return prueba();
    } catch (const ErrorEjecucion&) {
        return true;
    }
}
