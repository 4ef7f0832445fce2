#include "drawing/Coordenadas.h"

#include "ParedesPrueba.h"
#include "drawing/ElementoPared.h"
#include "platform/ErrorEjecucion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

struct CasoPunto {
    float origen;
    int16_t a;
    double d;
    float x, y; // expected X from x = origen, Y from y = origen
};

// Every value is the single the sheet must hold, to the last bit: the joins
// compare these coordinates without tolerance.
const CasoPunto kCasos[] = {
    {1000, 0, 2000, 3000, 1000},
    {1000, 90, 2000, 1000, -1000}, // cos of the rounded 90 vanishes in single
    {1000, -90, 2000, 1000, 3000},
    {1000, 30, 2000, 2732.0508f, 0x1p-40f}, // sin of the rounded 30 is 0.49999999999999956
    {1000, 60, 2000, 2000, -732.05078f},
    {1000, 45, 2000, 2414.2136f, -414.21356f},
    {1000, -45, 2000, 2414.2136f, 2414.2136f},
    {0, 90, 2000, 3.2310892e-12f, -2000}, // at x = 0 the tiny cosine survives
    {0, -90, 2000, 3.2310892e-12f, 2000},
    {0, 45, 2000, 1414.2136f, -1414.2136f},
    {1000, 180, 2000, -1000, 1000},
};

} // namespace

TEST(CoordenadasPared, PuntoEnAnguloAlUltimoDigito) {
    for (const CasoPunto& c : kCasos) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " origen=" << c.origen);
        EXPECT_EQ(CoordenadaX(c.origen, c.a, c.d), c.x);
        EXPECT_EQ(CoordenadaY(c.origen, c.a, c.d), c.y);
    }
}

TEST(CoordenadasPared, AnguloCeroSumaEnDobleYDejaYTalCual) {
    // The sum is taken in double and only then stored as single.
    EXPECT_EQ(CoordenadaX(0.1f, 0, 0.2), float(double(0.1f) + 0.2));
    EXPECT_EQ(CoordenadaY(123.25f, 0, 1e300), 123.25f);
    EXPECT_EQ(CoordenadaY(123.25f, 0, NAN), 123.25f);
}

TEST(CoordenadasPared, FueraDelRangoSimpleEsDesbordamiento) {
    EXPECT_EQ(NumeroError([] { CoordenadaX(0, 0, 1e39); }), ErrDesbordamiento);
    EXPECT_EQ(NumeroError([] { CoordenadaY(0, 45, -1e300); }), ErrDesbordamiento);
    EXPECT_EQ(NumeroError([] { ASimple(INFINITY); }), ErrDesbordamiento);
    EXPECT_EQ(ASimple(FLT_MAX), FLT_MAX);
}

// The kernels that place many points along one angle use a Rumbo: every angle
// a 16-bit value can hold must give the same bits, and the same overflows.
TEST(CoordenadasPared, RumboDaLosMismosBitsQueCadaCoordenada) {
    const float origenes[] = {0, -0.0f, 1000, -2731.5f};
    const double distancias[] = {0, -0.0, 2000, -123.456, 1e-300, 3.4e38};
    // Overflows are slow to raise: a few turns either way are enough for them.
    const double desbordes[] = {1e39, NAN};
    const auto resultado = [](auto&& f) -> std::pair<uint32_t, int> {
        try {
            const float v = f();
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            return {bits, 0};
        } catch (const ErrorEjecucion& e) {
            return {0, e.numero()};
        }
    };
    int distintos = 0;
    const auto comparar = [&](int16_t a, const Rumbo& r, float o, double d) {
        if (resultado([&] { return r.X(o, d); }) !=
                resultado([&] { return CoordenadaX(o, a, d); }) ||
            resultado([&] { return r.Y(o, d); }) != resultado([&] { return CoordenadaY(o, a, d); }))
            ++distintos;
    };
    for (int a = INT16_MIN; a <= INT16_MAX; ++a) {
        const Rumbo r{int16_t(a)};
        for (const float o : origenes) {
            for (const double d : distancias)
                comparar(int16_t(a), r, o, d);
            if (std::abs(a) <= 720)
                for (const double d : desbordes)
                    comparar(int16_t(a), r, o, d);
        }
    }
    EXPECT_EQ(distintos, 0);
}

// Common angles come from cosines and sines worked out once: across and beyond
// that range each point must keep the bits the formula gives it afresh.
TEST(CoordenadasPared, CadaAnguloDaLosBitsDeLaFormula) {
    constexpr double pi = 3.14159265358979;
    const float origenes[] = {0, 1000, -2731.5f};
    const double distancias[] = {2000, -123.456, 1e-300};
    int distintos = 0;
    for (int a = INT16_MIN; a <= INT16_MAX; ++a) {
        if (a == 0)
            continue;
        const double c = std::cos((double(a) * pi) / 180);
        const double s = std::sin((double(-a) * pi) / 180);
        const Rumbo r{int16_t(a)};
        for (const float o : origenes)
            for (const double d : distancias) {
                const float x = float(double(o) + d * c), y = float(double(o) + d * s);
                const float obtenidos[] = {CoordenadaX(o, int16_t(a), d),
                                           CoordenadaY(o, int16_t(a), d), r.X(o, d), r.Y(o, d)};
                const float esperados[] = {x, y, x, y};
                if (std::memcmp(obtenidos, esperados, sizeof obtenidos) != 0)
                    ++distintos;
            }
    }
    EXPECT_EQ(distintos, 0);
}

TEST(ElementoPared, PlantillaConSusValoresYTipos) {
    static_assert(std::is_same_v<decltype(ElementoPared::Angulo), int16_t>);
    static_assert(std::is_same_v<decltype(ElementoPared::NumeroGrupo), int16_t>);
    static_assert(std::is_same_v<decltype(ElementoPared::InicialX), float>);
    static_assert(std::is_same_v<decltype(ElementoPared::Linea3Y2), float>);
    static_assert(std::is_same_v<decltype(ElementoPared::Longitud), double>);
    static_assert(std::is_same_v<decltype(ElementoPared::AnchoMuro), double>);
    const ElementoPared p;
    EXPECT_EQ(p.AnchoMuro, 200);
    EXPECT_EQ(p.AnchoTabique, 100);
    EXPECT_EQ(p.Angulo, 0);
    EXPECT_EQ(p.InicialX, 0);
    EXPECT_EQ(p.InicialY, 0);
    EXPECT_EQ(p.Longitud, 4000);
    EXPECT_EQ(p.NumeroGrupo, 0);
    EXPECT_EQ(p.Tipo, TipoPared::Tabique);
    EXPECT_EQ(p.Estado, EstadoElemento::Nuevo);
    EXPECT_TRUE(p.Visible1);
    EXPECT_TRUE(p.Visible2);
}
