#include "joins/UnionParedes.h"

#include "drawing/Coordenadas.h"
#include "joins/Esquinas.h"
#include "joins/Grupos.h"
#include "joins/Interseccion.h"
#include "joins/MensajesUnion.h"
#include "joins/Pasos.h"
#include "platform/Servicios.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

enum class Clase { Positivo, Noventa, Cero, Negativo, MenosNoventa };

Clase ClaseDe(int a) {
    if (a == 90)
        return Clase::Noventa;
    if (a == -90)
        return Clase::MenosNoventa;
    if (a == 0)
        return Clase::Cero;
    return a > 0 ? Clase::Positivo : Clase::Negativo;
}

// Where the meeting point lies beyond a wall's first face (strictly; below is a
// greater Y).
enum class Lado { DebajoP, EncimaP, DerechaP, IzquierdaP, DebajoS, EncimaS, DerechaS, IzquierdaS };

struct Fila {
    Clase p, s;
    std::array<std::pair<Lado, RutinaXT>, 4> pruebas;
    RutinaXT ninguna;
};

using R = RutinaXT;
using L = Lado;
// Tried in this order; of the angle pairs missing here, a first wall at -90 is
// looked up the other way round, and the rest are parallel or not joined.
const std::array<Fila, 16> kTabla = {{
    {Clase::Positivo,
     Clase::Noventa,
     {{{L::DebajoS, R::UnionTPos90Up},
       {L::EncimaS, R::UnionTPos90Down},
       {L::DerechaP, R::UnionTPos90Right},
       {L::IzquierdaP, R::UnionTPos90Left}}},
     R::UnionXPosPos},
    {Clase::Positivo,
     Clase::MenosNoventa,
     {{{L::DebajoS, R::UnionTPos270Up},
       {L::EncimaS, R::UnionTPos270Down},
       {L::DerechaP, R::UnionTPos270Right},
       {L::IzquierdaP, R::UnionTPos270Left}}},
     R::UnionXPosNeg},
    {Clase::Positivo,
     Clase::Cero,
     {{{L::DebajoP, R::UnionTPos90Up},
       {L::EncimaP, R::UnionTPos90Down},
       {L::IzquierdaS, R::UnionTPos90Left},
       {L::DerechaS, R::UnionTPos90Right}}},
     R::UnionXPosPos},
    {Clase::Positivo,
     Clase::Positivo,
     {{{L::DerechaP, R::UnionTPos90Right},
       {L::IzquierdaP, R::UnionTPos90Left},
       {L::DerechaS, R::UnionTPos90Right},
       {L::IzquierdaS, R::UnionTPos90Left}}},
     R::UnionXPosPos},
    {Clase::Positivo,
     Clase::Negativo,
     {{{L::DerechaP, R::UnionTPos270Right},
       {L::IzquierdaP, R::UnionTPos270Left},
       {L::DerechaS, R::UnionTPos270Up},
       {L::IzquierdaS, R::UnionTPos270Down}}},
     R::UnionXPosNeg},
    {Clase::Noventa,
     Clase::Cero,
     {{{L::DebajoP, R::UnionTPos90Up},
       {L::EncimaP, R::UnionTPos90Down},
       {L::DerechaS, R::UnionTPos90Right},
       {L::IzquierdaS, R::UnionTPos90Left}}},
     R::UnionXPosPos},
    {Clase::Noventa,
     Clase::Positivo,
     {{{L::DebajoP, R::UnionTPos90Up},
       {L::EncimaP, R::UnionTPos90Down},
       {L::DerechaS, R::UnionTPos90Right},
       {L::IzquierdaS, R::UnionTPos90Left}}},
     R::UnionXPosPos},
    {Clase::Noventa,
     Clase::Negativo,
     {{{L::DebajoP, R::UnionTPos270Left},
       {L::EncimaP, R::UnionTPos270Right},
       {L::DerechaS, R::UnionTPos270Up},
       {L::IzquierdaS, R::UnionTPos270Down}}},
     R::UnionXPosNeg},
    {Clase::Cero,
     Clase::Noventa,
     {{{L::DebajoS, R::UnionTPos90Up},
       {L::EncimaS, R::UnionTPos90Down},
       {L::DerechaP, R::UnionTPos90Right},
       {L::IzquierdaP, R::UnionTPos90Left}}},
     R::UnionXPosPos},
    {Clase::Cero,
     Clase::MenosNoventa,
     {{{L::DebajoS, R::UnionTPos270Up},
       {L::EncimaS, R::UnionTPos270Down},
       {L::DerechaP, R::UnionTPos270Right},
       {L::IzquierdaP, R::UnionTPos270Left}}},
     R::UnionXPosNeg},
    {Clase::Cero,
     Clase::Positivo,
     {{{L::DerechaP, R::UnionTPos90Right},
       {L::IzquierdaP, R::UnionTPos90Left},
       {L::DerechaS, R::UnionTPos90Down},
       {L::IzquierdaS, R::UnionTPos90Up}}},
     R::UnionXPosPos},
    {Clase::Cero,
     Clase::Negativo,
     {{{L::DerechaP, R::UnionTPos270Right},
       {L::IzquierdaP, R::UnionTPos270Left},
       {L::DerechaS, R::UnionTPos270Up},
       {L::IzquierdaS, R::UnionTPos270Down}}},
     R::UnionXPosNeg},
    {Clase::Negativo,
     Clase::Noventa,
     {{{L::DebajoS, R::UnionTPos270Left},
       {L::EncimaS, R::UnionTPos270Right},
       {L::DerechaP, R::UnionTPos270Up},
       {L::IzquierdaP, R::UnionTPos270Down}}},
     R::UnionXPosNeg},
    {Clase::Negativo,
     Clase::MenosNoventa,
     {{{L::DebajoS, R::UnionTPos90Left},
       {L::EncimaS, R::UnionTPos90Right},
       {L::DerechaP, R::UnionTPos90Down},
       {L::IzquierdaP, R::UnionTPos90Up}}},
     R::UnionXPosNeg},
    {Clase::Negativo,
     Clase::Cero,
     {{{L::DebajoS, R::UnionTPos90Left},
       {L::EncimaS, R::UnionTPos90Right},
       {L::DerechaP, R::UnionTPos90Down},
       {L::IzquierdaP, R::UnionTPos90Up}}},
     R::UnionXPosNeg},
    {Clase::Negativo,
     Clase::Positivo,
     {{{L::DerechaP, R::UnionTPos270Up},
       {L::IzquierdaP, R::UnionTPos270Down},
       {L::DerechaS, R::UnionTPos270Right},
       {L::IzquierdaS, R::UnionTPos270Left}}},
     R::UnionXPosNeg},
}};

