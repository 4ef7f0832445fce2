// What every symbol drawer shares: the element's corner and zoom, symbol millimetres
// to picture twips, checked 32-bit sums, degrees to radians, numeric codes.
#pragma once

#include "canvas/Lienzo.h"
#include "drawing/ElementoMueble.h"
#include "platform/ErrorEjecucion.h"
#include "platform/Numeros.h"
#include "platform/Redondeo.h"

#include <cstdint>

namespace simbolo {

// A failing conversion or overflow ends the drawer, as the runtime's error would.
inline int32_t Suma(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw ErrorEjecucion(ErrDesbordamiento);
    return r;
}
inline int32_t Resta(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw ErrorEjecucion(ErrDesbordamiento);
    return r;
}
inline int32_t Producto(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw ErrorEjecucion(ErrDesbordamiento);
    return r;
}

// The product of degrees and pi is formed first, then divided.
inline double Radianes(double grados) {
    return grados * 3.14159265358979 / 180;
}

// A code that holds a number, as the shower, cooker and washing machine keep their size.
inline int32_t EnteroDeTexto(const QString& texto) {
    bool ok = false;
    const double valor = LeerNumero(texto, &ok);
    if (!ok)
        throw ErrorEjecucion(ErrTipoNoCoincide);
    return RedondearLargo(valor);
}

// The element's corner in whole twips and its zoom, read in the drawers' order:
// FactorZOOM, Left, Top. A point (u, v) in millimetres lands at L + u·Z (+ tw).
struct Ubicacion {
    double Z;
    int32_t L, T;

    explicit Ubicacion(const ElementoMueble& m)
        : Z(m.FactorZOOM), L(RedondearLargo(m.Left)), T(RedondearLargo(m.Top)) {}

    double X(double u, double tw = 0) const { return L + u * Z + tw; }
    double Y(double v, double tw = 0) const { return T + v * Z + tw; }
    double Mm(double longitud) const { return longitud * Z; }
    // round(mm · Z): a length kept in whole twips.
    int32_t Twips(double mm) const { return RedondearLargo(mm * Z); }
};

// A length in symbol millimetres, plus a fixed offset in twips that does not scale.
struct Medida {
    double mm, tw;
    Medida(double milimetros, double twips = 0) : mm(milimetros), tw(twips) {}
};
struct Punto {
    Medida u, v;
};

// Draws symbol-millimetre primitives at the element's place: every coordinate,
// size and radius keeps its fraction; angles come in degrees.
class Trazador {
public:
    Trazador(Lienzo& lienzo, const Ubicacion& ubicacion) : c_(lienzo), u_(ubicacion) {}

    void Segmento(Punto a, Punto b) { c_.Segmento(X(a), Y(a), X(b), Y(b)); }
    void Caja(Punto a, Punto b) { c_.Caja(X(a), Y(a), X(b), Y(b)); }
    void CajaEn(Punto a, Medida ancho, Medida alto) {
        c_.CajaEn(X(a), Y(a), Largo(ancho), Largo(alto));
    }
    void Circulo(Punto p, double radio) { c_.Circulo(X(p), Y(p), u_.Mm(radio)); }
    void Arco(Punto p, double radio, double desde, double hasta) {
        c_.Arco(X(p), Y(p), u_.Mm(radio), Radianes(desde), Radianes(hasta));
    }
    void Elipse(Punto p, double radio, double aspecto) {
        c_.Elipse(X(p), Y(p), u_.Mm(radio), aspecto);
    }
    void ArcoEliptico(Punto p, double radio, double desde, double hasta, double aspecto) {
        c_.ArcoEliptico(X(p), Y(p), u_.Mm(radio), Radianes(desde), Radianes(hasta), aspecto);
    }

private:
    double X(const Punto& p) const { return u_.X(p.u.mm, p.u.tw); }
    double Y(const Punto& p) const { return u_.Y(p.v.mm, p.v.tw); }
    double Largo(const Medida& m) const { return u_.Mm(m.mm) + m.tw; }

    Lienzo& c_;
    const Ubicacion& u_;
};

// More seats or bowls than this only come from a damaged file; drawing them all
// would freeze the program, so the row stops here.
constexpr int32_t kMaximoRepeticiones = 1000;

} // namespace simbolo
