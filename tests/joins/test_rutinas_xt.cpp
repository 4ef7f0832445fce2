#include "joins/RutinasXT.h"

#include "ParedesUnion.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct DatosPared {
    float x, y;
    int16_t angulo;
    double longitud;
};

struct Pieza {
    int16_t slot;
    Cara cara1, cara3;
    bool inicioVisible, finalVisible;
    double longitud;
};

struct CasoRutina {
    const char* nombre;
    void (*rutina)(Dibujo&);
    DatosPared P, S; // slots 1 and 2
    std::vector<Pieza> piezas;
};

constexpr bool V = true, O = false; // cap shown, hidden

// A horizontal Muro (faces at y 2000 and 2200) and a vertical one (faces at x 3000
// and 3200) at zoom 1.0, laid out as each routine expects.
const CasoRutina kCasos[] = {
    {"XPosPos",
     UnionXPosPos,
     {1000, 2000, 0, 4000},
     {3000, 4000, 90, 4000},
     {{1, {1000, 2000, 3000, 2000}, {1000, 2200, 3000, 2200}, V, O, 2000},
      {3, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800},
      {2, {3000, 4000, 3000, 2200}, {3200, 4000, 3200, 2200}, V, O, 1800},
      {4, {3000, 2000, 3000, 0}, {3200, 2000, 3200, 0}, O, V, 2000}}},
    {"XPosNeg",
     UnionXPosNeg,
     {1000, 2000, 0, 4000},
     {3000, 0, -90, 4000},
     {{2, {3000, 0, 3000, 2000}, {3200, 0, 3200, 2000}, V, O, 2000},
      {3, {3000, 2200, 3000, 4000}, {3200, 2200, 3200, 4000}, O, V, 1800},
      {1, {1000, 2000, 3000, 2000}, {1000, 2200, 3000, 2200}, V, O, 2000},
      {4, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800}}},
    {"TPos90Up",
     UnionTPos90Up,
     {1000, 2000, 0, 4000},
     {3000, 1900, 90, 2000},
     {{2, {3000, 2000, 3000, -100}, {3200, 2000, 3200, -100}, O, V, 2100},
      {1, {1000, 2000, 3000, 2000}, {1000, 2200, 3200, 2200}, V, O, 2000},
      {3, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800}}},
    {"TPos90Down",
     UnionTPos90Down,
     {1000, 2000, 0, 4000},
     {3000, 4000, 90, 1500},
     {{2, {3000, 4000, 3000, 2200}, {3200, 4000, 3200, 2200}, V, O, 1800},
      {1, {1000, 2000, 3200, 2000}, {1000, 2200, 3000, 2200}, V, O, 2200},
      {3, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800}}},
    {"TPos90Right",
     UnionTPos90Right,
     {1000, 2000, 0, 1500},
     {3000, 4000, 90, 4000},
     {{1, {1000, 2000, 3000, 2000}, {1000, 2200, 3000, 2200}, V, O, 2000},
      {2, {3000, 4000, 3000, 2200}, {3200, 4000, 3200, 2000}, V, O, 1800},
      {3, {3000, 2000, 3000, 0}, {3200, 2000, 3200, 0}, O, V, 2000}}},
    {"TPos90Left",
     UnionTPos90Left,
     {3500, 2000, 0, 1500},
     {3000, 4000, 90, 4000},
     {{1, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800},
      {2, {3000, 4000, 3000, 2000}, {3200, 4000, 3200, 2200}, V, O, 2000},
      {3, {3000, 2000, 3000, 0}, {3200, 2000, 3200, 0}, O, V, 2000}}},
    {"TPos270Up",
     UnionTPos270Up,
     {1000, 2000, 0, 4000},
     {3000, 0, -90, 1500},
     {{2, {3000, 0, 3000, 2000}, {3200, 0, 3200, 2000}, V, O, 2000},
      {1, {1000, 2000, 3000, 2000}, {1000, 2200, 3200, 2200}, V, O, 2000},
      {3, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800}}},
    {"TPos270Down",
     UnionTPos270Down,
     {1000, 2000, 0, 4000},
     {3000, 2500, -90, 1500},
     {{2, {3000, 2200, 3000, 4000}, {3200, 2200, 3200, 4000}, O, V, 1800},
      {1, {1000, 2000, 3200, 2000}, {1000, 2200, 3000, 2200}, V, O, 2200},
      {3, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800}}},
    {"TPos270Left",
     UnionTPos270Left,
     {3500, 2000, 0, 1500},
     {3000, 0, -90, 4000},
     {{1, {3200, 2000, 5000, 2000}, {3200, 2200, 5000, 2200}, O, V, 1800},
      {2, {3000, 0, 3000, 2200}, {3200, 0, 3200, 2000}, V, O, 2200},
      {3, {3000, 2200, 3000, 4000}, {3200, 2200, 3200, 4000}, O, V, 1800}}},
    {"TPos270Right",
     UnionTPos270Right,
     {1000, 2000, 0, 1500},
     {3000, 0, -90, 4000},
     {{1, {1000, 2000, 3000, 2000}, {1000, 2200, 3000, 2200}, V, O, 2000},
      {2, {3000, 0, 3000, 2000}, {3200, 0, 3200, 2200}, V, O, 2000},
      {3, {3000, 2200, 3000, 4000}, {3200, 2200, 3200, 4000}, O, V, 1800}}},
    // Oblique: the wall at 0 is F; the values are the single-precision crossings of
    // the drawn faces, worked out apart from the program.
    {"XPosPosOblicua",
     UnionXPosPos,
     {2000, 4000, 30, 3000},
     {1000, 3000, 0, 4000},
     {{2,
       {1000, 3000, 3732.05078125f, 3000},
       {1000, 3200, 3385.640625f, 3200},
       V,
       O,
       2732.05078125},
      {3, {4132.05078125f, 3000, 5000, 3000}, {3785.640625f, 3200, 5000, 3200}, O, V, 867.94921875},
      {1,
       {2000, 4000, 3385.640625f, 3200},
       {2100, 4173.205078125f, 3785.640625f, 3200},
       V,
       O,
       1773.2050564445499},
      {4,
       {3732.05078125f, 3000, 4598.076171875f, 2500},
       {4132.05078125f, 3000, 4698.076171875f, 2673.205078125f},
       O,
       V,
       826.7949040479011}}},
};

