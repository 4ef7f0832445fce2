#include "walls/KernelPared.h"

#include "LineasPrueba.h"
#include "ParedesPrueba.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

struct Punto {
    float Left, Top;
};

struct CasoDibujo {
    const char* nombre;
    const char* tipo;
    int16_t angulo;
    float x, y;
    double zoom;
    std::array<Linea, 4> lineas; // face 1, start cap, face 3, end cap
    std::array<Punto, 3> asas;   // start, end, centre
};

// Muro 200 and Tabique 100, 4000 long. Exact singles: the joins compare them.
const CasoDibujo kCasos[] = {
    {"MuroHorizontal",
     "Muro",
     0,
     1000,
     1000,
     0.5,
     {{{1000, 1000, 3000, 1000},
       {1000, 1000, 1000, 1100},
       {1000, 1100, 3000, 1100},
       {3000, 1000, 3000, 1100}}},
     {{{955, 1005}, {2955, 1005}, {1955, 1005}}}},
    {"Muro90CaraTresALaDerecha",
     "Muro",
     90,
     1000,
     1000,
     0.5,
     {{{1000, 1000, 1000, -1000},
       {1000, 1000, 1100, 1000},
       {1100, 1000, 1100, -1000},
       {1000, -1000, 1100, -1000}}},
     {{{1005, 955}, {1005, -1045}, {1005, -45}}}},
    {"TabiqueMenos90",
     "Tabique",
     -90,
     1000,
     5000,
     0.5,
     {{{1000, 5000, 1000, 7000},
       {1000, 5000, 1050, 5000},
       {1050, 5000, 1050, 7000},
       {1000, 7000, 1050, 7000}}},
     {{{980, 4955}, {980, 6955}, {980, 5955}}}},
    {"Muro45ExtremoAbajoDerecha",
     "Muro",
     45,
     1000,
     3000,
     1.0,
     {{{1000, 3000, 3828.4272f, 171.57288f},
       {1000, 3000, 1141.4214f, 3141.4214f},
       {1141.4214f, 3141.4214f, 3969.8486f, 312.99426f},
       {3828.4272f, 171.57288f, 3969.8486f, 312.99426f}}},
     {{{980.71069f, 2980.7107f}, {3809.1379f, 152.28357f}, {2394.9243f, 1566.4971f}}}},
    {"MuroMenos45ExtremoArribaDerecha",
     "Muro",
     -45,
     1000,
     3000,
     1.0,
     {{{1000, 3000, 3828.4272f, 5828.4272f},
       {1000, 3000, 1141.4214f, 2858.5786f},
       {1141.4214f, 2858.5786f, 3969.8486f, 5687.0059f},
       {3828.4272f, 5828.4272f, 3969.8486f, 5687.0059f}}},
     {{{980.71069f, 2839.2893f}, {3809.1379f, 5667.7168f}, {2394.9243f, 4253.5029f}}}},
};

class KernelPared : public testing::Test {
protected:
    Dibujo d;

    ArregloGrafico<Asa, 1>* asas(int i) {
        ArregloGrafico<Asa, 1>* const todas[] = {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro};
        return todas[i];
    }
    const Asa& asa(int i, int16_t n) { return std::as_const(*asas(i))(n); }
    const Segmento& linea(int16_t n, int k) { return std::as_const(d.LineaPared)(n, k); }

    // Highest z-order of every handle on the sheet other than wall n's.
    int64_t OrdenOtras(int16_t n, bool mayor) {
        int64_t orden = mayor ? INT64_MIN : INT64_MAX;
        for (ArregloGrafico<Asa, 1>* a :
             {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick})
            a->ParaCada([&](int s, int, const Asa& x) {
                if (s != n)
                    orden = mayor ? std::max(orden, x.OrdenZ) : std::min(orden, x.OrdenZ);
            });
        return orden;
    }
};

} // namespace

