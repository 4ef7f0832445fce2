#include "openings/KernelPuerta.h"

#include "drawing/DesmarcarPared.h"
#include "openings/CopiaItems.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/TrazoHueco.h"
#include "platform/Paso.h"
#include "platform/Redondeo.h"

#include <optional>

namespace {

constexpr double kGrosorHoja = 60; // mm

// What one drawing reads of the door and its wall.
struct Medidas {
    Punto B;       // start of the host wall's first face
    int16_t A = 0; // along the wall
    int16_t C = 0; // across, from the first face into the wall and beyond
    int16_t U = 0; // across, away from the wall
    double z = 0;  // twips per millimetre
    double L = 0;  // one leaf's width, mm
    int16_t F = 0; // frame width, whole mm
    double W = 0;  // the whole opening, mm
    double d = 0;  // where it starts along the wall, mm
    double T = 0;  // jamb depth, mm
    OrientacionHueco O = OrientacionHueco::Otro; // effective orientation
    LadoPuerta lateral = LadoPuerta::Otro;
};

// 2·F as the 16-bit product it is.
int16_t Doble16(int16_t f) {
    const int r = 2 * int(f);
    if (r < INT16_MIN || r > INT16_MAX)
        throw ErrorEjecucion(ErrDesbordamiento);
    return int16_t(r);
}

Medidas Medir(const Dibujo& d, const ElementoPuerta& p, const ElementoPared& pared,
              const Segmento& cara) {
    Medidas m;
    m.B = Inicio(cara);
    m.A = p.Angulo;
    m.z = d.FactorZoomActual;
    m.L = p.Longitud;
    m.O = OrientacionEfectiva(p.Orientacion, m.A);
    m.lateral = p.OrientacionLateral;
    Paso([&] { m.F = RedondearEntero(pared.AnchoTabique); });
    Paso([&] {
        const double hojas = m.lateral == LadoPuerta::Doble ? 2 * m.L : m.L;
        m.W = hojas + Doble16(m.F);
    });
    m.d = DesplazamientoHueco(p.Alineacion, pared.Longitud, m.W, p.Distancia);
    // The door's own angle gives the side, not the wall's.
    const int s = m.A < 0 ? -1 : 1;
    Paso([&] { m.C = SumaAngulo(m.A, -90 * s); });
    Paso([&] { m.U = SumaAngulo(m.A, 90 * s); });
    m.T = pared.Tipo == TipoPared::Muro ? p.AnchoMuro : p.AnchoTabique;
    return m;
}

// Where the first leaf hangs and where its swing line ends, by the effective
// orientation followed by the hinge side: on the first face ("Arriba") the
// start points of the frame lines, on the second face ("Abajo") their ends.
struct Giro {
    OrientacionHueco O;
    LadoPuerta lateral;
    bool abajo;
    int bisagra; // the inner frame edge the leaf hangs from
    int cierre;  // the one its free end rests on when closed; 0: the middle
};
constexpr Giro kGiros[] = {
    {OrientacionHueco::Arriba, LadoPuerta::Izquierda, false, kMarcoInicio, kMarcoFin},
    {OrientacionHueco::Arriba, LadoPuerta::Derecha, false, kMarcoFin, kMarcoInicio},
    {OrientacionHueco::Arriba, LadoPuerta::Doble, false, kMarcoFin, 0},
    {OrientacionHueco::Abajo, LadoPuerta::Izquierda, true, kMarcoInicio, kMarcoFin},
    {OrientacionHueco::Abajo, LadoPuerta::Derecha, true, kMarcoFin, kMarcoInicio},
    {OrientacionHueco::Abajo, LadoPuerta::Doble, true, kMarcoFin, 0},
};

const Giro* BuscarGiro(OrientacionHueco O, LadoPuerta lateral) {
    for (const Giro& g : kGiros)
        if (g.O == O && g.lateral == lateral)
            return &g;
    return nullptr;
}

class Trazado {
public:
    Trazado(Dibujo& d, int16_t n, const Medidas& m)
        : d_(d), m_(m), lineas_(d.LineaPuerta, n), asa_(d.PuertaPick, n) {}

    void Segmentos() {
        Tramo(
            kJambaInicio, [&] { return AlLargo(m_.B, m_.d); }, [&] { return Jamba(kJambaInicio); });
        Tramo(
            kJambaFin, [&] { return AlLargo(m_.B, m_.d + m_.W); },
            [&] { return Jamba(kJambaFin); });
        Tramo(
            kMarcoInicio, [&] { return AlLargo(m_.B, m_.d + m_.F); },
            [&] { return Jamba(kMarcoInicio); });
        Tramo(
            kMarcoFin, [&] { return AlLargo(S(kJambaFin), -double(m_.F)); },
            [&] { return Jamba(kMarcoFin); });
        const Giro* giro = BuscarGiro(m_.O, m_.lateral);
        PrimeraHoja(giro);
        if (m_.lateral == LadoPuerta::Doble)
            SegundaHoja();
        else
            OcultarSegundaHoja();
    }

