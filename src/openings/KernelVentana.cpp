#include "openings/KernelVentana.h"

#include "drawing/DesmarcarPared.h"
#include "openings/CopiaItems.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/TrazoHueco.h"
#include "platform/Paso.h"

namespace {

// The five frame cross lines, 3 to 7.
constexpr int kPrimerTravesano = 3;
constexpr int kUltimoTravesano = 7;

// What one drawing reads of the window and its wall, in millimetres.
struct Medidas {
    Punto F;                 // start of the host wall's first face
    int16_t a = 0;           // the window's angle: along the wall
    int16_t c = 0;           // across, from the first face toward the second
    double Z = 0;            // twips per millimetre
    double L = 0;            // the window's length
    double d = 0;            // where it starts along the wall
    double W = 0;            // jamb length
    double tv = 0;           // depth of the frame band
    double t = 0, M = 0;     // the wall's partition and wall thicknesses
    bool abajo = false;      // effective orientation "Abajo"
    bool muro = false;       // a window of a "Muro": its inner frame edge is shown
    bool desplazada = false; // the frame band against the second face
    Rumbo ra, rc;            // a and c, for the many points along them

    Punto AlLargo(double u) const { return En(F, ra, u * Z); }
    Punto ATraves(Punto p, double u) const { return En(p, rc, u * Z); }
};

Medidas Medir(const Dibujo& d, const ElementoVentana& v, const ElementoPared& pared,
              const Segmento& cara) {
    Medidas m;
    m.F = Inicio(cara);
    m.a = v.Angulo;
    m.Z = d.FactorZoomActual;
    m.L = v.Longitud;
    m.abajo = OrientacionEfectiva(v.Orientacion, m.a) == OrientacionHueco::Abajo;
    m.d = DesplazamientoHueco(v.Alineacion, pared.Longitud, m.L, v.Distancia);
    const int s = pared.Angulo < 0 ? -1 : 1;
    Paso([&] { m.c = SumaAngulo(m.a, -90 * s); });
    m.ra = Rumbo(m.a);
    m.rc = Rumbo(m.c);
    m.muro = v.Tipo == TipoPared::Muro;
    m.W = m.muro ? v.AnchoMuro : v.AnchoTabique;
    m.tv = v.AnchoTabique;
    m.t = pared.AnchoTabique;
    m.M = pared.AnchoMuro;
    m.desplazada = m.abajo && m.muro;
    return m;
}

// Start of segment k along the wall, before any shift.
double Distancia(const Medidas& m, int k) {
    switch (k) {
    case 1:
        return m.d;
    case 2:
        return m.d + m.L;
    case 3:
        return m.t + m.d;
    case 4:
        return m.L / 2 + m.d - m.t;
    case 5:
        return m.L / 2 + m.d;
    case 6:
        return m.t + m.L / 2 + m.d;
    default:
        return m.d + m.L - m.t;
    }
}

void PintarSegmentos(CopiaItems<Segmento, 8>& lineas, const Medidas& m) {
    for (int k = kJamba1; k <= kUltimoTravesano; ++k) {
        Paso([&] { lineas.CargarOReusar(k); });
        Paso([&] {
            Punto p = m.AlLargo(Distancia(m, k));
            if (k >= kPrimerTravesano && m.desplazada)
                p = m.ATraves(p, m.M - m.t);
            FijarInicio(lineas(k), p);
        });
        Paso([&] {
            Segmento& s = lineas(k);
            FijarFin(s, m.ATraves(Inicio(s), k < kPrimerTravesano ? m.W : m.tv));
        });
        Paso([&] { lineas(k).Visible = true; });
    }
    // The inner edge of the frame band, from the first jamb as it was stored.
    const int k = kBordeInterior;
    Paso([&] { lineas.CargarOReusar(k); });
    Paso([&] {
        const Punto jamba = Inicio(lineas.Leer(kJamba1));
        FijarInicio(lineas(k), m.ATraves(jamba, m.desplazada ? m.M - m.t : m.t));
    });
    Paso([&] {
        Segmento& s = lineas(k);
        FijarFin(s, En(Inicio(s), m.ra, m.L * m.Z));
    });
    Paso([&] { lineas(k).Visible = m.muro; });
}

// The handle beyond the face the frame lies against: away from the first face,
// or past the second face for "Abajo".
void PintarAsa(Dibujo& d, CopiaItems<Asa, 1>& asas, const CopiaItems<Segmento, 8>& lineas,
               const ElementoVentana& v, const Medidas& m) {
    Paso([&] { asas.CargarOReusar(); });
    Paso([&] {
        Asa& asa = asas();
        asa.Width = ASimple(200 * m.Z);
        asa.Height = ASimple(200 * m.Z);
    });
    Paso([&] {
        Punto centro = m.AlLargo(m.L / 2 + m.d);
        if (m.desplazada)
            centro = m.ATraves(centro, m.M - m.t);
        Asa& asa = asas();
        asa.Left = ASimple(double(centro.x) - 100 * m.Z);
        asa.Top = ASimple(double(centro.y) - 100 * m.Z);
    });
    Paso([&] {
        const Segmento& jamba = lineas.Leer(kJamba1);
        const double f = m.abajo ? 2 : -2;
        Asa& asa = asas();
        asa.Left = ASimple(double(asa.Left) + f * (double(jamba.X2) - double(jamba.X1)));
        asa.Top = ASimple(double(asa.Top) + f * (double(jamba.Y2) - double(jamba.Y1)));
    });
    if (m.abajo) {
        Paso([&] {
            Asa& asa = asas();
            const Punto p = m.ATraves({asa.Left, asa.Top}, v.AnchoMuro - v.AnchoTabique);
            asa.Left = p.x;
            asa.Top = p.y;
        });
    }
    Paso([&] {
        Asa& asa = asas();
        asa.Visible = true;
        asa.OrdenZ = d.Orden.AlFondo();
    });
}

} // namespace

