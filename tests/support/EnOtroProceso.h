// A call that might never return or might fill the memory, made in a child
// process so that it cannot take the suite down. The child is the test program
// started anew, not a fork of the test: a fork copies the locks that the test's
// other threads (Qt's own among them) hold at that moment, and a call that needs
// one of them would wait for ever. So the call is named at namespace scope, where
// the new process finds it too, and is given a text, such as a path:
//
//     const EnOtroProceso kLeer("LeerDibujo", [](const QString& ruta) { return ...; });
//     ...
//     EXPECT_EQ(kLeer(ruta), 2);
//
// What comes back is the number the call returned (0 to 254), or nothing when the
// child went beyond 512 MiB, threw or crashed, or was ended: at the test's
// deadline (PlazoPrueba.h), which fails the test, or once it said it would wait
// for ever (AvisarBloqueo).
#pragma once

#include <QString>

#include <functional>
#include <optional>

class EnOtroProceso {
public:
    using Llamada = std::function<int(const QString&)>;

    // The name is the call's own in the test program.
    EnOtroProceso(const char* nombre, Llamada llamada);
    EnOtroProceso(const EnOtroProceso&) = delete;
    EnOtroProceso& operator=(const EnOtroProceso&) = delete;

    // The child is given until the test's deadline: no number of seconds fits
    // every machine.
    std::optional<int> operator()(const QString& argumento) const;

    // In the child, just before a call that is not to end, as a test of such a
    // call has it: the test ends the child there instead of waiting for the
    // deadline, and gets nothing.
    static void AvisarBloqueo();

    // For main(): in a process started for a call, makes the call and ends the
    // process with its result; elsewhere returns at once.
    static void HacerLlamadaPedida();

    // Whether the child's memory is bounded: not under AddressSanitizer, which
    // reserves far more address space than the bound.
    static const bool kMemoriaAcotada;

private:
    const char* nombre_;
};
