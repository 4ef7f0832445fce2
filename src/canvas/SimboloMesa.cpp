// The table with chairs: a box for the table and one box per chair, laid out by
// the chair code (number of chairs, then one side letter per chair).
#include "canvas/ReglaSimbolo.h"
#include "canvas/SimbolosMueble.h"

#include <array>

using namespace simbolo;

namespace {
enum class Lado { Izquierda, Derecha, Arriba, Abajo };

struct Grupo {
    Lado lado;
    int sillas; // one or two on that side
};

struct Colocacion {
    const char* codigo;
    std::array<Grupo, 4> grupos; // in the order drawn
    int numGrupos;
};

constexpr Lado I = Lado::Izquierda, R = Lado::Derecha, U = Lado::Arriba, D = Lado::Abajo;

// Compared in this order, whole and case-sensitive.
const Colocacion kColocaciones[] = {
    {"0", {}, 0},
    {"1L", {{{I, 1}}}, 1},
    {"1R", {{{R, 1}}}, 1},
    {"1U", {{{U, 1}}}, 1},
    {"1D", {{{D, 1}}}, 1},
    {"2UD", {{{U, 1}, {D, 1}}}, 2},
    {"2RL", {{{I, 1}, {R, 1}}}, 2},
    {"2UU", {{{U, 2}}}, 1},
    {"2DD", {{{D, 2}}}, 1},
    {"2LL", {{{I, 2}}}, 1},
    {"2RR", {{{R, 2}}}, 1},
    {"3RUL", {{{I, 1}, {R, 1}, {U, 1}}}, 3},
    {"3ULD", {{{I, 1}, {U, 1}, {D, 1}}}, 3},
    {"3LDR", {{{I, 1}, {R, 1}, {D, 1}}}, 3},
    {"3DRU", {{{U, 1}, {D, 1}, {R, 1}}}, 3},
    {"4RLUD", {{{I, 1}, {R, 1}, {U, 1}, {D, 1}}}, 4},
    {"4RRLL", {{{I, 2}, {R, 2}}}, 2},
    {"4UUDD", {{{U, 2}, {D, 2}}}, 2},
    {"5URRLL", {{{I, 2}, {R, 2}, {U, 1}}}, 3},
    {"5DRRLL", {{{I, 2}, {R, 2}, {D, 1}}}, 3},
    {"5LUUDD", {{{U, 2}, {D, 2}, {I, 1}}}, 3},
    {"5RUUDD", {{{U, 2}, {D, 2}, {R, 1}}}, 3},
    {"6URRLLD", {{{I, 2}, {R, 2}, {U, 1}, {D, 1}}}, 4},
    {"6LUUDDR", {{{U, 2}, {D, 2}, {I, 1}, {R, 1}}}, 4},
};

const Colocacion* Buscar(const QString& codigo) {
    for (const Colocacion& c : kColocaciones)
        if (codigo == QLatin1String(c.codigo))
            return &c;
    return nullptr;
}

bool Tiene(const Colocacion& c, Lado lado) {
    for (int i = 0; i < c.numGrupos; ++i)
        if (c.grupos[i].lado == lado)
            return true;
    return false;
}

// A lone chair's offset keeps its half twip; two chairs' offsets are whole.
double Mas(int32_t a, double b) {
    return a + b;
}
int32_t Mas(int32_t a, int32_t b) {
    return Suma(a, b);
}
} // namespace

void ExportarMesa(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t W = RedondearLargo((m.MesaDimX - 20) * u.Z);
    const int32_t H = RedondearLargo((m.MesaDimY - 20) * u.Z);
    const int32_t D = u.Twips(m.AltoSilla);
    const int32_t C = u.Twips(m.AnchoSilla);
    lienzo.TomarImagen();
    const Colocacion* col = Buscar(m.ColocacionSillas);
    if (!col)
        return;

    const int32_t X0 = Suma(u.L, Tiene(*col, Lado::Izquierda) ? D : 0);
    const int32_t Y0 = Suma(u.T, Tiene(*col, Lado::Arriba) ? D : 0);
    if (col->numGrupos == 0)
        lienzo.Caja(u.L, u.T, Suma(u.L, W), Suma(u.T, H));
    else
        lienzo.CajaEn(X0, Y0, W, H);

    // s runs along the side, from X0 on the top and bottom, from Y0 on the left and right.
    auto silla = [&](Lado lado, auto s) {
        switch (lado) {
        case Lado::Izquierda:
            lienzo.CajaEn(Resta(X0, D), Mas(Y0, s), D, C);
            break;
        case Lado::Derecha:
            lienzo.CajaEn(Suma(X0, W), Mas(Y0, s), D, C);
            break;
        case Lado::Arriba:
            lienzo.CajaEn(Mas(X0, s), Resta(Y0, D), C, D);
            break;
        case Lado::Abajo:
            lienzo.CajaEn(Mas(X0, s), Suma(Y0, H), C, D);
            break;
        }
    };
    for (int i = 0; i < col->numGrupos; ++i) {
        const Grupo& g = col->grupos[i];
        const bool horizontal = g.lado == Lado::Arriba || g.lado == Lado::Abajo;
        const int32_t largo = horizontal ? W : H;
        if (g.sillas == 1) {
            silla(g.lado, Resta(largo, C) / 2.0);
        } else {
            const int32_t hueco = RedondearLargo(Resta(largo, Producto(2, C)) / 4.0);
            silla(g.lado, hueco);
            silla(g.lado, Suma(Producto(3, hueco), C));
        }
    }
}
