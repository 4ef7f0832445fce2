#include "joins/UnionParedes.h"

#include "drawing/Coordenadas.h"
#include "joins/Esquinas.h"
#include "joins/Interseccion.h"
#include "joins/MensajesUnion.h"

#include "ParedesUnion.h"
#include "ServiciosConHoja.h"
#include "ServiciosPrueba.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

enum Disposicion { Cruce, PAntes, PDespues, SAntes, SDespues };
const char* const kDisposiciones[] = {"cruce", "P antes", "P después", "S antes", "S después"};

void Disponer(Dibujo& d, int16_t aP, int16_t aS, Disposicion disp) {
    d.FactorZoomActual = 1.0;
    d.ParedPrimera = Colocar(d, aP, disp == PAntes ? Antes : disp == PDespues ? Despues : Pasa);
    d.ParedSegunda = Colocar(d, aS, disp == SAntes ? Antes : disp == SDespues ? Despues : Pasa);
}

// Outcome of one join: the routine that the table names, followed by "!" when
// the join was refused as unsound; "—" for the angles that no routine joins.
struct CasoClasificador {
    int16_t aP, aS;
    std::array<const char*, 5> esperado; // by Disposicion
};

const CasoClasificador kCasos[] = {
    {30, 90, {"XPosPos", "TPos90Right", "TPos90Left", "TPos90Down", "TPos90Up"}},
    {30, -90, {"XPosNeg", "TPos270Right", "TPos270Left", "TPos270Up", "TPos270Down"}},
    {30, 0, {"XPosPos", "TPos90Down", "TPos90Up", "TPos90Right", "TPos90Left"}},
    // Two positive angles: only the wall with the smaller angle can be the stem.
    {30, 60, {"XPosPos", "TPos90Right", "TPos90Left", "TPos90Right!", "TPos90Left!"}},
    {60, 30, {"XPosPos", "TPos90Right!", "TPos90Left!", "TPos90Right", "TPos90Left"}},
    {30, -30, {"XPosNeg", "TPos270Right", "TPos270Left", "TPos270Up", "TPos270Down"}},
    {90, 0, {"XPosPos", "TPos90Down", "TPos90Up", "TPos90Right", "TPos90Left"}},
    {90, 30, {"XPosPos", "TPos90Down", "TPos90Up", "TPos90Right", "TPos90Left"}},
    {90, -30, {"XPosNeg", "TPos270Right", "TPos270Left", "TPos270Up", "TPos270Down"}},
    {0, 90, {"XPosPos", "TPos90Right", "TPos90Left", "TPos90Down", "TPos90Up"}},
    {0, -90, {"XPosNeg", "TPos270Right", "TPos270Left", "TPos270Up", "TPos270Down"}},
    {0, 30, {"XPosPos", "TPos90Right", "TPos90Left", "TPos90Down", "TPos90Up"}},
    {0, -30, {"XPosNeg", "TPos270Right", "TPos270Left", "TPos270Up", "TPos270Down"}},
    {-30, 90, {"XPosNeg", "TPos270Up", "TPos270Down", "TPos270Right", "TPos270Left"}},
    // A negative first wall with a second one at -90 or at 0: the named routines
    // would run pieces backwards or over each other.
    {-30, -90, {"XPosNeg!", "TPos90Down!", "TPos90Up!", "TPos90Left!", "TPos90Right!"}},
    {-30, 0, {"XPosNeg", "TPos90Down!", "TPos90Up!", "XPosNeg!", "XPosNeg!"}},
    {-30, 30, {"XPosNeg", "TPos270Up", "TPos270Down", "TPos270Right", "TPos270Left"}},
    {-30, -60, {"—", "—", "—", "—", "—"}},
    // A first wall at -90: as the pair picked the other way round.
    {-90, 0, {"XPosNeg", "TPos270Up", "TPos270Down", "TPos270Right", "TPos270Left"}},
    {-90, 30, {"XPosNeg", "TPos270Up", "TPos270Down", "TPos270Right", "TPos270Left"}},
    {-90, -30, {"XPosNeg!", "TPos90Left!", "TPos90Right!", "TPos90Down!", "TPos90Up!"}},
};

