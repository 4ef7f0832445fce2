#include "openings/ui/MuestraPuerta.h"

#include "platform/Paso.h"

namespace {

constexpr PuntoMuestra kCentro{1900, 1500};
constexpr double kGrosorHoja = 60;

// The first leaf's hinge-side edge: its start, and the end of its swing line,
// by the preview's face and the hinge side or "Doble".
struct Hoja {
    int linea;   // the frame edge the leaf hangs on
    bool final;  // at that edge's end on face 2 (else its start on face 1)
    int barrido; // the line whose point ends the swing: 3 or 4, or 0 for the middle
    bool abajo;
};

bool HojaDe(OrientacionHueco o, LadoPuerta lateral, Hoja& h) {
    h.abajo = o == OrientacionHueco::Abajo;
    if (!h.abajo && o != OrientacionHueco::Arriba)
        return false;
    h.final = h.abajo;
    if (lateral == LadoPuerta::Izquierda) {
        h.linea = 3;
        h.barrido = 4;
    } else if (lateral == LadoPuerta::Derecha) {
        h.linea = 4;
        h.barrido = 3;
    } else if (lateral == LadoPuerta::Doble) {
        h.linea = 4;
        h.barrido = 0;
    } else {
        return false;
    }
    return true;
}

PuntoMuestra Extremo(const Segmento& s, bool final) {
    return final ? Fin(s) : Inicio(s);
}

} // namespace

MuestraPuerta::MuestraPuerta() {
    for (Segmento& s : Line1)
        s.Color = kColorMuestra;
    Trazar(Line1[0], {1170, 1440}, {2460, 1440});
}

void DibujaPuerta(MuestraPuerta& m) {
    if (m.Dibujando)
        return;
    m.Dibujando = true;
    const int A = m.AnguloMuestra;
    const int s = m.SignoAngulo;
    const double L = m.LongitudHojaMuestra;
    const double F = m.GrosorMuestraTabique;
    const double T = m.TipoPared == TipoPared::Muro ? m.GrosorMuestraMuro : m.GrosorMuestraTabique;
    const bool doble = m.OrientacionLateralMuestra == LadoPuerta::Doble;
    const int k = doble ? 2 : 1;
    auto& l = m.Line1;

    Paso([&] { m.LongitudHuecoMuestra = k * L + 2 * F; });
    const double H = m.LongitudHuecoMuestra;

    Paso([&] { m.Punto1 = Esquina(Mover(kCentro, A + 90, L + 150)); });
    Paso([&] { m.Punto2 = Esquina(Mover(kCentro, A - 90, L + 150 + m.GrosorMuestraMuro / 2.0)); });
    Paso([&] { m.Lado1 = Esquina(Mover(kCentro, A, -(H / 2 + 400))); });
    Paso([&] { m.Lado2 = Esquina(Mover(kCentro, A, H / 2 + 400)); });

    Paso([&] {
        const PuntoMuestra s0 = Antes(kCentro, A, H / 2);
        Trazar(l[0], s0, Mover(s0, A, H));
    });
    Paso([&] {
        const PuntoMuestra s1 = Mover(Inicio(l[0]), A - 90 * s, T);
        Trazar(l[1], s1, Mover(s1, A, H));
    });
    const PuntoMuestra s0 = Inicio(l[0]);
    const PuntoMuestra s1 = Inicio(l[1]);
    Paso([&] { Trazar(l[2], s0, s1); });
    Paso([&] { Trazar(l[3], Mover(s0, A, F), Mover(s1, A, F)); });
    Paso([&] { Trazar(l[4], Mover(s0, A, k * L + F), Mover(s1, A, k * L + F)); });
    Paso([&] { Trazar(l[5], Fin(l[0]), Fin(l[1])); });

    // The first leaf: its hinge-side edge, the other long edge 60 twips along the
    // wall toward the inside of the opening, the closing edge, the swing line.
    Hoja h{};
    const bool conocida = HojaDe(m.OrientacionMuestra, m.OrientacionLateralMuestra, h);
    Paso([&] {
        if (conocida) {
            const PuntoMuestra inicio = Extremo(l[h.linea], h.final);
            const int direccion = h.abajo ? A - 90 * s : A + 90 * s;
            Trazar(l[6], inicio, Mover(inicio, direccion, L));
        }
        l[6].Visible = true;
    });
    const double t =
        m.OrientacionLateralMuestra == LadoPuerta::Izquierda ? kGrosorHoja : -kGrosorHoja;
    Paso([&] { Trazar(l[7], Mover(Inicio(l[6]), A, t), Mover(Fin(l[6]), A, t)); });
    Paso([&] { Trazar(l[8], Fin(l[6]), Fin(l[7])); });
    Paso([&] {
        l[9].X1 = l[7].X2;
        l[9].Y1 = l[7].Y2;
        if (conocida) {
            const PuntoMuestra fin =
                h.barrido ? Extremo(l[h.barrido], h.final) : Mover(h.abajo ? s1 : s0, A, H / 2);
            l[9].X2 = fin.X;
            l[9].Y2 = fin.Y;
        }
        l[9].Estilo = EstiloLinea::Punteada;
        l[9].Visible = true;
    });

    if (doble) {
        // The second leaf hangs on the other frame edge and mirrors the first.
        const bool arriba = m.OrientacionMuestra == OrientacionHueco::Arriba;
        const bool abajo = m.OrientacionMuestra == OrientacionHueco::Abajo;
        Paso([&] {
            if (arriba)
                Trazar(l[10], Inicio(l[3]), Mover(Inicio(l[3]), A + 90 * s, L));
            else if (abajo)
                Trazar(l[10], Fin(l[3]), Mover(Fin(l[3]), A - 90 * s, L));
            l[10].Visible = true;
        });
        Paso([&] {
            Trazar(l[11], Mover(Inicio(l[10]), A, kGrosorHoja), Mover(Fin(l[10]), A, kGrosorHoja));
        });
        Paso([&] { Trazar(l[12], Fin(l[10]), Fin(l[11])); });
        Paso([&] {
            l[13].X1 = l[11].X2;
            l[13].Y1 = l[11].Y2;
            if (arriba || abajo) {
                const PuntoMuestra fin = Mover(arriba ? s0 : s1, A, H / 2);
                l[13].X2 = fin.X;
                l[13].Y2 = fin.Y;
            }
            l[13].Estilo = EstiloLinea::Punteada;
            l[13].Visible = true;
        });
    } else {
        for (int i = 10; i <= 13; ++i)
            l[i].Visible = false;
        l[13].Estilo = EstiloLinea::Punteada;
    }
    m.Dibujando = false;
}
