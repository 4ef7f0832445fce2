#include "joins/Grupos.h"

#include "joins/Aritmetica.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kPi = 3.14159265358979;
constexpr int16_t kGrupoMaximo = 32767;
} // namespace

void AgruparParedes(Dibujo& d) {
    ElementoPared& P = d.Pared(d.ParedPrimera);
    ElementoPared& S = d.Pared(d.ParedSegunda);
    const int16_t gP = P.NumeroGrupo;
    const int16_t gS = S.NumeroGrupo;
    if (gP == 0 && gS == 0) {
        if (d.TotalGrupos >= kGrupoMaximo)
            throw ErrorEjecucion(ErrDesbordamiento);
        ++d.TotalGrupos;
        P.NumeroGrupo = d.TotalGrupos;
        S.NumeroGrupo = d.TotalGrupos;
    } else if (gP == 0) {
        P.NumeroGrupo = gS;
    } else if (gS == 0) {
        S.NumeroGrupo = gP;
    } else if (gP != gS) {
        const int16_t conservado = gP <= gS ? gP : gS;
        const int16_t sustituido = gP <= gS ? gS : gP;
        const int ultima = d.Pared.UBound();
        // The loop counter stops at the last slot: it never passes 32767.
        for (int n = 1; n <= ultima; ++n) {
            if (d.Pared.Existe(n) && d.Pared.Leer(n).NumeroGrupo == sustituido)
                d.Pared(n).NumeroGrupo = conservado;
        }
    }
}

void LongitudPared(const Dibujo& d, ElementoPared& QuePared) {
    const double z = d.FactorZoomActual;
    const int a = std::abs(int(QuePared.Angulo));
    if (a == 0) {
        QuePared.Longitud = Dividir(std::fabs(QuePared.InicialX - QuePared.Linea1X2), z);
    } else if (a == 90) {
        QuePared.Longitud = Dividir(std::fabs(QuePared.InicialY - QuePared.Linea1Y2), z);
    } else {
        const double c = std::cos((QuePared.Angulo * kPi) / 180);
        QuePared.Longitud =
            Dividir(Dividir(std::fabs(QuePared.Linea1X2 - QuePared.InicialX), c), z);
        QuePared.Longitud = Dividir(
            Finito(Dividir(Dividir(std::fabs(QuePared.Linea3X2 - QuePared.Linea3X1), c), z) +
                   QuePared.Longitud),
            2);
    }
}