TEST_F(KernelPared, ContornoYAsasAlUltimoDigito) {
    int16_t n = 1;
    for (const CasoDibujo& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        d.FactorZoomActual = c.zoom;
        CargarPared(d, n, c.tipo, c.angulo, 4000, c.x, c.y);
        PintarPared(d, n, true);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EsperarLinea(linea(n, k), c.lineas[k - 1]);
            EXPECT_TRUE(linea(n, k).Visible);
        }
        const float lado = float(180 * c.zoom);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(asa(i, n).Left, c.asas[i].Left);
            EXPECT_EQ(asa(i, n).Top, c.asas[i].Top);
            EXPECT_EQ(asa(i, n).Width, lado);
            EXPECT_EQ(asa(i, n).Height, lado);
            EXPECT_TRUE(asa(i, n).Visible);
            EXPECT_EQ(asa(i, n).BackColor, kRojo);
        }
        // The record holds the face end points exactly as drawn.
        const ElementoPared& p = d.Pared.Leer(n);
        EXPECT_EQ(p.InicialX, c.lineas[0].X1);
        EXPECT_EQ(p.InicialY, c.lineas[0].Y1);
        EXPECT_EQ(p.Linea1X2, c.lineas[0].X2);
        EXPECT_EQ(p.Linea1Y2, c.lineas[0].Y2);
        EXPECT_EQ(p.Linea3X1, c.lineas[2].X1);
        EXPECT_EQ(p.Linea3Y1, c.lineas[2].Y1);
        EXPECT_EQ(p.Linea3X2, c.lineas[2].X2);
        EXPECT_EQ(p.Linea3Y2, c.lineas[2].Y2);
        ++n;
    }
}

TEST_F(KernelPared, SoloMuroExactoTomaAnchoMuro) {
    const std::pair<const char*, float> casos[] = {
        {"Muro", 1100}, {"muro", 1050}, {"Tabique", 1050}, {"Pilar", 1050}, {"Muro ", 1050}};
    int16_t n = 1;
    for (const auto& [tipo, y2] : casos) {
        SCOPED_TRACE(tipo);
        CargarPared(d, n, tipo, 0, 4000, 1000, 1000);
        PintarPared(d, n, false);
        EXPECT_EQ(linea(n, kExtremo1).Y2, y2);
        ++n;
    }
}

TEST_F(KernelPared, DibujarSeleccionaYSoloPintaRojoSiSeLePide) {
    CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    CargarPared(d, 2, "Muro", 0, 4000, 1000, 3000);
    PintarPared(d, 1, true);
    PintarPared(d, 2, false);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.IndiceActivo, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asa(i, 2).BackColor, kBlanco);
        // The previous selection is left for the caller to set back.
        EXPECT_EQ(asa(i, 1).BackColor, kRojo);
    }
    // A redraw without selecting keeps the colour the handles had.
    MostrarNodos(d, 2);
    PintarPared(d, 2, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(asa(i, 2).BackColor, kResaltado);
}

TEST_F(KernelPared, AsasDetrasDeTodoAlDibujarYDelanteAlResaltar) {
    CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    CargarPared(d, 2, "Muro", 0, 4000, 1000, 3000);
    PintarPared(d, 1, false);
    MostrarNodos(d, 1);
    PintarPared(d, 2, false);
    EXPECT_LT(asa(0, 2).OrdenZ, OrdenOtras(2, false));
    // Sent back one after the other: the centre handle ends lowest.
    EXPECT_GT(asa(0, 2).OrdenZ, asa(1, 2).OrdenZ);
    EXPECT_GT(asa(1, 2).OrdenZ, asa(2, 2).OrdenZ);

    MostrarNodos(d, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asa(i, 2).BackColor, kResaltado);
        EXPECT_GT(asa(i, 2).OrdenZ, OrdenOtras(2, true));
    }
    EXPECT_LT(asa(0, 2).OrdenZ, asa(2, 2).OrdenZ);

    DesmarcarPared(d, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asa(i, 2).BackColor, kBlanco);
        EXPECT_LT(asa(i, 2).OrdenZ, OrdenOtras(2, false));
    }
    EXPECT_GT(asa(0, 2).OrdenZ, asa(2, 2).OrdenZ);
}

TEST_F(KernelPared, MostrarNodosSoloMiraElColorDelAsaDeInicio) {
    CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    PintarPared(d, 1, true);
    d.ParedPickBIS(1).BackColor = kBlanco;
    const int64_t ordenes[] = {asa(0, 1).OrdenZ, asa(1, 1).OrdenZ, asa(2, 1).OrdenZ};
    MostrarNodos(d, 1); // a selected wall is left alone
    EXPECT_EQ(asa(0, 1).BackColor, kRojo);
    EXPECT_EQ(asa(1, 1).BackColor, kBlanco);
    EXPECT_EQ(asa(2, 1).BackColor, kRojo);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(asa(i, 1).OrdenZ, ordenes[i]);

    d.ParedPick(1).BackColor = kBlanco;
    MostrarNodos(d, 1); // the others turn to hover whatever colour they had
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(asa(i, 1).BackColor, kResaltado);
}