struct Banda {
    float x1, y1, x2, y2; // a point of face 1 and the matching point of face 3
    double nx, ny;        // unit normal of face 1
    double Lado(float x, float y) const { return (x - x1) * nx + (y - y1) * ny; }
    double Ancho() const { return Lado(x2, y2); }
};

Banda BandaDe(const Dibujo& d, int16_t n) {
    const Segmento& c1 = d.LineaPared(n, 1);
    const Segmento& c3 = d.LineaPared(n, 3);
    const double dx = double(c1.X2) - c1.X1, dy = double(c1.Y2) - c1.Y1;
    const double l = std::hypot(dx, dy);
    return {c1.X1, c1.Y1, c3.X1, c3.Y1, -dy / l, dx / l};
}

// The segment stays on one side of the band: it may end on a face, not cross it.
bool FueraDeLaBanda(const Banda& b, const Segmento& s) {
    const double signo = b.Ancho() < 0 ? -1 : 1, w = signo * b.Ancho(), e = 0.01;
    const double t1 = signo * b.Lado(s.X1, s.Y1), t2 = signo * b.Lado(s.X2, s.Y2);
    return (t1 < e && t2 < e) || (t1 > w - e && t2 > w - e);
}

bool EnSentido(const Segmento& s, int16_t angulo) {
    const double r = angulo * 3.14159265358979 / 180;
    return (double(s.X2) - s.X1) * std::cos(r) - (double(s.Y2) - s.Y1) * std::sin(r) > -0.01;
}

// What every X or T join must leave: pieces along their walls' angles, one group,
// no outline inside the junction.
void ComprobarUnion(const Dibujo& d, const Banda& bandaP, const Banda& bandaS, int nuevas) {
    const int16_t grupo = d.Pared.Leer(1).NumeroGrupo;
    EXPECT_NE(grupo, 0);
    for (int16_t n = 1; n < d.NumPared; ++n) {
        const ElementoPared& w = d.Pared.Leer(n);
        EXPECT_EQ(w.NumeroGrupo, grupo);
        EXPECT_TRUE(EnSentido(d.LineaPared(n, 1), w.Angulo)) << n;
        EXPECT_TRUE(EnSentido(d.LineaPared(n, 3), w.Angulo)) << n;
        EXPECT_TRUE(std::isfinite(w.Longitud));
    }
    // In an X every face stays out of the other wall; in a T the stem does.
    const int16_t pasante =
        nuevas == 1 ? (d.Pared.Leer(3).Angulo == d.Pared.Leer(1).Angulo ? 1 : 2) : 0;
    for (int16_t n = 1; n < d.NumPared; ++n) {
        const bool deP = d.Pared.Leer(n).Angulo == d.Pared.Leer(1).Angulo;
        if (pasante != 0 && (deP ? 1 : 2) == pasante)
            continue;
        const Banda& otra = deP ? bandaS : bandaP;
        EXPECT_TRUE(FueraDeLaBanda(otra, d.LineaPared(n, 1))) << n;
        EXPECT_TRUE(FueraDeLaBanda(otra, d.LineaPared(n, 3))) << n;
    }
}

