// The handle events and the click dispatcher, called as the sheet calls them:
// hover, press, drag, double-click, and every mode a release can find.
#include "walls/InteraccionParedes.h"

#include "EntornoPrueba.h"
#include "ServiciosPrueba.h"
#include "walls/KernelPared.h"
#include "walls/ui/Paralelas.h"
#include "walls/ui/ParedProp.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

class Interaccion : public ::testing::Test {
protected:
    // The three handles' colours, for a check that they agree.
    std::array<ColorVB, 3> Colores(int16_t n) const {
        return {std::as_const(d.ParedPick)(n).BackColor, std::as_const(d.ParedPickBIS)(n).BackColor,
                std::as_const(d.ParedPickCentro)(n).BackColor};
    }
    static std::array<ColorVB, 3> Todos(ColorVB c) { return {c, c, c}; }

    Dibujo d;
    ServiciosPrueba s;
    EntornoPrueba e{d};
    InteraccionParedes w{d, e};
};

TEST_F(Interaccion, PasarDeUnaParedAOtra) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    const int16_t b = ParedDibujada(d, 1000, 3000, 0);
    d.VentanaResaltada = 5;
    d.PuertaResaltada = 6;

    w.MouseMove(AsaPared::Inicio, a, 0, 0, 10, 10);
    EXPECT_EQ(d.ModoActual, Modo::Flecha);
    EXPECT_EQ(e.punteros, std::vector<char>{'F'});
    EXPECT_EQ(Colores(a), Todos(kResaltado));
    EXPECT_EQ(d.ParedResaltada, a);

    // From A's start handle to B's end handle: A goes white, and so do the last
    // window and door highlighted.
    w.MouseMove(AsaPared::Fin, b, 0, 0, 10, 10);
    EXPECT_EQ(Colores(a), Todos(kBlanco));
    EXPECT_EQ(Colores(b), Todos(kResaltado));
    EXPECT_EQ(e.ventanas, std::vector<int16_t>{5});
    EXPECT_EQ(e.puertas, std::vector<int16_t>{6});
    EXPECT_EQ(d.ParedResaltada, b);

    // Within B's own handles nothing is cleared.
    w.MouseMove(AsaPared::Centro, b, 0, 0, 10, 10);
    EXPECT_EQ(e.ventanas.size(), 1u);

    // From B's end handle to A's start handle: B goes white, windows and doors stay.
    w.MouseMove(AsaPared::Inicio, a, 0, 0, 10, 10);
    EXPECT_EQ(Colores(b), Todos(kBlanco));
    EXPECT_EQ(Colores(a), Todos(kResaltado));
    EXPECT_EQ(e.ventanas.size(), 1u);
}

TEST_F(Interaccion, LaParedSeleccionadaSigueRoja) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    const int16_t b = ParedDibujada(d, 1000, 3000, 0);
    w.MouseDown(AsaPared::Inicio, a, 1, 0, 10, 10);
    w.ParedPick_MouseUp(a, 1, 0, 10, 10);
    w.MouseMove(AsaPared::Inicio, a, 0, 0, 10, 10);
    EXPECT_EQ(Colores(a), Todos(kRojo));
    const size_t ventanas = e.ventanas.size(); // the press set back slot 0's
    w.MouseMove(AsaPared::Fin, b, 0, 0, 10, 10);
    EXPECT_EQ(Colores(a), Todos(kRojo));
    EXPECT_EQ(e.ventanas.size(), ventanas); // nothing cleared next to a selected wall
}

TEST_F(Interaccion, EnModoParedLasAsasNoHacenNada) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    d.ModoActual = Modo::Pared;
    d.ParedResaltada = 7;
    w.MouseMove(AsaPared::Inicio, a, 1, 0, 10, 10);
    w.MouseMove(AsaPared::Centro, a, 0, 0, 10, 10);
    EXPECT_EQ(d.ModoActual, Modo::Pared);
    EXPECT_EQ(d.ParedResaltada, 7);
    EXPECT_EQ(Colores(a), Todos(kBlanco));
    EXPECT_TRUE(e.punteros.empty());
}

TEST_F(Interaccion, UnaParedBorradaSePasaPorAlto) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    d.ParedResaltada = 9; // deleted long ago
    w.MouseMove(AsaPared::Fin, a, 0, 0, 10, 10);
    EXPECT_EQ(Colores(a), Todos(kResaltado));
    EXPECT_EQ(d.ParedResaltada, a);
}

