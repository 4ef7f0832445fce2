// The boundary of the program's event procedures: an error that escapes one is
// caught where Qt hands the event over, before it could unwind through Qt's own
// frames, which do not carry exceptions; that event is abandoned, nothing more.
#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

// Runs one event procedure inside the boundary. Returns false when it was abandoned.
bool ProtegerEvento(const std::function<void()>& procedimiento);

namespace detalle_eventos {

template <class Receptor, class R, class Clase, class... Args>
auto Protegido(Receptor* receptor, R (Clase::*procedimiento)(Args...)) {
    return [receptor, procedimiento](Args... args) {
        ProtegerEvento([&] { (receptor->*procedimiento)(std::forward<Args>(args)...); });
    };
}

template <class Receptor, class R, class Clase, class... Args>
auto Protegido(Receptor* receptor, R (Clase::*procedimiento)(Args...) const) {
    return [receptor, procedimiento](Args... args) {
        ProtegerEvento([&] { (receptor->*procedimiento)(std::forward<Args>(args)...); });
    };
}

template <class F, class R, class Clase, class... Args>
auto ProtegidoDe(F f, R (Clase::*)(Args...) const) {
    return [f = std::move(f)](Args... args) {
        ProtegerEvento([&] { f(std::forward<Args>(args)...); });
    };
}

} // namespace detalle_eventos

// QObject::connect for a signal that hands an event to the program: the slot, a
// member function of the receiver or a lambda, runs inside the boundary.
template <class Emisor, class Senal, class Receptor, class Procedimiento>
QMetaObject::Connection ConectarEvento(Emisor* emisor, Senal senal, Receptor* receptor,
                                       Procedimiento procedimiento) {
    if constexpr (std::is_member_function_pointer_v<Procedimiento>)
        return QObject::connect(emisor, senal, receptor,
                                detalle_eventos::Protegido(receptor, procedimiento));
    else
        return QObject::connect(
            emisor, senal, receptor,
            detalle_eventos::ProtegidoDe(std::move(procedimiento), &Procedimiento::operator()));
}