bool Cumple(Lado lado, const Segmento& p, const Segmento& s, float x, float y) {
    const bool deP = lado <= Lado::IzquierdaP;
    const Segmento& w = deP ? p : s;
    switch (deP ? lado : Lado(int(lado) - int(Lado::DebajoS))) {
    case Lado::DebajoP:
        return y > w.Y1 && y > w.Y2;
    case Lado::EncimaP:
        return y < w.Y1 && y < w.Y2;
    case Lado::DerechaP:
        return x > w.X1 && x > w.X2;
    default:
        return x < w.X1 && x < w.X2;
    }
}

const Fila* FilaDe(Clase p, Clase s) {
    for (const Fila& fila : kTabla)
        if (fila.p == p && fila.s == s)
            return &fila;
    return nullptr;
}

RutinaXT Elegir(const Fila& fila, const Segmento& p, const Segmento& s, float x, float y) {
    for (const auto& [lado, rutina] : fila.pruebas)
        if (Cumple(lado, p, s, x, y))
            return rutina;
    return fila.ninguna;
}

bool AnguloUnible(int a) {
    return a >= -90 && a <= 90;
}

} // namespace

// The meeting point lies outside both walls, by X or else by Y: an end of the
// first wall's face counts as outside it, an end of the second's as inside.
bool EncuentroFueraDeAmbas(const Segmento& p, const Segmento& s, float x, float y) {
    const bool porX = (x < p.X1 || x > p.X2) && (x < s.X1 || x > s.X2);
    if (porX)
        return true;
    if (p.Y1 == p.Y2)
        return false;
    const float bajaP = std::min(p.Y1, p.Y2), altaP = std::max(p.Y1, p.Y2);
    const float bajaS = std::min(s.Y1, s.Y2), altaS = std::max(s.Y1, s.Y2);
    return (y <= bajaP || y >= altaP) && (y < bajaS || y > altaS);
}

