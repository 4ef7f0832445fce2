#include "walls/KernelPared.h"

#include "drawing/Coordenadas.h"
#include "drawing/MedidasAdmitidas.h"
#include "platform/Paso.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Angles are 16-bit: an angle sum beyond that range is an overflow.
int16_t Angulo16(int valor) {
    if (valor < INT16_MIN || valor > INT16_MAX)
        throw ErrorEjecucion(ErrDesbordamiento);
    return int16_t(valor);
}

int16_t AbsAngulo(int16_t a) {
    return Angulo16(std::abs(int(a)));
}

template <class T> T& CargarOTomar(ArregloGrafico<T, 1>& asas, int16_t n) {
    if (!asas.Existe(n))
        asas.Cargar(n);
    return asas(n);
}

Segmento& CargarOTomar(Dibujo& d, int16_t n, int k) {
    if (!d.LineaPared.Existe(n, k))
        d.LineaPared.Cargar(n, k);
    return d.LineaPared(n, k);
}

// The handle's side at the zoom in force, kept as the label keeps it.
void Dimensionar(Asa& asa, double zoom) {
    asa.Width = ASimple(180 * zoom);
    asa.Height = ASimple(180 * zoom);
}

// Left and Top of a handle centred between two points, from its side as stored.
void Centrar(Asa& asa, float x1, float y1, float x2, float y2) {
    asa.Left = ASimple(double(x1) + (double(x2) - double(x1)) / 2 - double(asa.Width) / 2);
    asa.Top = ASimple(double(y1) + (double(y2) - double(y1)) / 2 - double(asa.Height) / 2);
}

// One handle of PintarPared, each statement skipped on its own when it fails.
// The handle is centred between the start of one segment and the end of another.
void PintarAsa(Dibujo& d, ArregloGrafico<Asa, 1>& asas, int16_t n, const Segmento& desde,
               const Segmento& hasta) {
    Paso([&] { CargarOTomar(asas, n); });
    Paso([&] { Dimensionar(asas(n), d.FactorZoomActual); });
    Paso([&] { Centrar(asas(n), desde.X1, desde.Y1, hasta.X2, hasta.Y2); });
    Paso([&] {
        Asa& asa = asas(n);
        asa.Visible = true;
        asa.OrdenZ = d.Orden.AlFondo();
    });
}

// The three handles re-sized and re-centred on the caps and the middle of the
// wall; the first failing step ends it.
void CentrarAsas(Dibujo& d, int16_t n) {
    const Segmento& cara1 = d.LineaPared(n, kCara1);
    const Segmento& inicio = d.LineaPared(n, kExtremo1);
    const Segmento& fin = d.LineaPared(n, kExtremo2);
    const Segmento& cara3 = d.LineaPared(n, kCara3);
    struct {
        ArregloGrafico<Asa, 1>& asas;
        float x1, y1, x2, y2;
    } const lugares[] = {
        {d.ParedPick, inicio.X1, inicio.Y1, inicio.X2, inicio.Y2},
        {d.ParedPickBIS, fin.X1, fin.Y1, fin.X2, fin.Y2},
        {d.ParedPickCentro, cara1.X1, cara1.Y1, cara3.X2, cara3.Y2},
    };
    for (const auto& lugar : lugares) {
        Asa& asa = lugar.asas(n);
        Dimensionar(asa, d.FactorZoomActual);
        Centrar(asa, lugar.x1, lugar.y1, lugar.x2, lugar.y2);
        asa.Visible = true;
        asa.OrdenZ = d.Orden.AlFondo();
    }
}

} // namespace

bool ParedAdmitida(const Dibujo& d, const ElementoPared& p) {
    // Every point of the outline lies within its diagonal of the start, and a
    // handle, 180 twips at zoom 1, no further than its side beyond.
    const double grueso = std::max(std::fabs(p.AnchoMuro), std::fabs(p.AnchoTabique));
    const double alcance = (std::hypot(p.Longitud, grueso) + 180) * d.FactorZoomActual;
    return AnguloAdmitido(p.Angulo) && AlcanceAdmitido(p.InicialX, p.InicialY, alcance);
}