TEST(UnionParedes, CadaFilaDeLaTablaEnCadaDisposicion) {
    for (const CasoClasificador& c : kCasos) {
        for (int disp = Cruce; disp <= SDespues; ++disp) {
            const std::string nombre =
                std::to_string(c.aP) + " / " + std::to_string(c.aS) + ", " + kDisposiciones[disp];
            SCOPED_TRACE(nombre);
            Dibujo d;
            ServiciosPrueba servicios;
            Disponer(d, c.aP, c.aS, Disposicion(disp));
            const Banda bandaP = BandaDe(d, 1), bandaS = BandaDe(d, 2);
            const Segmento caraP = d.LineaPared(1, 1), caraS = d.LineaPared(2, 1);
            PuntoUnion(d, caraP, caraS);
            const auto rutina = RutinaParaUnion(c.aP, c.aS, caraP, caraS, ASimple(d.PuntoUnionX),
                                                ASimple(d.PuntoUnionY));
            servicios.respuestas.push_back(vbOK);
            UnionParedes(d);

            std::string obtenido = rutina ? std::string(NombreRutina(*rutina)).substr(5) : "—";
            if (d.NumPared == 3) {
                ASSERT_EQ(servicios.mensajes.size(), 1u);
                const QString& texto = servicios.mensajes[0].texto;
                EXPECT_EQ(texto, rutina ? TextoUnion::UnionPosicion : TextoUnion::UnionAngulos);
                if (rutina)
                    obtenido += "!";
                EXPECT_EQ(d.Pared(1).NumeroGrupo, 0);
                EXPECT_EQ(d.TotalGrupos, 0);
            } else {
                servicios.respuestas.clear();
                EXPECT_EQ(d.NumPared, obtenido[0] == 'X' ? 5 : 4);
                ComprobarUnion(d, bandaP, bandaS, d.NumPared - 3);
            }
            EXPECT_EQ(obtenido, c.esperado[disp]);
        }
    }
}

} // namespace

namespace {

class Clasificador : public ::testing::Test {
protected:
    void Elegir(int16_t P, int16_t S) {
        d.ParedPrimera = P;
        d.ParedSegunda = S;
    }
    std::vector<Cara> Caras() {
        std::vector<Cara> caras;
        for (int16_t n = 1; n < d.NumPared; ++n)
            if (d.Pared.Existe(n))
                for (int k = 1; k <= 4; ++k)
                    caras.push_back(CaraDe(d, n, k));
        return caras;
    }
    Dibujo d;
    ServiciosConHoja servicios{d};
};

TEST_F(Clasificador, LasParalelasSoloDanElAviso) {
    const std::pair<int16_t, int16_t> angulos[] = {{45, 45}, {90, -90}, {-90, 90}};
    for (auto [a, b] : angulos) {
        Dibujo e;
        servicios.hoja = &e;
        e.ParedPrimera = ParedDibujada(e, 1000, 1000, a, 2000);
        e.ParedSegunda = ParedDibujada(e, 1500, 3000, b, 2000);
        const Cara antes = CaraDe(e, 2, 1);
        servicios.respuestas.push_back(vbOK);
        UnionParedes(e);
        EXPECT_EQ(CaraDe(e, 2, 1), antes);
        EXPECT_EQ(e.Pared(1).NumeroGrupo, 0);
        EXPECT_EQ(e.NumPared, 3);
        EXPECT_TRUE(ConLaCruz(e));
    }
    ASSERT_EQ(servicios.mensajes.size(), 3u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              QStringLiteral("Las líneas señaladas son paralelas y no pueden formar una unión en "
                             "'X' o en 'T'"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbOKOnly + vbInformation);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    // The platform's pointer only while each box is up.
    EXPECT_EQ(servicios.punteros, std::vector<int>(3, kPunteroPredeterminado));
}

TEST_F(Clasificador, ConLasDosParedesCortasSeOfreceUnaEsquina) {
    // Both stop 1000 short of the meeting point (5000, 5000), from its left.
    d.FactorZoomActual = 1.0;
    Elegir(Colocar(d, 30, Antes), Colocar(d, -45, Antes));
    const std::vector<Cara> antes = Caras();
    servicios.respuestas.push_back(vbNo);
    UnionParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              QStringLiteral("El encuentro de las paredes seleccionadas no es una unión en 'X' "
                             "ni una unión en 'T'. ¿Desea realizar una unión en esquina?"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbYesNo + vbQuestion);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(Caras(), antes);
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 0);
    EXPECT_EQ(servicios.punteros, std::vector<int>{kPunteroPredeterminado});
    EXPECT_TRUE(ConLaCruz(d));

    servicios.respuestas.push_back(vbYes);
    UnionParedes(d);
    EXPECT_EQ(servicios.punteros, std::vector<int>(2, kPunteroPredeterminado));
    EXPECT_TRUE(ConLaCruz(d));
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 1);
    EXPECT_EQ(d.Pared(2).NumeroGrupo, 1);
    EXPECT_FALSE(d.Pared(1).Visible2);
    EXPECT_FALSE(d.Pared(2).Visible2);
    // A ">" pointing right: the inner faces (both faces 1) meet, and the outer ones.
    EXPECT_EQ(CaraDe(d, 1, 1).X2, CaraDe(d, 2, 1).X2);
    EXPECT_EQ(CaraDe(d, 1, 1).Y2, CaraDe(d, 2, 1).Y2);
    EXPECT_EQ(CaraDe(d, 1, 3).X2, CaraDe(d, 2, 3).X2);
    EXPECT_EQ(CaraDe(d, 1, 3).Y2, CaraDe(d, 2, 3).Y2);
}

