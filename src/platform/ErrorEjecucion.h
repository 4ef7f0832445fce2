// The program's one runtime error: a failed step carrying the runtime's error number.
#pragma once

#include <stdexcept>
#include <string>

// Error numbers the program relies on, as the desktop runtime numbers them.
enum NumeroError : int {
    ErrDesbordamiento = 6,         // overflow
    ErrDivisionPorCero = 11,       // division by zero
    ErrTipoNoCoincide = 13,        // a text that is not a number
    ErrVariableNoEstablecida = 91, // no object behind a reference
    ErrElementoNoExiste = 340,     // empty slot of an element array
    ErrElementoYaCargado = 360,    // loading a slot that is already loaded
    ErrNoSePuedeDescargar = 362,   // unloading the template, slot 0
    ErrCancelado = 32755,          // a file dialog was cancelled
};

class ErrorEjecucion : public std::runtime_error {
public:
    explicit ErrorEjecucion(int numero, const std::string& detalle = {})
        : std::runtime_error(detalle.empty() ? "error " + std::to_string(numero) : detalle),
          numero_(numero) {}
    int numero() const { return numero_; }

private:
    int numero_;
};