void PintarPared(Dibujo& d, int16_t n, bool Seleccionar) {
    // Only a loaded wall is drawn: an empty slot must not leave handles behind
    // that name no wall. Slot 0 is the template and is never drawn.
    if (n < 1 || !d.Pared.Existe(n))
        return;
    const ElementoPared& pared = d.Pared.Leer(n);
    const int16_t a = pared.Angulo;
    const double L = pared.Longitud * d.FactorZoomActual;
    const double w =
        (pared.Tipo == TipoPared::Muro ? pared.AnchoMuro : pared.AnchoTabique) * d.FactorZoomActual;
    const int s = a < 0 ? 1 : -1;
    const Rumbo largo(a);

    Segmento& cara1 = CargarOTomar(d, n, kCara1);
    cara1.X1 = pared.InicialX;
    cara1.Y1 = pared.InicialY;
    Paso([&] { cara1.X2 = largo.X(cara1.X1, L); });
    Paso([&] { cara1.Y2 = largo.Y(cara1.Y1, L); });
    cara1.Visible = true;

    // The start cap crosses the thickness toward larger X (straight down at 0
    // degrees): face 3 lies on that side.
    Segmento& inicio = CargarOTomar(d, n, kExtremo1);
    inicio.X1 = cara1.X1;
    inicio.Y1 = cara1.Y1;
    Paso([&] { inicio.X2 = CoordenadaX(inicio.X1, Angulo16(90 - AbsAngulo(a)), w); });
    Paso([&] { inicio.Y2 = CoordenadaY(inicio.Y1, Angulo16(s * 90 - AbsAngulo(a)), w); });
    inicio.Visible = true;

    Segmento& cara3 = CargarOTomar(d, n, kCara3);
    cara3.X1 = inicio.X2;
    cara3.Y1 = inicio.Y2;
    Paso([&] { cara3.X2 = largo.X(cara3.X1, L); });
    Paso([&] { cara3.Y2 = largo.Y(cara3.Y1, L); });
    cara3.Visible = true;

    Segmento& fin = CargarOTomar(d, n, kExtremo2);
    fin.X1 = cara1.X2;
    fin.Y1 = cara1.Y2;
    fin.X2 = cara3.X2;
    fin.Y2 = cara3.Y2;
    fin.Visible = true;

    PintarAsa(d, d.ParedPick, n, inicio, inicio);
    PintarAsa(d, d.ParedPickBIS, n, fin, fin);
    PintarAsa(d, d.ParedPickCentro, n, cara1, cara3);

    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = n;
    if (Seleccionar) {
        d.ParedPick(n).BackColor = kRojo;
        d.ParedPickBIS(n).BackColor = kRojo;
        d.ParedPickCentro(n).BackColor = kRojo;
    }
    Paso([&] { GuardarCoordenadasPared(d, n); });
}

void RepintarPared(Dibujo& d, int16_t n, bool Seleccionar) {
    if (d.Pared.Existe(n))
        PintarPared(d, n, Seleccionar);
}

void GuardarCoordenadasPared(Dibujo& d, int16_t n) {
    ElementoPared& pared = d.Pared(n);
    const Segmento& cara1 = d.LineaPared(n, kCara1);
    const Segmento& cara3 = d.LineaPared(n, kCara3);
    pared.InicialX = cara1.X1;
    pared.InicialY = cara1.Y1;
    pared.Linea1X2 = cara1.X2;
    pared.Linea1Y2 = cara1.Y2;
    pared.Linea3X1 = cara3.X1;
    pared.Linea3Y1 = cara3.Y1;
    pared.Linea3X2 = cara3.X2;
    pared.Linea3Y2 = cara3.Y2;
}

void RehacerExtremosPared(Dibujo& d, int16_t n) {
    const ElementoPared& pared = d.Pared.Leer(n);
    const Segmento& cara1 = d.LineaPared(n, kCara1);
    const Segmento& cara3 = d.LineaPared(n, kCara3);

    Segmento& inicio = d.LineaPared(n, kExtremo1);
    inicio.X1 = cara1.X1;
    inicio.Y1 = cara1.Y1;
    inicio.X2 = cara3.X1;
    inicio.Y2 = cara3.Y1;
    inicio.Visible = pared.Visible1;

    Segmento& fin = d.LineaPared(n, kExtremo2);
    fin.X1 = cara1.X2;
    fin.Y1 = cara1.Y2;
    fin.X2 = cara3.X2;
    fin.Y2 = cara3.Y2;
    fin.Visible = pared.Visible2;

    // A handle stays centred on its cap even when the cap is hidden.
    CentrarAsas(d, n);
}

void ActualizarPuntoInicialPared(Dibujo& d, int16_t QuePared) {
    ElementoPared& pared = d.Pared(QuePared);
    const Segmento& cara1 = d.LineaPared(QuePared, kCara1);
    pared.InicialX = cara1.X1;
    pared.InicialY = cara1.Y1;
}

void MostrarNodos(Dibujo& d, int16_t Index) {
    if (std::as_const(d.ParedPick)(Index).BackColor == kRojo)
        return;
    ArregloGrafico<Asa, 1>* const asas[] = {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro};
    for (auto* a : asas)
        (*a)(Index).BackColor = kResaltado;
    for (auto* a : asas)
        (*a)(Index).OrdenZ = d.Orden.AlFrente();
}