TEST_F(Interaccion, EnUnaOperacionSoloSeMarca) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    const float left = d.ParedPick(a).Left;
    d.ModoActual = Modo::Union1;
    w.MouseDown(AsaPared::Inicio, a, 1, 0, 10, 10);
    d.ParedPick(a).BackColor = kBlanco;
    w.MouseMove(AsaPared::Inicio, a, 1, 0, 200, 200);
    EXPECT_EQ(d.ModoActual, Modo::Union1);
    EXPECT_EQ(Colores(a), Todos(kResaltado));
    EXPECT_EQ(d.ParedPick(a).Left, left);
    EXPECT_EQ(e.movimientos, 0);
    EXPECT_TRUE(e.punteros.empty());
}

TEST_F(Interaccion, UnaParedAgrupadaNoSeMueve) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    d.Pared(a).NumeroGrupo = 2;
    const Segmento cara = d.LineaPared(a, kCara1);
    w.MouseDown(AsaPared::Centro, a, 1, 0, 40, 40);
    w.MouseMove(AsaPared::Centro, a, 1, 0, 340, 240);
    EXPECT_EQ(d.LineaPared(a, kCara1).X1, cara.X1);
    EXPECT_EQ(d.ParedPickCentro(a).Left, 1955);
    EXPECT_EQ(Colores(a), Todos(kRojo));
    EXPECT_EQ(d.ModoActual, Modo::Flecha);
    EXPECT_EQ(e.movimientos, 0);
}

struct CasoArrastre {
    const char* nombre;
    AsaPared asa;
};

class Arrastre : public Interaccion, public ::testing::WithParamInterface<CasoArrastre> {};

// Whichever handle is dragged, the whole wall follows it and the handles keep
// the distances they had at the press.
TEST_P(Arrastre, TodaLaParedSigueAlAsa) {
    const AsaPared asa = GetParam().asa;
    const int16_t a = ParedDibujada(d, 1000, 1000, 30);
    const Segmento cara3 = d.LineaPared(a, kCara3);
    const Asa inicio = d.ParedPick(a), fin = d.ParedPickBIS(a), centro = d.ParedPickCentro(a);
    w.MouseDown(asa, a, 1, 0, 40, 50);
    w.MouseMove(asa, a, 1, 0, 40 + 150, 50 - 90);
    w.MouseMove(asa, a, 1, 0, 40 + 10, 50 + 20); // a second step from the new place
    const float dx = 160, dy = -70;
    // The dragged handle moves by the pointer's whole twips; the others follow it
    // through whole-twip offsets, so within half a twip.
    const std::pair<ArregloGrafico<Asa, 1>*, Asa> asas[] = {
        {&d.ParedPick, inicio}, {&d.ParedPickBIS, fin}, {&d.ParedPickCentro, centro}};
    for (int i = 0; i < 3; ++i) {
        const Asa& ahora = (*asas[i].first)(a);
        if (i == int(asa)) {
            EXPECT_EQ(ahora.Left, asas[i].second.Left + dx);
            EXPECT_EQ(ahora.Top, asas[i].second.Top + dy);
        } else {
            EXPECT_NEAR(ahora.Left, asas[i].second.Left + dx, 0.5);
            EXPECT_NEAR(ahora.Top, asas[i].second.Top + dy, 0.5);
        }
    }
    EXPECT_NEAR(d.LineaPared(a, kCara3).X2, cara3.X2 + dx, 0.5);
    EXPECT_NEAR(d.LineaPared(a, kCara3).Y2, cara3.Y2 + dy, 0.5);
    EXPECT_EQ(d.Pared(a).InicialX, d.LineaPared(a, kCara1).X1);
    EXPECT_EQ(Colores(a), Todos(kRojo));
    EXPECT_EQ(e.movimientos, 2);
}

INSTANTIATE_TEST_SUITE_P(Asas, Arrastre,
                         ::testing::Values(CasoArrastre{"Inicio", AsaPared::Inicio},
                                           CasoArrastre{"Fin", AsaPared::Fin},
                                           CasoArrastre{"Centro", AsaPared::Centro}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Interaccion, DosBotonesMarcanEnVezDeArrastrar) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    const float left = d.ParedPick(a).Left;
    w.MouseMove(AsaPared::Inicio, a, 3, 0, 200, 200);
    EXPECT_EQ(Colores(a), Todos(kResaltado));
    EXPECT_EQ(d.ParedPick(a).Left, left);
    EXPECT_EQ(e.movimientos, 0);
}