bool VentanaAdmitida(const Dibujo& d, const ElementoVentana& v) {
    const Segmento* cara = PrimeraCara(d, v.NumeroPared);
    if (!cara)
        return true;
    const ElementoPared& pared = d.Pared.Leer(v.NumeroPared);
    const double o = DesplazamientoHueco(v.Alineacion, pared.Longitud, v.Longitud, v.Distancia);
    // Across: the frame band, shifted by the wall's two thicknesses at most, and
    // the handle beside it.
    const double aTraves = std::fabs(v.AnchoMuro) + std::fabs(v.AnchoTabique) +
                           std::fabs(pared.AnchoMuro) + std::fabs(pared.AnchoTabique) + 300;
    return HuecoAdmitido(*cara, AlcanceALoLargo(o, v.Longitud), aTraves, d.FactorZoomActual);
}

void PintarVentana(Dibujo& d, int16_t n) {
    if (n < 1 || !d.Ventana.Existe(n))
        return;
    const ElementoVentana& v = d.Ventana.Leer(n);
    // A drawing file may name a wall that is not there: such a window is left
    // undrawn rather than drawn from wherever its segments happen to be.
    const Segmento* cara = PrimeraCara(d, v.NumeroPared);
    if (!cara)
        return;
    const Medidas m = Medir(d, v, d.Pared.Leer(v.NumeroPared), *cara);
    // Worked out apart, each item is written once: a zoom step redraws every window.
    CopiaItems<Segmento, 8> lineas(d.LineaVentana, n);
    CopiaItems<Asa, 1> asa(d.VentanaPick, n);
    PintarSegmentos(lineas, m);
    PintarAsa(d, asa, lineas, v, m);
    lineas.Guardar();
    asa.Guardar();

    DesmarcarPared(d, v.NumeroPared);
    DesmarcarVentana(d, d.VentanaResaltada);
    d.ElementoActivo = TipoElemento::Ventana;
    d.IndiceActivo = n;
    Paso([&] { d.VentanaPick(n).BackColor = kRojo; });
    Paso([&] { GuardarCoordenadasVentana(d, n); });
    d.VentanaResaltada = n;
}

void RepintarVentana(Dibujo& d, int16_t n) {
    if (d.Ventana.Existe(n))
        PintarVentana(d, n);
}

void GuardarCoordenadasVentana(Dibujo& d, int16_t n) {
    ElementoVentana& v = d.Ventana(n);
    for (int k = 1; k <= int(v.CoordenadasLineas.size()); ++k) {
        const Segmento& s = d.LineaVentana.Leer(n, k);
        v.CoordenadasLineas[k - 1] = {s.X1, s.Y1, s.X2, s.Y2};
    }
}
