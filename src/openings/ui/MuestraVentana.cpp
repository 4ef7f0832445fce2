#include "openings/ui/MuestraVentana.h"

#include "platform/Paso.h"

namespace {

constexpr PuntoMuestra kCentro{1900, 1350};

} // namespace

MuestraVentana::MuestraVentana() {
    for (Segmento& s : Line1)
        s.Color = kColorMuestra;
}

void ColocarMuestraVentana(MuestraVentana& m, int16_t a) {
    Paso([&] {
        const PuntoMuestra p0 = Antes(kCentro, a, 600);
        Trazar(m.Line1[0], p0, Mover(p0, a, 1200));
    });
    Paso([&] { m.Punto1 = Esquina(Mover(kCentro, a + 90, 500)); });
    Paso([&] { m.Punto2 = Esquina(Mover(kCentro, a - 90, 500)); });
    Paso([&] { m.Lado1 = Esquina(Mover(kCentro, a, -900)); });
    Paso([&] { m.Lado2 = Esquina(Mover(kCentro, a, 900)); });
    for (size_t i = 1; i < m.Line1.size(); ++i)
        m.Line1[i].Visible = false;
}

void DibujaVentana(MuestraVentana& m, TipoPared TipoVentana) {
    if (m.Dibujando)
        return;
    m.Dibujando = true;
    const int a = m.AnguloMuestra;
    // Across the wall, from face 1 toward face 2.
    const int A = a - m.SignoAngulo * 90;
    const bool muro = m.TipoPared == TipoPared::Muro;
    const bool abajo = m.OrientacionMuestra == OrientacionHueco::Abajo;
    const double T = muro ? m.GrosorMuestraMuro : m.GrosorMuestraTabique;
    const double F = m.GrosorMuestraTabique;
    const double L = m.LongitudMuestra;
    const PuntoMuestra p0 = Inicio(m.Line1[0]);
    const PuntoMuestra p1 = Fin(m.Line1[0]);

    Paso([&] {
        const PuntoMuestra q0 = Mover(p0, A, T);
        Trazar(m.Line1[1], q0, Mover(q0, a, L));
    });
    Paso([&] { Trazar(m.Line1[2], p0, Inicio(m.Line1[1])); });
    Paso([&] { Trazar(m.Line1[3], p1, Fin(m.Line1[1])); });

    const double cruces[5] = {F, L / 2 - F, L / 2, L / 2 + F, L - F};
    for (int k = 0; k < 5; ++k)
        Paso([&] {
            PuntoMuestra inicio = Mover(p0, a, cruces[k]);
            // Against face 2: the frame takes the half of the thickness next to it.
            if (abajo && muro)
                inicio = Mover(inicio, A, m.GrosorMuestraMuro - F);
            Trazar(m.Line1[4 + k], inicio, Mover(inicio, A, F));
        });

    Paso([&] {
        const bool ventanaMuro = TipoVentana == TipoPared::Muro;
        const PuntoMuestra inicio =
            abajo && ventanaMuro ? Mover(p0, A, m.GrosorMuestraMuro - F) : Mover(p0, A, F);
        Trazar(m.Line1[9], inicio, Mover(inicio, a, L));
        m.Line1[9].Visible = ventanaMuro;
    });
    m.Dibujando = false;
}