TEST_F(Interaccion, PulsarGuardaElAgarreRedondeadoAlPar) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    w.MouseDown(AsaPared::Fin, a, 2, 0, 12.5f, 13.5f);
    EXPECT_EQ(d.AgarreX, 12);
    EXPECT_EQ(d.AgarreY, 14);
    EXPECT_EQ(d.IndiceActivo, a);
    EXPECT_EQ(Colores(a), Todos(kRojo));
}

// With immediate drag off the press hands the start handle to drag-and-drop; the
// drop puts the pressed handle's grab point on the drop point, the wall following.
TEST_F(Interaccion, SoltarArrastreMueveTodaLaPared) {
    d.NoDrag = false;
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    w.MouseDown(AsaPared::Fin, a, 1, 0, 30, 40);
    EXPECT_EQ(e.arrastres, std::vector<int16_t>{a});
    w.ParedPick_DragDrop(a, 5030, 2040);
    EXPECT_FLOAT_EQ(d.ParedPickBIS(a).Left, 5000);
    EXPECT_FLOAT_EQ(d.ParedPickBIS(a).Top, 2000);
    EXPECT_FLOAT_EQ(d.ParedPick(a).Left, 3000);
    EXPECT_FLOAT_EQ(d.LineaPared(a, kCara1).X1, 3045);
    EXPECT_FLOAT_EQ(d.LineaPared(a, kCara1).Y1, 1995);
    EXPECT_FLOAT_EQ(d.Pared(a).InicialX, 3045);

    d.Pared(a).NumeroGrupo = 1;
    w.MouseDown(AsaPared::Inicio, a, 1, 0, 30, 40);
    w.ParedPick_DragDrop(a, 9000, 9000);
    EXPECT_FLOAT_EQ(d.ParedPick(a).Left, 3000);
}

TEST_F(Interaccion, DobleClicAbreElDialogoSoloEnFlechaYConArrastreInmediato) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    w.DblClick(AsaPared::Inicio, a); // "Aspa": nothing
    d.ModoActual = Modo::Flecha;
    d.NoDrag = false;
    w.DblClick(AsaPared::Fin, a);
    d.NoDrag = true;
    int16_t abierto = 0;
    s.dialogos.push_back([&](QDialog& dlg) {
        auto* p = qobject_cast<ParedProp*>(&dlg);
        ASSERT_NE(p, nullptr);
        abierto = p->VarPared;
        p->Botones_Click(0);
    });
    w.DblClick(AsaPared::Centro, a);
    EXPECT_EQ(abierto, a);
    EXPECT_TRUE(d.Pared.Existe(a)); // "Cancelar" keeps a wall that is not new
}

TEST_F(Interaccion, AbrirUnaParedAgrupada) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    const int16_t b = ParedDibujada(d, 1000, 3000, 0);
    d.Pared(a).NumeroGrupo = 3;
    d.Pared(b).NumeroGrupo = 3;

    s.respuestas.push_back(vbNo);
    w.AbreParedProp(a);
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(s.mensajes[0].estilo, vbYesNo + vbQuestion);
    EXPECT_TRUE(s.mensajes[0].texto.endsWith(QStringLiteral("¿Desea desagruparla ahora?")));
    EXPECT_EQ(d.Pared(a).NumeroGrupo, 3);
    EXPECT_TRUE(e.huecos.empty());

    // Yes: the wall alone leaves its group and loses its openings; cancelling the
    // dialog keeps that.
    s.respuestas.push_back(vbYes);
    s.dialogos.push_back([](QDialog& dlg) { dlg.reject(); });
    w.AbreParedProp(a, false);
    EXPECT_EQ(d.Pared(a).NumeroGrupo, 0);
    EXPECT_EQ(d.Pared(b).NumeroGrupo, 3);
    EXPECT_EQ(e.huecos, std::vector<int16_t>{a});
}

TEST_F(Interaccion, AbrirUnaParedBorradaNoAbreNada) {
    w.AbreParedProp(4);
    EXPECT_TRUE(s.mensajes.empty());
}

// ---- The click dispatcher ----

