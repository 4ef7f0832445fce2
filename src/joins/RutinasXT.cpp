#include "joins/RutinasXT.h"

#include "drawing/Coordenadas.h"
#include "joins/Grupos.h"
#include "joins/Interseccion.h"
#include "walls/KernelPared.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kUltimaParedConTrazo = 3276; // face indices 10n + k are 16-bit
constexpr int16_t kContadorMaximo = 32767;

// The four junction points: face of F, face of S.
enum Cruce : int { P11, P13, P31, P33 };

// Which picked wall is F: the one with the smaller angle, the larger angle, or a
// negative angle; on a tie F is ParedSegunda.
enum class Regla { Menor, Mayor, Negativa };
enum class Rol { F, S };

// Mover: the stem's start (or end) onto a (face 1) and b (face 3).
// Cortar: a new piece from a and b, the wall itself ending at c and e.
struct Accion {
    bool cortar;
    Rol pared;
    bool inicio;
    Cruce a, b, c, e;
};
struct Descripcion {
    Regla regla;
    Accion primera, segunda;
};

constexpr Accion Mover(Rol pared, bool inicio, Cruce a, Cruce b) {
    return {false, pared, inicio, a, b, a, b};
}
constexpr Accion Cortar(Rol pared, Cruce a, Cruce b, Cruce c, Cruce e) {
    return {true, pared, false, a, b, c, e};
}
constexpr bool kInicio = true, kFinal = false;

// One row per routine, in the order of RutinaXT.
constexpr std::array<Descripcion, 10> kRutinas = {{
    {Regla::Menor, Cortar(Rol::F, P13, P33, P11, P31), Cortar(Rol::S, P11, P13, P31, P33)},
    {Regla::Menor, Cortar(Rol::F, P13, P33, P11, P31), Cortar(Rol::S, P31, P33, P11, P13)},
    {Regla::Mayor, Mover(Rol::F, kInicio, P11, P31), Cortar(Rol::S, P31, P33, P11, P33)},
    {Regla::Mayor, Mover(Rol::S, kFinal, P11, P13), Cortar(Rol::F, P11, P31, P13, P31)},
    {Regla::Mayor, Mover(Rol::F, kFinal, P13, P33), Cortar(Rol::S, P31, P33, P31, P13)},
    {Regla::Mayor, Mover(Rol::S, kInicio, P31, P33), Cortar(Rol::F, P11, P31, P11, P33)},
    {Regla::Negativa, Mover(Rol::F, kFinal, P11, P31), Cortar(Rol::S, P31, P33, P11, P33)},
    {Regla::Negativa, Mover(Rol::F, kInicio, P13, P33), Cortar(Rol::S, P31, P33, P31, P13)},
    {Regla::Negativa, Mover(Rol::S, kInicio, P31, P33), Cortar(Rol::F, P13, P33, P13, P31)},
    {Regla::Negativa, Mover(Rol::S, kFinal, P11, P13), Cortar(Rol::F, P13, P33, P11, P33)},
}};

const Descripcion& Describir(RutinaXT rutina) {
    return kRutinas[size_t(rutina)];
}

struct Roles {
    int16_t F, S;
    int16_t pared(Rol rol) const { return rol == Rol::F ? F : S; }
};

Roles ElegirRoles(const Dibujo& d, Regla regla) {
    const int16_t P = d.ParedPrimera;
    const int16_t S = d.ParedSegunda;
    const int16_t aP = d.Pared.Leer(P).Angulo;
    const int16_t aS = d.Pared.Leer(S).Angulo;
    const bool primeraEsF = regla == Regla::Menor   ? aP < aS
                            : regla == Regla::Mayor ? aP > aS
                                                    : aP < 0;
    return primeraEsF ? Roles{P, S} : Roles{S, P};
}

struct PuntoSimple {
    float X = 0, Y = 0;
};
using Cruces = std::array<PuntoSimple, 4>;

// The faces crossed for each junction point, F's face first.
constexpr std::array<std::array<int, 2>, 4> kCarasCruce = {{{1, 1}, {1, 3}, {3, 1}, {3, 3}}};

// The junction points in single precision, computed before any line moves.
Cruces CalcularCruces(Dibujo& d, const Roles& roles) {
    Cruces cruces;
    for (int i = 0; i < 4; ++i) {
        PuntoUnion(d, CaraPared(d, roles.F, kCarasCruce[i][0]),
                   CaraPared(d, roles.S, kCarasCruce[i][1]));
        cruces[i].X = ASimple(d.PuntoUnionX);
        cruces[i].Y = ASimple(d.PuntoUnionY);
    }
    return cruces;
}