std::optional<RutinaXT> RutinaParaUnion(int16_t anguloP, int16_t anguloS, const Segmento& caraP,
                                        const Segmento& caraS, float x, float y) {
    if (const Fila* fila = FilaDe(ClaseDe(anguloP), ClaseDe(anguloS)))
        return Elegir(*fila, caraP, caraS, x, y);
    // A first wall at -90 is listed only as the second one: the pair is joined as
    // if picked the other way round. The routines give the walls their roles by
    // angle, so they need not know.
    if (ClaseDe(anguloP) != Clase::MenosNoventa)
        return std::nullopt;
    if (const Fila* fila = FilaDe(ClaseDe(anguloS), Clase::MenosNoventa))
        return Elegir(*fila, caraS, caraP, x, y);
    return std::nullopt;
}

void UnionParedes(Dibujo& d) {
    const int16_t P = d.ParedPrimera;
    const int16_t S = d.ParedSegunda;
    int16_t aP = 0, aS = 0;
    try {
        aP = d.Pared.Leer(P).Angulo;
        aS = d.Pared.Leer(S).Angulo;
    } catch (const ErrorEjecucion&) {
        // The parallel test cannot be evaluated: it counts as holding.
        AvisoUnion(d, TextoUnion::UnionParalelas);
        return;
    }
    if (!AnguloUnible(aP) || !AnguloUnible(aS)) {
        AvisoUnion(d, TextoUnion::UnionAnguloFuera);
        return;
    }
    if (aP == aS || std::abs(aP) + std::abs(aS) == 180) {
        AvisoUnion(d, TextoUnion::UnionParalelas);
        return;
    }

    Segmento caraP, caraS;
    float x = 0, y = 0;
    try {
        caraP = CaraPared(d, P, 1);
        caraS = CaraPared(d, S, 1);
        PuntoUnion(d, caraP, caraS);
        x = ASimple(d.PuntoUnionX);
        y = ASimple(d.PuntoUnionY);
    } catch (const ErrorEjecucion&) {
        // Faces without a meeting point (of no length) cannot be joined.
        AvisoUnion(d, TextoUnion::UnionPosicion);
        return;
    }

    if (EncuentroFueraDeAmbas(caraP, caraS, x, y)) {
        const int respuesta =
            MensajeUnion(d, TextoUnion::OfertaEsquina, vbYesNo + vbQuestion, TextoUnion::Aviso);
        if (respuesta != vbNo)
            EsquinaParedes(d);
        return;
    }

    const std::optional<RutinaXT> rutina = RutinaParaUnion(aP, aS, caraP, caraS, x, y);
    if (!rutina) {
        AvisoUnion(d, TextoUnion::UnionAngulos);
        return;
    }
    switch (ComprobarRutina(d, *rutina)) {
    case ResultadoComprobacion::Correcta:
        break;
    case ResultadoComprobacion::Posicion:
        AvisoUnion(d, TextoUnion::UnionPosicion);
        return;
    case ResultadoComprobacion::SinParedes:
        AvisoUnion(d, TextoUnion::UnionSinParedes);
        return;
    case ResultadoComprobacion::SinGrupos:
        AvisoUnion(d, TextoUnion::UnionSinGrupos);
        return;
    }
    Paso([&] { AgruparParedes(d); });
    Paso([&] { EjecutarRutina(d, *rutina); });
}