// Both walls Muro and already in group 3, as the classifier leaves them; the
// second one's handles red.
void Preparar(Dibujo& d, const CasoRutina& c) {
    d.FactorZoomActual = 1.0;
    d.ParedPrimera = ParedDibujada(d, c.P.x, c.P.y, c.P.angulo, c.P.longitud);
    d.ParedSegunda = ParedDibujada(d, c.S.x, c.S.y, c.S.angulo, c.S.longitud);
    d.Pared(1).NumeroGrupo = d.Pared(2).NumeroGrupo = 3;
    d.Pared(1).AnchoTabique = 91;
    d.Pared(2).AnchoTabique = 92;
    d.Pared(2).AnchoMuro = 200.5; // drawn at 200: the faces stay as laid out
    d.ParedPick(2).BackColor = kRojo;
}

class RutinasXT : public ::testing::Test {
protected:
    void Preparar(const CasoRutina& c) { ::Preparar(d, c); }
    Dibujo d;
};

TEST(RutinasXTEjemplos, PiezasCarasTapasYLongitudes) {
    for (const CasoRutina& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        Preparar(d, c);
        c.rutina(d);
        const int16_t nuevas = int16_t(c.piezas.size()) - 2;
        EXPECT_EQ(d.NumPared, 3 + nuevas);
        for (const Pieza& p : c.piezas) {
            SCOPED_TRACE(p.slot);
            const ElementoPared& w = d.Pared(p.slot);
            EXPECT_EQ(CaraDe(d, p.slot, 1), p.cara1);
            EXPECT_EQ(CaraDe(d, p.slot, 3), p.cara3);
            EXPECT_EQ(w.Visible1, p.inicioVisible);
            EXPECT_EQ(w.Visible2, p.finalVisible);
            EXPECT_EQ(d.LineaPared(p.slot, 2).Visible, p.inicioVisible);
            EXPECT_EQ(d.LineaPared(p.slot, 4).Visible, p.finalVisible);
            EXPECT_EQ(CaraDe(d, p.slot, 2), (Cara{p.cara1.X1, p.cara1.Y1, p.cara3.X1, p.cara3.Y1}));
            EXPECT_EQ(w.Longitud, p.longitud);
            EXPECT_EQ(w.InicialX, p.cara1.X1);
            EXPECT_EQ(w.InicialY, p.cara1.Y1);
            EXPECT_EQ(w.Linea3X2, p.cara3.X2);
            EXPECT_EQ(w.NumeroGrupo, 3);
            EXPECT_EQ(w.Tipo, TipoPared::Muro);
            EXPECT_EQ(d.ParedPick(p.slot).BackColor, kBlanco);
            EXPECT_EQ(d.ParedPickCentro(p.slot).BackColor, kBlanco);
        }
        // New pieces copy the wall they split; the last one drawn is selected.
        for (int16_t n = 3; n < d.NumPared; ++n) {
            const ElementoPared& nueva = d.Pared(n);
            const ElementoPared& cortada = d.Pared(nueva.Angulo == d.Pared(1).Angulo ? 1 : 2);
            EXPECT_EQ(nueva.Estado, EstadoElemento::Edicion);
            EXPECT_EQ(nueva.AnchoMuro, cortada.AnchoMuro);
            EXPECT_EQ(nueva.AnchoTabique, cortada.AnchoTabique);
        }
        EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
        EXPECT_EQ(d.IndiceActivo, d.NumPared - 1);
    }
}

