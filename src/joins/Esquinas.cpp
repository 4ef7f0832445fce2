#include "joins/Esquinas.h"

#include "drawing/Coordenadas.h"
#include "joins/Grupos.h"
#include "joins/Interseccion.h"
#include "joins/MensajesUnion.h"
#include "joins/Pasos.h"
#include "walls/KernelPared.h"

#include <cmath>
#include <cstdlib>

namespace {

// Middle of a face along one axis, kept in single precision.
float Medio(float inicio, float fin) {
    const float medio = (fin - inicio) / 2 + inicio;
    if (!std::isfinite(medio))
        throw ErrorEjecucion(ErrDesbordamiento);
    return medio;
}

bool AnguloUnible(int a) {
    return a >= -90 && a <= 90;
}

// Caps rebuilt, faces stored, handles white, walls grouped, lengths recomputed;
// each step skipped when it fails.
void PasosFinales(Dibujo& d) {
    const int16_t P = d.ParedPrimera;
    const int16_t S = d.ParedSegunda;
    Paso([&] { RehacerExtremosPared(d, P); });
    Paso([&] { RehacerExtremosPared(d, S); });
    Paso([&] { GuardarCoordenadasPared(d, P); });
    Paso([&] { GuardarCoordenadasPared(d, S); });
    DesmarcarPared(d, P);
    DesmarcarPared(d, S);
    Paso([&] { AgruparParedes(d); });
    Paso([&] { LongitudPared(d, d.Pared(P)); });
    Paso([&] { LongitudPared(d, d.Pared(S)); });
}

} // namespace

void EsquinaParedes(Dibujo& d) {
    const int16_t P = d.ParedPrimera;
    const int16_t S = d.ParedSegunda;
    int aP = 0, aS = 0;
    try {
        aP = d.Pared.Leer(P).Angulo;
        aS = d.Pared.Leer(S).Angulo;
    } catch (const ErrorEjecucion&) {
        // The parallel test cannot be evaluated: it counts as holding.
        AvisoUnion(d, TextoUnion::EsquinaParalelas);
        return;
    }
    if (!AnguloUnible(aP) || !AnguloUnible(aS)) {
        AvisoUnion(d, TextoUnion::EsquinaAnguloFuera);
        return;
    }
    if (aP == aS || std::abs(aP) + std::abs(aS) == 180) {
        AvisoUnion(d, TextoUnion::EsquinaParalelas);
        return;
    }
    if (std::abs(aP) == 90 || std::abs(aS) == 90) {
        Paso([&] { Esquina90(d); });
        return;
    }

    float mP = 0, mS = 0;
    Paso([&] {
        const Segmento& caraP = CaraPared(d, P, 1);
        mP = Medio(caraP.X1, caraP.X2);
        const Segmento& caraS = CaraPared(d, S, 1);
        mS = Medio(caraS.X1, caraS.X2);
    });
    Paso([&] { PuntoUnion(d, CaraPared(d, P, 1), CaraPared(d, S, 1)); });

    // Outer faces meet outer faces: which ends are joined and on which side each
    // wall's face 3 lies decide whether face 1 of P meets face 1 or face 3 of S.
    const bool mismoSigno = (aP >= 0) == (aS >= 0);
    const bool mismoLado = Prueba([&] {
        const double x = d.PuntoUnionX;
        const float xs = ASimple(x);
        return (x >= mP && xs >= mS) || (x < mP && xs < mS);
    });
    if (mismoSigno == mismoLado)
        Paso([&] { Une1331(d); });
    else
        Paso([&] { Une1133(d); });

    // The caps at the joined ends, judged by the crossing of the second pairing.
    if (d.PuntoUnionX < mP)
        Paso([&] { d.Pared(P).Visible1 = false; });
    else
        Paso([&] { d.Pared(P).Visible2 = false; });
    if (Prueba([&] { return ASimple(d.PuntoUnionX) < mS; }))
        Paso([&] { d.Pared(S).Visible1 = false; });
    else
        Paso([&] { d.Pared(S).Visible2 = false; });

    PasosFinales(d);
}

void Esquina90(Dibujo& d) {
    const int16_t P = d.ParedPrimera;
    const int16_t S = d.ParedSegunda;
    const int aP = d.Pared.Leer(P).Angulo;
    const int aS = d.Pared.Leer(S).Angulo;
    const Segmento& caraP = CaraPared(d, P, 1);
    const Segmento& caraS = CaraPared(d, S, 1);
    const float mP = Medio(caraP.X1, caraP.X2);
    const float mS = Medio(caraS.X1, caraS.X2);
    const float mYP = Medio(caraP.Y1, caraP.Y2);
    const float mYS = Medio(caraS.Y1, caraS.Y2);
    PuntoUnion(d, caraP, caraS);
    const double x = d.PuntoUnionX;
    const double y = d.PuntoUnionY;

    // Quadrant of the crossing seen from the middle of the vertical wall in Y and
    // the middle of the other wall in X.
    const bool pVertical = std::abs(aP) == 90;
    const int anguloOtro = pVertical ? aS : aP;
    bool abajo, arriba, derecha, izquierda;
    if (pVertical) {
        abajo = y > mYP;
        arriba = y < mYP;
        derecha = x > mS;
        izquierda = x < mS;
    } else {
        const float ys = ASimple(y);
        abajo = ys > mYS;
        arriba = ys < mYS;
        derecha = x > mP;
        izquierda = x < mP;
    }
    const bool diagonal = (abajo && izquierda) || (arriba && derecha);
    const bool antidiagonal = (abajo && derecha) || (arriba && izquierda);
    if (!diagonal && !antidiagonal) {
        // Level with a middle: the walls meet at no end, so there is no corner.
        AvisoUnion(d, TextoUnion::EsquinaSinEncuentro);
        return;
    }
    if (diagonal == (anguloOtro >= 0))
        Une1331(d);
    else
        Une1133(d);

    // The start of a wall at 90 is its lower end, of one at -90 its upper end.
    const double xf = d.PuntoUnionX;
    const double yf = d.PuntoUnionY;
    ElementoPared& paredP = d.Pared(P);
    const bool inicioP = aP == 90 ? yf > mYP : aP == -90 ? yf < mYP : xf < mP;
    (inicioP ? paredP.Visible1 : paredP.Visible2) = false;
    ElementoPared& paredS = d.Pared(S);
    const bool inicioS = aS == 90 ? ASimple(yf) > mYS : aS == -90 ? ASimple(yf) < mYS : xf < mS;
    (inicioS ? paredS.Visible1 : paredS.Visible2) = false;

    PasosFinales(d);
}