TEST_F(KernelPared, ExtremosVueltosAMostrarAlRedibujarYOcultosAlRehacer) {
    ElementoPared& p = CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    PintarPared(d, 1, false);
    p.Visible1 = false;
    p.Visible2 = false;
    RehacerExtremosPared(d, 1);
    EXPECT_FALSE(linea(1, kExtremo1).Visible);
    EXPECT_FALSE(linea(1, kExtremo2).Visible);

    PintarPared(d, 1, false);
    EXPECT_TRUE(linea(1, kExtremo1).Visible);
    EXPECT_TRUE(linea(1, kExtremo2).Visible);
    EXPECT_FALSE(d.Pared.Leer(1).Visible1);
    EXPECT_FALSE(d.Pared.Leer(1).Visible2);

    RehacerExtremosPared(d, 1);
    EXPECT_FALSE(linea(1, kExtremo1).Visible);
    EXPECT_FALSE(linea(1, kExtremo2).Visible);
    // Hidden caps still carry their handles.
    EXPECT_TRUE(asa(0, 1).Visible);
    EXPECT_TRUE(asa(1, 1).Visible);
}

TEST_F(KernelPared, RehacerExtremosSigueLasCarasMovidasPorOtro) {
    CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    PintarPared(d, 1, true);
    d.IndiceActivo = 7;
    // A join trims face 1 and moves face 3, then a zoom to 1.0.
    d.FactorZoomActual = 1.0;
    d.LineaPared(1, kCara1) = {1200, 2000, 6000, 2000, true};
    d.LineaPared(1, kCara3) = {1400, 2200, 5800, 2200, true};
    const ElementoPared antes = d.Pared.Leer(1);
    RehacerExtremosPared(d, 1);

    EsperarLinea(linea(1, kExtremo1), {1200, 2000, 1400, 2200});
    EsperarLinea(linea(1, kExtremo2), {6000, 2000, 5800, 2200});
    EXPECT_EQ(asa(0, 1).Left, 1210); // 1200 + 100 - 90
    EXPECT_EQ(asa(0, 1).Top, 2010);
    EXPECT_EQ(asa(1, 1).Left, 5810);
    EXPECT_EQ(asa(2, 1).Left, 1200 + 2300 - 90);
    EXPECT_EQ(asa(2, 1).Top, 2010);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asa(i, 1).Width, 180);
        EXPECT_EQ(asa(i, 1).BackColor, kRojo); // no colour changes
    }
    EXPECT_EQ(d.IndiceActivo, 7);
    EXPECT_EQ(d.Pared.Leer(1).InicialX, antes.InicialX); // no field changes
    EXPECT_EQ(d.Pared.Leer(1).Linea1X2, antes.Linea1X2);

    GuardarCoordenadasPared(d, 1);
    const ElementoPared& p = d.Pared.Leer(1);
    EXPECT_EQ(p.InicialX, 1200);
    EXPECT_EQ(p.InicialY, 2000);
    EXPECT_EQ(p.Linea1X2, 6000);
    EXPECT_EQ(p.Linea1Y2, 2000);
    EXPECT_EQ(p.Linea3X1, 1400);
    EXPECT_EQ(p.Linea3Y1, 2200);
    EXPECT_EQ(p.Linea3X2, 5800);
    EXPECT_EQ(p.Linea3Y2, 2200);

    d.LineaPared(1, kCara1).X1 = 1300;
    d.LineaPared(1, kCara1).Y1 = 2050;
    ActualizarPuntoInicialPared(d, 1);
    EXPECT_EQ(p.InicialX, 1300);
    EXPECT_EQ(p.InicialY, 2050);
}

TEST_F(KernelPared, RedibujarReutilizaSusSegmentosYAsas) {
    ElementoPared& p = CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    PintarPared(d, 1, false);
    p.Longitud = 2000;
    p.Angulo = -90;
    RepintarPared(d, 1, true);
    EsperarLinea(linea(1, kCara1), {1000, 1000, 1000, 2000});
    EXPECT_EQ(asa(0, 1).BackColor, kRojo);
}