// With a vertical wall the meeting point is never outside both by X, and with a
// horizontal first wall never by Y: such an L is no corner offer, and no X or T either.
TEST_F(Clasificador, UnaEseConUnaVerticalYUnaHorizontalNoSeOfreceComoEsquina) {
    d.FactorZoomActual = 1.0;
    Elegir(Colocar(d, 0, Antes), Colocar(d, 90, Antes));
    servicios.respuestas.push_back(vbOK);
    UnionParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, TextoUnion::UnionPosicion);
}

TEST(EncuentroFueraDeAmbas, BordesDeLasCaras) {
    const struct {
        const char* nombre;
        Cara p, s;
        float x, y;
        bool fuera;
    } casos[] = {
        {"MasAllaDeAmbasEnX", {0, 0, 100, 0}, {200, 50, 300, 80}, 150, 0, true},
        {"EnElFinalDeLaPrimera", {0, 0, 100, 0}, {200, 50, 300, 80}, 100, 0, false},
        {"EnElInicioDeLaSegunda", {0, 0, 100, 0}, {200, 50, 300, 80}, 200, 0, false},
        {"PrimeraHorizontalSoloPorX", {0, 0, 100, 0}, {0, 0, 300, 80}, 50, 900, false},
        {"PorYElExtremoDeLaPrimeraCuentaFuera",
         {1000, 3000, 1000, 1000},
         {0, 500, 2000, 800},
         1000,
         1000,
         true},
        {"PorYElExtremoDeLaSegundaCuentaDentro",
         {1000, 3000, 1000, 1000},
         {0, 500, 2000, 1000},
         1000,
         1000,
         false},
        {"VerticalNuncaPorX", {1000, 3000, 1000, 1000}, {0, 500, 2000, 800}, 1000, 2000, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(EncuentroFueraDeAmbas(SegmentoDe(c.p), SegmentoDe(c.s), c.x, c.y), c.fuera);
    }
}

TEST_F(Clasificador, CeroY45EnAmbosOrdenes) {
    for (bool ceroPrimero : {true, false}) {
        Dibujo e;
        e.FactorZoomActual = 1.0;
        const int16_t cero = Colocar(e, 0, Pasa);
        const int16_t oblicua = Colocar(e, 45, Antes); // below left of the meeting point
        e.ParedPrimera = ceroPrimero ? cero : oblicua;
        e.ParedSegunda = ceroPrimero ? oblicua : cero;
        PuntoUnion(e, e.LineaPared(e.ParedPrimera, 1), e.LineaPared(e.ParedSegunda, 1));
        const auto rutina =
            RutinaParaUnion(e.Pared(e.ParedPrimera).Angulo, e.Pared(e.ParedSegunda).Angulo,
                            e.LineaPared(e.ParedPrimera, 1), e.LineaPared(e.ParedSegunda, 1),
                            ASimple(e.PuntoUnionX), ASimple(e.PuntoUnionY));
        ASSERT_TRUE(rutina);
        EXPECT_EQ(*rutina, RutinaXT::UnionTPos90Down);
        UnionParedes(e);
        EXPECT_EQ(e.NumPared, 4);
        // The stem's end now lies on face 3 of the wall at 0.
        EXPECT_EQ(e.LineaPared(oblicua, 3).Y2, e.LineaPared(cero, 3).Y1);
    }
    EXPECT_TRUE(servicios.mensajes.empty());
}

TEST_F(Clasificador, UnAnguloFueraDeMenos90A90NoSeUne) {
    Disponer(d, 0, 30, Cruce);
    d.Pared(2).Angulo = 390;
    servicios.respuestas.push_back(vbOK);
    UnionParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, TextoUnion::UnionAnguloFuera);
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 0);
}