    void Asa() {
        Paso([&] { asa_.CargarOReusar(); });
        Paso([&] { asa_().Width = ASimple(200 * m_.z); });
        Paso([&] { asa_().Height = ASimple(200 * m_.z); });
        Paso([&] {
            ::Asa& asa = asa_();
            Punto centro;
            if (m_.lateral == LadoPuerta::Doble) {
                // Half a leaf out from the middle, on the side the leaves open to.
                const int16_t a = m_.O == OrientacionHueco::Abajo ? m_.C : m_.U;
                centro = En(E(kGiro1), a, m_.L / 2 * m_.z);
            } else {
                const Punto s = S(kGiro1), e = E(kGiro1);
                centro = {ASimple(double(s.x) + (double(e.x) - double(s.x)) / 2),
                          ASimple(double(s.y) + (double(e.y) - double(s.y)) / 2)};
            }
            asa.Left = ASimple(double(centro.x) - double(asa.Width) / 2);
            asa.Top = ASimple(double(centro.y) - double(asa.Height) / 2);
        });
        Paso([&] {
            ::Asa& asa = asa_();
            asa.Visible = true;
            asa.OrdenZ = d_.Orden.AlFrente();
        });
    }

    // What was worked out, into the drawing: each item written once.
    void Guardar() {
        lineas_.Guardar();
        asa_.Guardar();
    }

private:
    Punto S(int k) const { return Inicio(lineas_.Leer(k)); }
    Punto E(int k) const { return Fin(lineas_.Leer(k)); }
    Punto AlLargo(Punto p, double u) const { return En(p, m_.A, u * m_.z); }
    Punto Jamba(int k) const { return En(S(k), m_.C, m_.T * m_.z); }
    // The middle of the opening, on the first face or on the second.
    Punto Medio(bool abajo) const {
        return AlLargo(abajo ? E(kJambaInicio) : S(kJambaInicio), m_.W / 2);
    }

    Segmento& Linea(int k) { return lineas_(k); }

    // Segment k loaded or reused, its start, then its end, then shown; a point
    // that has no value leaves the segment's as it was.
    template <class I, class F> void Tramo(int k, I inicio, F fin, bool visible = true) {
        Paso([&] { lineas_.CargarOReusar(k); });
        Paso([&] {
            if (const std::optional<Punto> p = inicio())
                FijarInicio(Linea(k), *p);
        });
        Paso([&] {
            if (const std::optional<Punto> p = fin())
                FijarFin(Linea(k), *p);
        });
        if (k == kGiro1 || k == kGiro2)
            Paso([&] { Linea(k).Estilo = EstiloLinea::Punteada; });
        Paso([&] { Linea(k).Visible = visible; });
    }

    void PrimeraHoja(const Giro* giro);
    void SegundaHoja();
    void OcultarSegundaHoja();