TEST_F(KernelPared, ParedesMasAllaDeLaRanura3276SeDibujanComoLasDemas) {
    for (int16_t n : {3276, 3277, 32767}) {
        SCOPED_TRACE(n);
        CargarPared(d, n, "Muro", 0, 4000, 1000, 1000);
        PintarPared(d, n, false);
        EsperarLinea(linea(n, kCara3), {1000, 1100, 3000, 1100});
        EXPECT_EQ(asa(1, n).Left, 2955);
    }
    EXPECT_EQ(linea(3276, kCara1).X2, 3000); // untouched by its neighbours
}

// Failure kinds: the drawing routines skip, the computing ones pass it on.
TEST_F(KernelPared, RanuraVaciaSeSaltaEnLosQueSaltan) {
    CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    PintarPared(d, 1, true);
    d.Pared.Cargar(2); // "Nuevo": never drawn, so no segments or handles

    EXPECT_NO_THROW(DesmarcarPared(d, 2));
    for (int16_t n : {int16_t(5), int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(n);
        EXPECT_NO_THROW(RepintarPared(d, n, true));
        EXPECT_NO_THROW(DesmarcarPared(d, n));
    }
    EXPECT_NO_THROW(PintarPared(d, 5, true));
    EXPECT_EQ(d.IndiceActivo, 1); // no selection change for a missing wall
    EXPECT_FALSE(d.LineaPared.Existe(5, kCara1));
    EXPECT_FALSE(d.ParedPick.Existe(5));
    EXPECT_FALSE(d.ParedPick.Existe(0));
    EXPECT_EQ(asa(0, 1).BackColor, kRojo);
}

TEST_F(KernelPared, RanuraVaciaPasaAlLlamadorEnLosQueCalculan) {
    ElementoPared& nuevo = d.Pared.Cargar(2);
    nuevo.InicialX = 77;
    const std::pair<const char*, std::function<void(int16_t)>> rutinas[] = {
        {"GuardarCoordenadasPared", [&](int16_t n) { GuardarCoordenadasPared(d, n); }},
        {"RehacerExtremosPared", [&](int16_t n) { RehacerExtremosPared(d, n); }},
        {"ActualizarPuntoInicialPared", [&](int16_t n) { ActualizarPuntoInicialPared(d, n); }},
        {"MostrarNodos", [&](int16_t n) { MostrarNodos(d, n); }},
    };
    for (const auto& caso : rutinas) { // a lambda captures no structured binding in C++17
        SCOPED_TRACE(caso.first);
        const auto& rutina = caso.second;
        EXPECT_EQ(NumeroError([&] { rutina(5); }), ErrElementoNoExiste);
        EXPECT_EQ(NumeroError([&] { rutina(2); }), ErrElementoNoExiste);
    }
    EXPECT_EQ(nuevo.InicialX, 77);
    EXPECT_FALSE(d.LineaPared.Existe(2, kExtremo1)); // nothing loaded
    EXPECT_FALSE(d.ParedPick.Existe(2));
}

TEST_F(KernelPared, RehacerEnParedBorradaNoCambiaNada) {
    CargarPared(d, 1, "Muro", 0, 4000, 1000, 1000);
    PintarPared(d, 1, false);
    d.LineaPared(1, kCara1).X1 = 500;
    d.Pared.Descargar(1); // the segments stay: only the record is gone
    EXPECT_EQ(NumeroError([&] { RehacerExtremosPared(d, 1); }), ErrElementoNoExiste);
    EXPECT_EQ(linea(1, kExtremo1).X1, 1000);
}

TEST_F(KernelPared, UnPasoQueDesbordaSeSaltaYElRestoSigue) {
    // Longitud too long for a single: the face ends stay where they were.
    CargarPared(d, 1, "Muro", 0, 1e39, 1000, 1000);
    EXPECT_NO_THROW(PintarPared(d, 1, true));
    EsperarLinea(linea(1, kCara1), {1000, 1000, 0, 1000});
    EsperarLinea(linea(1, kExtremo1), {1000, 1000, 1000, 1100});
    EXPECT_TRUE(linea(1, kExtremo2).Visible);
    EXPECT_EQ(asa(0, 1).Left, 955);
    EXPECT_EQ(asa(2, 1).BackColor, kRojo);
    EXPECT_EQ(d.Pared.Leer(1).InicialX, 1000);

    // |-32768| does not fit 16 bits: only the start cap's end is skipped.
    CargarPared(d, 2, "Muro", -32768, 4000, 1000, 1000);
    EXPECT_NO_THROW(PintarPared(d, 2, false));
    EsperarLinea(linea(2, kExtremo1), {1000, 1000, 0, 0});
    EXPECT_TRUE(linea(2, kCara3).Visible);
}