void Colocar(Segmento& cara, bool inicio, PuntoSimple p) {
    if (inicio) {
        cara.X1 = p.X;
        cara.Y1 = p.Y;
    } else {
        cara.X2 = p.X;
        cara.Y2 = p.Y;
    }
}

// One end of wall W onto a (face 1) and b (face 3), its cap there hidden.
void MoverExtremo(Dibujo& d, int16_t W, bool inicio, PuntoSimple a, PuntoSimple b) {
    CaraPared(d, W, 1);
    Colocar(d.LineaPared(W, kCara1), inicio, a);
    CaraPared(d, W, 3);
    Colocar(d.LineaPared(W, kCara3), inicio, b);
    GuardarCoordenadasPared(d, W);
    LongitudPared(d, d.Pared(W));
    (inicio ? d.Pared(W).Visible1 : d.Pared(W).Visible2) = false;
    RehacerExtremosPared(d, W);
    DesmarcarPared(d, W);
}

// A new piece of W from a and b to W's former end; W itself ends at c and e.
void CortarPared(Dibujo& d, int16_t W, PuntoSimple a, PuntoSimple b, PuntoSimple c, PuntoSimple e) {
    const int16_t N = d.NumPared;
    ElementoPared& nueva = d.Pared.Cargar(N);
    const ElementoPared& pared = d.Pared.Leer(W);
    nueva.Tipo = pared.Tipo;
    nueva.AnchoMuro = pared.AnchoMuro;
    nueva.AnchoTabique = pared.AnchoTabique;
    nueva.Longitud = pared.Longitud;
    nueva.Angulo = pared.Angulo;
    nueva.NumeroGrupo = pared.NumeroGrupo;
    nueva.Estado = EstadoElemento::Edicion;
    nueva.InicialX = a.X;
    nueva.InicialY = a.Y;
    PintarPared(d, N, true);

    const Segmento cara1 = CaraPared(d, W, 1);
    const Segmento cara3 = CaraPared(d, W, 3);
    CaraPared(d, N, 1);
    Segmento& nueva1 = d.LineaPared(N, kCara1);
    nueva1.X1 = a.X;
    nueva1.Y1 = a.Y;
    nueva1.X2 = cara1.X2;
    nueva1.Y2 = cara1.Y2;
    Segmento& nueva3 = d.LineaPared(N, kCara3);
    nueva3.X1 = b.X;
    nueva3.Y1 = b.Y;
    nueva3.X2 = cara3.X2;
    nueva3.Y2 = cara3.Y2;
    GuardarCoordenadasPared(d, N);
    LongitudPared(d, d.Pared(N));
    d.Pared(N).Visible1 = false;
    d.Pared(N).Visible2 = d.Pared.Leer(W).Visible2;
    RehacerExtremosPared(d, N);
    DesmarcarPared(d, N);
    if (d.NumPared >= kContadorMaximo)
        throw ErrorEjecucion(ErrDesbordamiento);
    ++d.NumPared;

    MoverExtremo(d, W, kFinal, c, e);
}

void Ejecutar(Dibujo& d, const Accion& accion, const Roles& roles, const Cruces& cruces) {
    const int16_t W = roles.pared(accion.pared);
    if (accion.cortar)
        CortarPared(d, W, cruces[accion.a], cruces[accion.b], cruces[accion.c], cruces[accion.e]);
    else
        MoverExtremo(d, W, accion.inicio, cruces[accion.a], cruces[accion.b]);
}

// --- The soundness check, on copies of the faces ---

