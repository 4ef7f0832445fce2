#include "openings/ui/PropiedadesHueco.h"

#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "walls/ParalelaPared.h"

#include <cmath>

namespace {

const QString kArriba = QStringLiteral("Arriba");
const QString kAbajo = QStringLiteral("Abajo");

QString Alineacion(bool centrada, bool izquierda) {
    if (centrada)
        return QStringLiteral("Centro");
    return izquierda ? QStringLiteral("Izquierda") : QStringLiteral("Derecha");
}

template <class Arreglo> bool Editable(const Dibujo& d, const Arreglo& arreglo, int16_t n) {
    if (n < 1 || !arreglo.Existe(n))
        return false;
    const int16_t pared = arreglo.Leer(n).NumeroPared;
    return pared >= 1 && d.Pared.Existe(pared);
}

} // namespace

std::optional<double> LeerMilimetros(const QString& texto) {
    const std::optional<double> metros = LeerDistancia(texto);
    if (!metros || !std::isfinite(*metros * 1000))
        return std::nullopt;
    return *metros * 1000;
}

QString OrientacionDeMuestra(const QString& Orientacion, int16_t Angulo) {
    if (Angulo >= 0)
        return Orientacion;
    if (Orientacion == kArriba)
        return kAbajo;
    if (Orientacion == kAbajo)
        return kArriba;
    return QString();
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

void AplicarVentanaProp(Dibujo& d, int16_t n, const ControlesVentana& c, bool Modelo) {
    if (n >= 1 && d.Ventana.Existe(n)) {
        ElementoVentana& v = d.Ventana(n);
        EscribirVentana(v, c);
        if (v.Estado == QLatin1String("Nuevo")) {
            PintarVentana(d, n);
            d.Ventana(n).Estado = QStringLiteral("Edicion");
        } else {
            RepintarVentana(d, n);
        }
    }
    if (Modelo)
        EscribirVentana(d.Ventana(0), c);
}

void AplicarPuertaProp(Dibujo& d, int16_t n, const ControlesPuerta& c, bool Modelo) {
    if (n >= 1 && d.Puerta.Existe(n)) {
        ElementoPuerta& p = d.Puerta(n);
        EscribirPuerta(p, c);
        if (p.Estado == QLatin1String("Nuevo")) {
            PintarPuerta(d, n);
            d.Puerta(n).Estado = QStringLiteral("Edicion");
        } else {
            RepintarPuerta(d, n);
        }
    }
    if (Modelo)
        EscribirPuerta(d.Puerta(0), c);
}

bool VentanaEditable(const Dibujo& d, int16_t n) {
    return Editable(d, d.Ventana, n);
}

bool PuertaEditable(const Dibujo& d, int16_t n) {
    return Editable(d, d.Puerta, n);
}
