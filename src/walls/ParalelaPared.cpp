#include "walls/ParalelaPared.h"

#include "drawing/Coordenadas.h"
#include "drawing/MedidasAdmitidas.h"
#include "platform/Numeros.h"
#include "walls/KernelPared.h"

#include <cmath>
#include <limits>

namespace {

// An angle sum in 16 bits, as the angles are kept; beyond it, an overflow.
int16_t Angulo16(int valor) {
    if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max())
        throw ErrorEjecucion(ErrDesbordamiento);
    return int16_t(valor);
}

} // namespace

VistaParalela VistaParalelas(int16_t a) {
    VistaParalela v;
    v.LineaX1 = ASimple(1100 - double(CoordenadaX(0, a, 800)));
    v.LineaY1 = ASimple(1000 - double(CoordenadaY(0, a, 800)));
    v.LineaX2 = CoordenadaX(v.LineaX1, a, 1600);
    v.LineaY2 = CoordenadaY(v.LineaY1, a, 1600);
    const int16_t lado1 = Angulo16(a - 90);
    const int16_t lado2 = Angulo16(a + 90);
    v.Punto1Left = ASimple(double(CoordenadaX(1100, lado1, 500)) - 200);
    v.Punto1Top = ASimple(double(CoordenadaY(1000, lado1, 500)) - 200);
    v.Punto2Left = ASimple(double(CoordenadaX(1100, lado2, 500)) - 200);
    v.Punto2Top = ASimple(double(CoordenadaY(1000, lado2, 500)) - 200);
    return v;
}

std::optional<double> LeerDistancia(const Dibujo& d, const QString& texto) {
    bool bien = false;
    const double metros = LeerNumero(texto, &bien);
    if (!bien || !MedidaAdmitida(d, metros * 1000))
        return std::nullopt;
    return metros;
}

ElementoPared Paralela(const Dibujo& d, int16_t VarPared, double Distancia, bool Lado1) {
    const ElementoPared& fuente = d.Pared.Leer(VarPared);
    const Segmento& cara1 = d.LineaPared.Leer(VarPared, kCara1);
    const double grueso = fuente.Tipo == TipoPared::Muro ? fuente.AnchoMuro : fuente.AnchoTabique;
    const double D = (grueso + Distancia * 1000) * d.FactorZoomActual;
    const int16_t lado = Angulo16(Lado1 ? fuente.Angulo - 90 : fuente.Angulo + 90);
    // Every other field keeps the template's value, as the loaded slot will.
    ElementoPared nueva = d.Pared.Leer(0);
    nueva.Tipo = fuente.Tipo;
    nueva.AnchoMuro = fuente.AnchoMuro;
    nueva.AnchoTabique = fuente.AnchoTabique;
    nueva.Longitud = fuente.Longitud;
    nueva.Angulo = fuente.Angulo;
    nueva.NumeroGrupo = 0;
    nueva.Estado = EstadoElemento::Edicion;
    nueva.InicialX = CoordenadaX(cara1.X1, lado, D);
    nueva.InicialY = CoordenadaY(cara1.Y1, lado, D);
    return nueva;
}

int16_t AplicarParalela(Dibujo& d, EntornoParedes& e, int16_t VarPared, double Distancia,
                        bool Lado1) {
    const int16_t N = d.NumPared;
    if (N == std::numeric_limits<int16_t>::max())
        throw ErrorEjecucion(ErrDesbordamiento); // NumPared could not be raised after it

    // Everything that can fail is worked out before the slot is taken, so that a
    // failure leaves no wall loaded and undrawn behind.
    const ElementoPared copia = Paralela(d, VarPared, Distancia, Lado1);
    d.Pared.Cargar(N) = copia;
    d.DistParalela = Distancia;

    DesmarcarPared(d, VarPared);
    e.DesmarcarVentana(d.VentanaResaltada);
    PintarPared(d, N, true);
    d.NumPared = N + 1;
    return N;
}