// Whether going from p to q does not run against the wall's angle. The points
// are single precision: a piece of no length can end a few units of the last
// place behind its start, which, far below a twip, is no reversal.
bool EnSentido(int angulo, double x1, double y1, double x2, double y2) {
    const double escala =
        std::max({1.0, std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
    const double holgura = 8 * double(std::numeric_limits<float>::epsilon()) * escala;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (angulo == 0)
        return dx >= -holgura;
    const double r = (angulo * kPi) / 180;
    return dx * std::cos(r) - dy * std::sin(r) >= -holgura;
}
bool CaraEnSentido(int angulo, const Segmento& cara) {
    return EnSentido(angulo, cara.X1, cara.Y1, cara.X2, cara.Y2);
}

bool AccionCorrecta(const Dibujo& d, const Accion& accion, const Roles& roles,
                    const Cruces& cruces) {
    const int16_t W = roles.pared(accion.pared);
    const int angulo = d.Pared.Leer(W).Angulo;
    Segmento cara1 = CaraPared(d, W, 1);
    Segmento cara3 = CaraPared(d, W, 3);
    if (!accion.cortar) {
        Colocar(cara1, accion.inicio, cruces[accion.a]);
        Colocar(cara3, accion.inicio, cruces[accion.b]);
        return CaraEnSentido(angulo, cara1) && CaraEnSentido(angulo, cara3);
    }
    const PuntoSimple a = cruces[accion.a], b = cruces[accion.b];
    const PuntoSimple c = cruces[accion.c], e = cruces[accion.e];
    // The piece kept ends before the new one begins, on both faces.
    return EnSentido(angulo, cara1.X1, cara1.Y1, c.X, c.Y) &&
           EnSentido(angulo, cara3.X1, cara3.Y1, e.X, e.Y) &&
           EnSentido(angulo, c.X, c.Y, a.X, a.Y) && EnSentido(angulo, e.X, e.Y, b.X, b.Y) &&
           EnSentido(angulo, a.X, a.Y, cara1.X2, cara1.Y2) &&
           EnSentido(angulo, b.X, b.Y, cara3.X2, cara3.Y2);
}

bool PosicionCorrecta(const Dibujo& d, RutinaXT rutina) {
    try {
        const Descripcion& descripcion = Describir(rutina);
        const Roles roles = ElegirRoles(d, descripcion.regla);
        Cruces cruces;
        for (int i = 0; i < 4; ++i) {
            const PuntoDoble p = CruceRectas(CaraPared(d, roles.F, kCarasCruce[i][0]),
                                             CaraPared(d, roles.S, kCarasCruce[i][1]));
            cruces[i] = {ASimple(p.X), ASimple(p.Y)};
        }
        return AccionCorrecta(d, descripcion.primera, roles, cruces) &&
               AccionCorrecta(d, descripcion.segunda, roles, cruces);
    } catch (const ErrorEjecucion&) {
        return false;
    }
}

int PiezasNuevas(RutinaXT rutina) {
    return rutina == RutinaXT::UnionXPosPos || rutina == RutinaXT::UnionXPosNeg ? 2 : 1;
}

void Union(Dibujo& d, RutinaXT rutina) {
    const Descripcion& descripcion = Describir(rutina);
    const Roles roles = ElegirRoles(d, descripcion.regla);
    const Cruces cruces = CalcularCruces(d, roles);
    Ejecutar(d, descripcion.primera, roles, cruces);
    Ejecutar(d, descripcion.segunda, roles, cruces);
}

} // namespace

const char* NombreRutina(RutinaXT rutina) {
    static const char* const nombres[] = {
        "UnionXPosPos",     "UnionXPosNeg",     "UnionTPos90Up",  "UnionTPos90Right",
        "UnionTPos90Down",  "UnionTPos90Left",  "UnionTPos270Up", "UnionTPos270Down",
        "UnionTPos270Left", "UnionTPos270Right"};
    return nombres[size_t(rutina)];
}

void UnionXPosPos(Dibujo& d) {
    Union(d, RutinaXT::UnionXPosPos);
}
void UnionXPosNeg(Dibujo& d) {
    Union(d, RutinaXT::UnionXPosNeg);
}
void UnionTPos90Up(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos90Up);
}
void UnionTPos90Right(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos90Right);
}
void UnionTPos90Down(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos90Down);
}
void UnionTPos90Left(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos90Left);
}
void UnionTPos270Up(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos270Up);
}
void UnionTPos270Down(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos270Down);
}
void UnionTPos270Left(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos270Left);
}
void UnionTPos270Right(Dibujo& d) {
    Union(d, RutinaXT::UnionTPos270Right);
}
void EjecutarRutina(Dibujo& d, RutinaXT rutina) {
    Union(d, rutina);
}

ResultadoComprobacion ComprobarRutina(const Dibujo& d, RutinaXT rutina) {
    if (!PosicionCorrecta(d, rutina))
        return ResultadoComprobacion::Posicion;
    for (int i = 0; i < PiezasNuevas(rutina); ++i) {
        const int slot = d.NumPared + i;
        if (slot > kUltimaParedConTrazo || d.Pared.Existe(slot))
            return ResultadoComprobacion::SinParedes;
    }
    const bool grupoNuevo = d.Pared.Leer(d.ParedPrimera).NumeroGrupo == 0 &&
                            d.Pared.Leer(d.ParedSegunda).NumeroGrupo == 0;
    if (grupoNuevo && d.TotalGrupos >= kContadorMaximo)
        return ResultadoComprobacion::SinGrupos;
    return ResultadoComprobacion::Correcta;
}