TEST_F(Interaccion, ParalelaAbreSuDialogo) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    d.ModoActual = Modo::Seleccion;
    int16_t var = 0;
    s.dialogos.push_back([&](QDialog& dlg) {
        EXPECT_EQ(dlg.objectName(), QStringLiteral("Paralelas"));
        EXPECT_EQ(d.ModoActual, Modo::Aspa); // already idle while it shows
        var = static_cast<Paralelas&>(dlg).VarPared;
        static_cast<Paralelas&>(dlg).Command2_Click();
    });
    w.ParedPick_MouseUp(a, 1, 0, 0, 0);
    EXPECT_EQ(var, a);
    EXPECT_EQ(e.punteros, std::vector<char>{'C'});
    EXPECT_EQ(d.NumPared, 2);
}

TEST_F(Interaccion, EsquinaConLaMismaParedAvisa) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    d.ModoActual = Modo::PrimeraPared;
    d.ParedSegunda = 9;
    w.ParedPick_MouseUp(a, 1, 0, 0, 0);
    EXPECT_EQ(d.ModoActual, Modo::SegundaPared);
    EXPECT_EQ(d.ParedPrimera, a);
    EXPECT_TRUE(e.punteros.empty());
    s.respuestas.push_back(vbOK);
    w.ParedPick_MouseUp(a, 1, 0, 0, 0);
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(
        s.mensajes[0].texto,
        QStringLiteral(
            "Para llevar a cabo una unión entre dos muros debe seleccionar muros diferentes"));
    EXPECT_EQ(s.mensajes[0].estilo, vbOKOnly + vbInformation);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(d.ParedSegunda, 9);
    EXPECT_TRUE(d.LineaPared(a, kExtremo1).Visible);
}

TEST_F(Interaccion, EsquinaDeDosParedes) {
    d.FactorZoomActual = 1.0;
    const int16_t a = ParedDibujada(d, 1000, 1000, 0, 2000);
    const int16_t b = ParedDibujada(d, 1000, 3000, 90, 2000);
    d.ModoActual = Modo::PrimeraPared;
    w.ParedPick_MouseUp(a, 1, 0, 0, 0);
    w.ParedPick_MouseUp(b, 1, 0, 0, 0);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(d.ParedPrimera, a);
    EXPECT_EQ(d.ParedSegunda, b);
    EXPECT_NE(d.Pared(a).NumeroGrupo, 0);
    EXPECT_EQ(d.Pared(a).NumeroGrupo, d.Pared(b).NumeroGrupo);
    EXPECT_FALSE(d.LineaPared(a, kExtremo1).Visible);
    for (int16_t n : {a, b}) {
        EXPECT_EQ(d.Pared(n).InicialX, d.LineaPared(n, kCara1).X1);
        EXPECT_EQ(d.Pared(n).InicialY, d.LineaPared(n, kCara1).Y1);
    }
}

// "Union", A's end handle, then B's centre handle: A is the first wall.
TEST_F(Interaccion, UnionEnTDeDosParedes) {
    d.FactorZoomActual = 1.0;
    const int16_t a = ParedDibujada(d, 1000, 2000, 0, 4000);
    const int16_t b = ParedDibujada(d, 3000, 1900, 90, 2000);
    d.ModoActual = Modo::Union1;
    w.ParedPick_MouseUp(a, 2, 0, 0, 0); // the right button picks as well
    EXPECT_EQ(d.ModoActual, Modo::Union2);
    w.ParedPick_MouseUp(b, 1, 0, 0, 0);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(d.ParedPrimera, a);
    EXPECT_EQ(d.ParedSegunda, b);
    EXPECT_GT(d.NumPared, 3); // the through wall was split
    EXPECT_NE(d.Pared(a).NumeroGrupo, 0);
    EXPECT_EQ(d.Pared(b).NumeroGrupo, d.Pared(a).NumeroGrupo);
    EXPECT_EQ(d.Pared(b).InicialY, d.LineaPared(b, kCara1).Y1);
}

TEST_F(Interaccion, SepararUnaParedSinGrupo) {
    const int16_t a = ParedDibujada(d, 1000, 1000, 0);
    d.ModoActual = Modo::Separar;
    s.respuestas.push_back(vbOK);
    w.ParedPick_MouseUp(a, 1, 0, 0, 0);
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.mensajes[0].texto, QStringLiteral("La pared seleccionada no pertenece a ningún "
                                                  "grupo y por tanto no es posible desagruparla"));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_TRUE(e.huecos.empty());
}