    Dibujo& d_;
    const Medidas& m_;
    // A zoom step redraws every door: worked out apart, each item is written once.
    CopiaItems<Segmento, 12> lineas_;
    CopiaItems<::Asa, 1> asa_;
};

void Trazado::PrimeraHoja(const Giro* giro) {
    using Quizas = std::optional<Punto>;
    // The leaf's edge on the frame side, from the hinge to the free end; with an
    // unknown key it keeps the points it had.
    const int16_t hacia = giro && giro->abajo ? m_.C : m_.U;
    Tramo(
        kHoja1,
        [&]() -> Quizas {
            if (!giro)
                return std::nullopt;
            return giro->abajo ? E(giro->bisagra) : S(giro->bisagra);
        },
        [&]() -> Quizas {
            if (!giro)
                return std::nullopt;
            return En(S(kHoja1), hacia, m_.L * m_.z);
        });
    // The other edge, the leaf's thickness toward the inside of the opening.
    const double grosor = (m_.lateral == LadoPuerta::Izquierda ? 1 : -1) * kGrosorHoja * m_.z;
    Tramo(
        kHoja1 + 1, [&] { return En(S(kHoja1), m_.A, grosor); },
        [&] { return En(E(kHoja1), m_.A, grosor); });
    Tramo(
        kHoja1 + 2, [&] { return E(kHoja1); }, [&] { return E(kHoja1 + 1); });
    // The swing line, from the leaf's outer corner to where it rests when closed.
    Tramo(
        kGiro1, [&] { return E(kHoja1 + 1); },
        [&]() -> Quizas {
            if (!giro)
                return std::nullopt;
            if (giro->cierre == 0)
                return Medio(giro->abajo);
            return giro->abajo ? E(giro->cierre) : S(giro->cierre);
        });
}

// The second leaf of a "Doble" hangs from the start's inner frame edge and
// mirrors the first; both swing lines end at the middle of the opening.
void Trazado::SegundaHoja() {
    using Quizas = std::optional<Punto>;
    const bool arriba = m_.O == OrientacionHueco::Arriba;
    const bool abajo = m_.O == OrientacionHueco::Abajo;
    Tramo(
        kHoja2,
        [&]() -> Quizas {
            if (arriba)
                return S(kMarcoInicio);
            if (abajo)
                return E(kMarcoInicio);
            return std::nullopt;
        },
        [&]() -> Quizas {
            if (arriba)
                return En(S(kMarcoInicio), m_.U, m_.L * m_.z);
            if (abajo)
                return En(E(kMarcoInicio), m_.C, m_.L * m_.z);
            return std::nullopt;
        });
    const double grosor = kGrosorHoja * m_.z;
    Tramo(
        kHoja2 + 1, [&] { return En(S(kHoja2), m_.A, grosor); },
        [&] { return En(E(kHoja2), m_.A, grosor); });
    Tramo(
        kHoja2 + 2, [&] { return E(kHoja2); }, [&] { return E(kHoja2 + 1); });
    Tramo(
        kGiro2, [&] { return E(kHoja2 + 1); },
        [&]() -> Quizas {
            if (arriba || abajo)
                return Medio(abajo);
            return std::nullopt;
        });
}

// A door of one leaf keeps the second leaf's segments, hidden, where they were.
void Trazado::OcultarSegundaHoja() {
    const auto ninguno = []() -> std::optional<Punto> { return std::nullopt; };
    for (int k = kHoja2; k <= kGiro2; ++k)
        Tramo(k, ninguno, ninguno, false);
}

} // namespace

bool PuertaAdmitida(const Dibujo& d, const ElementoPuerta& p) {
    const Segmento* cara = PrimeraCara(d, p.NumeroPared);
    if (!cara)
        return true;
    const ElementoPared& pared = d.Pared.Leer(p.NumeroPared);
    const double hojas = p.OrientacionLateral == LadoPuerta::Doble ? 2 * p.Longitud : p.Longitud;
    const double ancho = std::fabs(hojas) + 2 * std::fabs(pared.AnchoTabique);
    const double o = DesplazamientoHueco(p.Alineacion, pared.Longitud, ancho, p.Distancia);
    // Across: the jambs into the wall on one side, a leaf swung open on either,
    // and the handle.
    const double aTraves =
        std::max(std::fabs(p.AnchoMuro), std::fabs(p.AnchoTabique)) + std::fabs(p.Longitud) + 300;
    return HuecoAdmitido(*cara, AlcanceALoLargo(o, ancho), aTraves, d.FactorZoomActual);
}

void PintarPuerta(Dibujo& d, int16_t n) {
    if (n < 1 || !d.Puerta.Existe(n))
        return;
    const ElementoPuerta& p = d.Puerta.Leer(n);
    // A drawing file may name a wall that is not there: such a door is left
    // undrawn rather than drawn from wherever its segments happen to be.
    const Segmento* cara = PrimeraCara(d, p.NumeroPared);
    if (!cara)
        return;
    const Medidas m = Medir(d, p, d.Pared.Leer(p.NumeroPared), *cara);
    Trazado trazado(d, n, m);
    trazado.Segmentos();
    trazado.Asa();
    trazado.Guardar();

    DesmarcarPared(d, p.NumeroPared);
    DesmarcarPuerta(d, d.PuertaResaltada);
    d.ElementoActivo = TipoElemento::Puerta;
    d.IndiceActivo = n;
    Paso([&] { d.PuertaPick(n).BackColor = kRojo; });
    Paso([&] { GuardarCoordenadasPuerta(d, n); });
    d.PuertaResaltada = n;
}

void RepintarPuerta(Dibujo& d, int16_t n) {
    if (d.Puerta.Existe(n))
        PintarPuerta(d, n);
}

void GuardarCoordenadasPuerta(Dibujo& d, int16_t n) {
    ElementoPuerta& p = d.Puerta(n);
    for (int k = 1; k <= int(p.CoordenadasLineas.size()); ++k) {
        const Segmento& s = d.LineaPuerta.Leer(n, k);
        p.CoordenadasLineas[k - 1] = {s.X1, s.Y1, s.X2, s.Y2};
    }
}
