#include "openings/ui/PropiedadesHueco.h"

#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/Numeros.h"
#include "walls/ParalelaPared.h"

#include <cmath>

namespace {

constexpr OrientacionHueco kArriba = OrientacionHueco::Arriba;
constexpr OrientacionHueco kAbajo = OrientacionHueco::Abajo;

AlineacionHueco Alineacion(bool centrada, bool izquierda) {
    if (centrada)
        return AlineacionHueco::Centro;
    return izquierda ? AlineacionHueco::Izquierda : AlineacionHueco::Derecha;
}

template <class Arreglo> bool Editable(const Dibujo& d, const Arreglo& arreglo, int16_t n) {
    if (n < 1 || !arreglo.Existe(n))
        return false;
    const int16_t pared = arreglo.Leer(n).NumeroPared;
    return pared >= 1 && d.Pared.Existe(pared);
}

// Which box puts opening e beyond the largest sheet once the controls are
// written into a copy of it: none when it fits; the distance when the new length
// alone would have fitted; otherwise the length.
template <class E, class C, class Escribir, class Admitido>
CajaHueco Fuera(const E& e, const C& c, Escribir escribir, Admitido admitido) {
    E prueba = e;
    escribir(prueba, c);
    if (admitido(prueba))
        return CajaHueco::Ninguna;
    C soloLongitud = c;
    soloLongitud.Distancia = e.Distancia;
    prueba = e;
    escribir(prueba, soloLongitud);
    return admitido(prueba) ? CajaHueco::Distancia : CajaHueco::Longitud;
}

} // namespace

std::optional<double> LeerMilimetros(const Dibujo& d, const QString& texto) {
    const std::optional<double> metros = LeerDistancia(d, texto);
    if (!metros)
        return std::nullopt;
    return *metros * 1000;
}

double MilimetrosSinComprobar(const QString& texto, double guardados) {
    bool bien = false;
    const double metros = LeerNumero(texto, &bien);
    const double milimetros = metros * 1000;
    return bien && std::isfinite(milimetros) ? milimetros : guardados;
}

Codigo<OrientacionHueco> OrientacionDeMuestra(const Codigo<OrientacionHueco>& Orientacion,
                                              int16_t Angulo) {
    if (Angulo >= 0)
        return Orientacion;
    if (Orientacion == kArriba)
        return kAbajo;
    if (Orientacion == kAbajo)
        return kArriba;
    return OrientacionHueco::Otro;
}

void EscribirVentana(ElementoVentana& v, const ControlesVentana& c) {
    v.Alineacion = Alineacion(c.Centrada, c.Lado1);
    v.Distancia = c.Distancia;
    v.Longitud = c.Longitud;
    v.Orientacion = c.Punto1 ? kArriba : kAbajo;
}

void EscribirPuerta(ElementoPuerta& p, const ControlesPuerta& c) {
    p.Alineacion = Alineacion(c.Centrada, c.Izquierda);
    p.Distancia = c.Distancia;
    p.Longitud = c.Longitud;
    if (c.AnguloMuestra >= 0)
        p.Orientacion = c.OrientacionMuestra;
    else
        p.Orientacion = c.OrientacionMuestra == kAbajo ? kArriba : kAbajo;
    p.OrientacionLateral = c.OrientacionLateralMuestra;
}

CajaHueco AplicarVentanaProp(Dibujo& d, int16_t n, const ControlesVentana& c, bool Modelo) {
    if (n >= 1 && d.Ventana.Existe(n)) {
        const CajaHueco fuera =
            Fuera(d.Ventana.Leer(n), c, EscribirVentana,
                  [&](const ElementoVentana& v) { return VentanaAdmitida(d, v); });
        if (fuera != CajaHueco::Ninguna)
            return fuera;
        ElementoVentana& v = d.Ventana(n);
        EscribirVentana(v, c);
        if (v.Estado == EstadoElemento::Nuevo) {
            PintarVentana(d, n);
            d.Ventana(n).Estado = EstadoElemento::Edicion;
        } else {
            RepintarVentana(d, n);
        }
    }
    if (Modelo)
        EscribirVentana(d.Ventana(0), c);
    return CajaHueco::Ninguna;
}

CajaHueco AplicarPuertaProp(Dibujo& d, int16_t n, const ControlesPuerta& c, bool Modelo) {
    if (n >= 1 && d.Puerta.Existe(n)) {
        const CajaHueco fuera =
            Fuera(d.Puerta.Leer(n), c, EscribirPuerta,
                  [&](const ElementoPuerta& p) { return PuertaAdmitida(d, p); });
        if (fuera != CajaHueco::Ninguna)
            return fuera;
        ElementoPuerta& p = d.Puerta(n);
        EscribirPuerta(p, c);
        if (p.Estado == EstadoElemento::Nuevo) {
            PintarPuerta(d, n);
            d.Puerta(n).Estado = EstadoElemento::Edicion;
        } else {
            RepintarPuerta(d, n);
        }
    }
    if (Modelo)
        EscribirPuerta(d.Puerta(0), c);
    return CajaHueco::Ninguna;
}

bool VentanaEditable(const Dibujo& d, int16_t n) {
    return Editable(d, d.Ventana, n);
}

bool PuertaEditable(const Dibujo& d, int16_t n) {
    return Editable(d, d.Puerta, n);
}