TEST_F(Clasificador, CarasSinPuntoDeEncuentro) {
    d.ParedPrimera = ParedDibujada(d, 1000, 1000, 0, 0);
    d.ParedSegunda = ParedDibujada(d, 1000, 1000, 30, 0);
    servicios.respuestas.push_back(vbOK);
    UnionParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, TextoUnion::UnionPosicion);
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 0);
}

TEST_F(Clasificador, SinSlotsConTrazoParaLasPiezasNuevasNoSeUne) {
    struct {
        int16_t primerSlot;
        Disposicion disp;
        bool une;
    } casos[] = {{3274, SAntes, true}, {3274, Cruce, false}, {3275, SAntes, false}};
    for (const auto& c : casos) {
        Dibujo e;
        e.NumPared = c.primerSlot;
        Disponer(e, 0, 90, c.disp);
        const int16_t antes = e.NumPared;
        if (!c.une)
            servicios.respuestas.push_back(vbOK);
        UnionParedes(e);
        EXPECT_EQ(e.NumPared > antes, c.une) << c.primerSlot;
        EXPECT_EQ(e.Pared(c.primerSlot).NumeroGrupo != 0, c.une);
    }
    // The wall counter itself at its limit, the picked walls low.
    Dibujo e;
    Disponer(e, 0, 90, SAntes);
    e.NumPared = 32767;
    servicios.respuestas.push_back(vbOK);
    UnionParedes(e);
    EXPECT_EQ(e.NumPared, 32767);
    EXPECT_FALSE(e.Pared.Existe(32767));
    EXPECT_EQ(e.Pared(1).NumeroGrupo, 0);
    ASSERT_EQ(servicios.mensajes.size(), 3u);
    EXPECT_EQ(servicios.mensajes[1].texto, TextoUnion::UnionSinParedes);
    EXPECT_EQ(servicios.mensajes[2].texto, TextoUnion::UnionSinParedes);
}

TEST_F(Clasificador, SinNumeroDeGrupoLibreSoloUneParedesYaAgrupadas) {
    Disponer(d, 0, 90, Cruce);
    d.TotalGrupos = 32767;
    servicios.respuestas.push_back(vbOK);
    UnionParedes(d);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, TextoUnion::UnionSinGrupos);
    EXPECT_EQ(d.NumPared, 3);

    d.Pared(2).NumeroGrupo = 12;
    UnionParedes(d);
    EXPECT_EQ(d.NumPared, 5);
    for (int16_t n = 1; n < 5; ++n)
        EXPECT_EQ(d.Pared(n).NumeroGrupo, 12);
    EXPECT_EQ(d.TotalGrupos, 32767);
}

TEST_F(Clasificador, UnaUnionRechazadaNoCambiaNadaNiLosGrupos) {
    Disponer(d, -30, -90, Cruce);
    d.Pared(1).NumeroGrupo = 4;
    d.Pared(2).NumeroGrupo = 2;
    const std::vector<Cara> antes = Caras();
    servicios.respuestas.push_back(vbOK);
    UnionParedes(d);
    EXPECT_EQ(Caras(), antes);
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 4);
    EXPECT_EQ(d.Pared(2).NumeroGrupo, 2);
    EXPECT_EQ(servicios.punteros, std::vector<int>{kPunteroPredeterminado});
    EXPECT_TRUE(ConLaCruz(d));
}