TEST_F(RutinasXT, ElUltimoCruceQuedaEnElPuntoDeUnion) {
    Preparar(kCasos[0]);
    UnionXPosPos(d);
    // The last crossing computed is P33, F's face 3 with S's face 3.
    EXPECT_EQ(d.PuntoUnionX, 3200);
    EXPECT_EQ(d.PuntoUnionY, 2200);
}

TEST_F(RutinasXT, LaPiezaNuevaHeredaLaTapaFinalDeLaParedCortada) {
    for (bool visible : {true, false}) {
        Dibujo e;
        e.FactorZoomActual = 1.0;
        e.ParedPrimera = ParedDibujada(e, 1000, 2000, 0, 4000);
        e.ParedSegunda = ParedDibujada(e, 3000, 1900, 90, 2000);
        e.Pared(1).Visible2 = visible;
        UnionTPos90Up(e);
        EXPECT_EQ(e.Pared(3).Visible2, visible);
        EXPECT_EQ(e.LineaPared(3, 4).Visible, visible);
        EXPECT_FALSE(e.Pared(3).Visible1);
    }
}

TEST_F(RutinasXT, LosHuecosConservanSuParedAnfitriona) {
    Preparar(kCasos[0]);
    d.Ventana.Cargar(1).NumeroPared = 1;
    d.Puerta.Cargar(1).NumeroPared = 2;
    UnionXPosPos(d);
    EXPECT_EQ(d.Ventana(1).NumeroPared, 1);
    EXPECT_EQ(d.Puerta(1).NumeroPared, 2);
}

TEST_F(RutinasXT, UnErrorTerminaLaRutinaConservandoLoHecho) {
    Preparar(kCasos[2]); // TPos90Up: the stem moves, then the through wall splits
    d.Pared.Cargar(3);   // the slot the new piece needs is taken
    EXPECT_THROW(UnionTPos90Up(d), ErrorEjecucion);
    EXPECT_EQ(CaraDe(d, 2, 1), (Cara{3000, 2000, 3000, -100}));
    EXPECT_EQ(CaraDe(d, 1, 1), (Cara{1000, 2000, 5000, 2000}));
    EXPECT_EQ(d.NumPared, 3);
}

// With parallel axis walls the first crossing fails at once, before any face moves.
TEST(RutinasXTParalelas, FallanSinTocarNingunaCara) {
    const struct {
        void (*rutina)(Dibujo&);
        int16_t aP, aS;
    } casos[] = {
        {UnionXPosPos, 0, 0},         {UnionXPosNeg, -90, -90},     {UnionTPos90Up, 90, 90},
        {UnionTPos90Left, 0, 0},      {UnionTPos270Up, 0, 0},       {UnionTPos270Right, 90, 90},
        {UnionTPos270Down, -90, -90}, {UnionTPos270Left, -90, -90},
    };
    for (const auto& c : casos) {
        Dibujo d;
        d.ParedPrimera = ParedDibujada(d, 1000, 1000, c.aP, 2000);
        d.ParedSegunda = ParedDibujada(d, 7000, 9000, c.aS, 2000);
        const Cara antes[] = {CaraDe(d, 1, 1), CaraDe(d, 1, 3), CaraDe(d, 2, 1), CaraDe(d, 2, 3)};
        EXPECT_THROW(c.rutina(d), ErrorEjecucion);
        const Cara despues[] = {CaraDe(d, 1, 1), CaraDe(d, 1, 3), CaraDe(d, 2, 1), CaraDe(d, 2, 3)};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(despues[i], antes[i]) << c.aP << " " << i;
        EXPECT_EQ(d.NumPared, 3);
    }
}

TEST(NombreRutina, LosDiezNombres) {
    EXPECT_STREQ(NombreRutina(RutinaXT::UnionXPosPos), "UnionXPosPos");
    EXPECT_STREQ(NombreRutina(RutinaXT::UnionTPos90Left), "UnionTPos90Left");
    EXPECT_STREQ(NombreRutina(RutinaXT::UnionTPos270Right), "UnionTPos270Right");
}

} // namespace