class Separar : public Interaccion {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            ParedDibujada(d, 1000, 1000 + 2000 * i, 0);
        for (int16_t n : {1, 2, 4}) {
            d.Pared(n).NumeroGrupo = 3;
            d.Pared(n).Visible2 = false;
            d.LineaPared(n, kExtremo2).Visible = false;
            d.LineaPared(n, kCara1).X2 = 2500; // trimmed by a join
        }
        d.Pared(3).NumeroGrupo = 5;
        d.Pared(3).Visible1 = false;
        d.TotalGrupos = 5;
        d.ModoActual = Modo::Separar;
    }
};

TEST_F(Separar, SiDesagrupaTodoElGrupo) {
    s.respuestas.push_back(vbYes);
    w.ParedPick_MouseUp(2, 1, 0, 0, 0);
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Desagrupar Paredes"));
    EXPECT_EQ(s.mensajes[0].estilo, vbYesNo + vbQuestion);
    EXPECT_EQ(s.mensajes[0].texto,
              QStringLiteral("Esta acción desagrupará todas las paredes del grupo al que "
                             "pertenece la pared seleccionada\r\r¿ Desea seguir adelante ?"));
    for (int16_t n : {1, 2, 4}) {
        EXPECT_EQ(d.Pared(n).NumeroGrupo, 0);
        EXPECT_TRUE(d.Pared(n).Visible2);
        EXPECT_TRUE(d.LineaPared(n, kExtremo2).Visible);
        EXPECT_FLOAT_EQ(d.LineaPared(n, kCara1).X2, 3000);
        EXPECT_EQ(Colores(n), Todos(kBlanco));
    }
    EXPECT_EQ(e.huecos, (std::vector<int16_t>{1, 2, 4}));
    EXPECT_EQ(d.Pared(3).NumeroGrupo, 5);
    EXPECT_FALSE(d.Pared(3).Visible1);
    EXPECT_EQ(d.TotalGrupos, 5);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST_F(Separar, NoDejaElGrupo) {
    s.respuestas.push_back(vbNo);
    w.ParedPick_MouseUp(1, 1, 0, 0, 0);
    EXPECT_EQ(d.Pared(1).NumeroGrupo, 3);
    EXPECT_FLOAT_EQ(d.LineaPared(1, kCara1).X2, 2500);
    EXPECT_TRUE(e.huecos.empty());
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

struct CasoFinArrastre {
    Modo modo;
    bool iman;
    int16_t grupo;
    bool alinea;
};

class FinArrastre : public Interaccion, public ::testing::WithParamInterface<CasoFinArrastre> {};

// A release in any other mode snaps an ungrouped wall while snapping is on, and
// brings its handles to the front; the mode stays.
TEST_P(FinArrastre, AlineaSoloConImanYSinGrupo) {
    const CasoFinArrastre c = GetParam();
    d.Iman = c.iman;
    const int16_t a = ParedDibujada(d, 1234.5f, 987.6f, 0);
    ParedDibujada(d, 5000, 5000, 0);
    d.Pared(a).NumeroGrupo = c.grupo;
    d.ModoActual = c.modo;
    w.ParedPick_MouseUp(a, 1, 0, 0, 0);
    EXPECT_EQ(d.LineaPared(a, kCara1).X1, c.alinea ? 1200.0f : 1234.5f);
    EXPECT_EQ(d.LineaPared(a, kCara1).Y1, c.alinea ? 950.0f : 987.6f);
    EXPECT_EQ(d.ModoActual, c.modo);
    const int64_t otra = std::as_const(d.ParedPickCentro)(2).OrdenZ;
    EXPECT_GT(d.ParedPick(a).OrdenZ, otra);
    EXPECT_GT(d.ParedPickBIS(a).OrdenZ, d.ParedPick(a).OrdenZ);
    EXPECT_GT(d.ParedPickCentro(a).OrdenZ, d.ParedPickBIS(a).OrdenZ);
    EXPECT_TRUE(e.punteros.empty());
}

INSTANTIATE_TEST_SUITE_P(Modos, FinArrastre,
                         ::testing::Values(CasoFinArrastre{Modo::Aspa, true, 0, true},
                                           CasoFinArrastre{Modo::Flecha, true, 0, true},
                                           CasoFinArrastre{Modo::Pared, true, 0, true},
                                           CasoFinArrastre{Modo::Flecha, false, 0, false},
                                           CasoFinArrastre{Modo::Flecha, true, 4, false},
                                           CasoFinArrastre{Modo::Aspa, false, 4, false}));

} // namespace