TEST_F(Clasificador, UnaUnionHechaEnXDejaCuatroParedesAgrupadas) {
    // A wall at 30 crossing a wall at 0 picked second.
    Disponer(d, 30, 0, Cruce);
    d.TotalGrupos = 8;
    UnionParedes(d);
    EXPECT_EQ(d.NumPared, 5);
    for (int16_t n = 1; n < 5; ++n)
        EXPECT_EQ(d.Pared(n).NumeroGrupo, 9);
    EXPECT_EQ(d.IndiceActivo, 4);
    EXPECT_TRUE(ConLaCruz(d));
}

} // namespace

namespace {

TEST(PunteroHoja, ElPunteroDeLaPlataformaMientrasHayUnAviso) {
    for (bool esquina : {false, true}) {
        SCOPED_TRACE(esquina);
        Dibujo d;
        ServiciosConHoja servicios(d);
        d.ParedPrimera = ParedDibujada(d, 1000, 1000, 45, 2000);
        d.ParedSegunda = ParedDibujada(d, 1500, 3000, 45, 2000);
        d.Picture1().MousePointer = kPunteroPropio;
        servicios.respuestas.push_back(vbOK);
        if (esquina)
            EsquinaParedes(d);
        else
            UnionParedes(d);
        EXPECT_EQ(servicios.punteros, std::vector<int>{kPunteroPredeterminado});
        EXPECT_TRUE(ConLaCruz(d));
    }
}

} // namespace

// A wall that starts exactly on the other's face line and runs into it: whatever
// the angles, it is not refused for its position. Its piece of no length must not count as run
// backwards because single-precision rounding put its end a hair behind its start.
TEST(UnionParedes, UnaParedQueEmpiezaEnLaCaraDeLaOtraSeUneConCualquierAngulo) {
    int rechazadas = 0;
    for (int aP = -90; aP <= 90; ++aP) {
        for (int giro : {90, -90}) {
            const int aS = aP + giro;
            if (aS < -90 || aS > 90)
                continue;
            for (int cara : {1, 3}) {
                for (double t : {0.25, 0.5, 0.7}) {
                    for (bool primeraP : {true, false}) {
                        Dibujo d;
                        ServiciosPrueba servicios;
                        d.FactorZoomActual = 1.0;
                        const int16_t p = ParedDibujada(d, 5000, 5000, int16_t(aP));
                        const Segmento c = d.LineaPared(p, cara);
                        const Segmento otra = d.LineaPared(p, cara == 1 ? 3 : 1);
                        const float x = float(c.X1 + (double(c.X2) - c.X1) * t);
                        const float y = float(c.Y1 + (double(c.Y2) - c.Y1) * t);
                        // Only the walls that run from the face into the other one.
                        const double r = aS * 3.14159265358979 / 180;
                        if ((double(otra.X1) - c.X1) * std::cos(r) -
                                (double(otra.Y1) - c.Y1) * std::sin(r) <=
                            0)
                            continue;
                        const int16_t s = ParedDibujada(d, x, y, int16_t(aS));
                        d.ParedPrimera = primeraP ? p : s;
                        d.ParedSegunda = primeraP ? s : p;
                        servicios.respuestas = {vbOK, vbOK};
                        UnionParedes(d);
                        // Pairs that no routine joins get their own message.
                        bool rechazada = false;
                        for (const auto& m : servicios.mensajes)
                            rechazada |= m.texto == TextoUnion::UnionPosicion;
                        EXPECT_FALSE(rechazada) << aP << " / " << aS << ", cara " << cara << ", t "
                                                << t << ", primera P " << primeraP;
                        rechazadas += rechazada;
                        servicios.respuestas.clear();
                    }
                }
            }
        }
    }
    EXPECT_EQ(rechazadas, 0);
}
