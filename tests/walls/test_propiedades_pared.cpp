// The wall dialog's logic: what it shows of a wall, how its texts are read, and
// what "Aplicar" and "Cancelar" write into the wall and its template.
#include "walls/PropiedadesPared.h"

#include "EntornoPrueba.h"
#include "ServiciosPrueba.h"
#include "walls/KernelPared.h"

#include <gtest/gtest.h>

namespace {

TEST(TextosParedProp, MetrosConComaYDosDecimales) {
    Dibujo d;
    ElementoPared& p = d.Pared.Cargar(1);
    p.Longitud = 4000;
    p.AnchoMuro = 1234567;
    p.AnchoTabique = 123;
    p.Angulo = -45;
    p.Tipo = TipoPared::Muro;
    d.FactorZoomActual = 1.5;
    p.InicialX = 1500;
    p.InicialY = 3000;
    const TextosParedProp t = TextosDePared(d, 1);
    EXPECT_EQ(t.Longitud, QStringLiteral("4,00"));
    EXPECT_EQ(t.AnchoMuro, QStringLiteral("1.234,57"));
    EXPECT_EQ(t.AnchoTabique, QStringLiteral("0,12"));
    EXPECT_EQ(t.Angulo, QStringLiteral("-45"));
    EXPECT_EQ(t.InicialX, QStringLiteral("1,00"));
    EXPECT_EQ(t.InicialY, QStringLiteral("2,00"));
    EXPECT_EQ(t.Diseno, DisenoParedProp::Muro);
}

TEST(TextosParedProp, DisenoPorTipoExacto) {
    Dibujo d;
    const struct {
        const char* tipo;
        DisenoParedProp diseno;
    } casos[] = {{"Muro", DisenoParedProp::Muro},
                 {"Pilar", DisenoParedProp::Pilar},
                 {"Tabique", DisenoParedProp::Tabique},
                 {"muro", DisenoParedProp::Tabique}};
    for (const auto& c : casos) {
        d.Pared(0).Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(c.tipo));
        EXPECT_EQ(TextosDePared(d, 0).Diseno, c.diseno) << c.tipo;
    }
    // An empty slot: nothing to show, the layout as designed.
    const TextosParedProp vacio = TextosDePared(d, 9);
    EXPECT_EQ(vacio.Diseno, DisenoParedProp::Disenado);
    EXPECT_TRUE(vacio.Longitud.isEmpty());
}

TEST(LecturaParedProp, Metros) {
    const struct {
        const char* texto;
        bool bien;
        double mm;
    } casos[] = {{"0,12", true, 120},        {"1.5", true, 1500}, {"2,5", true, 2500},
                 {"1.234,5", true, 1234500}, {" 3 ", true, 3000}, {"", false, 0},
                 {"abc", false, 0},          {"1,2,3", false, 0}, {"1e400", false, 0}};
    for (const auto& c : casos) {
        double mm = -1;
        EXPECT_EQ(LeerMetros(QString::fromUtf8(c.texto), mm), c.bien) << c.texto;
        if (c.bien) {
            EXPECT_DOUBLE_EQ(mm, c.mm) << c.texto;
        }
    }
}

// Whole numbers the kernels can turn by a right angle either way in 16 bits.
TEST(LecturaParedProp, AnguloEnteroQueLosNucleosPuedenGirar) {
    const struct {
        const char* texto;
        bool bien;
        int16_t angulo;
    } casos[] = {{"37", true, 37},    {"-30", true, -30},     {"120", true, 120},
                 {" 15 ", true, 15},  {"32677", true, 32677}, {"-32677", true, -32677},
                 {"32678", false, 0}, {"-32678", false, 0},   {"32768", false, 0},
                 {"37,5", false, 0},  {"", false, 0},         {"abc", false, 0},
                 {"4 5", false, 0}};
    for (const auto& c : casos) {
        int16_t a = 99;
        EXPECT_EQ(LeerAngulo(QString::fromUtf8(c.texto), a), c.bien) << c.texto;
        if (c.bien) {
            EXPECT_EQ(a, c.angulo) << c.texto;
        }
    }
}

class AplicarPared : public ::testing::Test {
protected:
    // A new wall as the palette and the sheet click leave it.
    ElementoPared& Nueva(int16_t n, const char* tipo = "Tabique") {
        ElementoPared& p = d.Pared.Cargar(n);
        p.Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(tipo));
        p.InicialX = 1230;
        p.InicialY = 2010;
        return p;
    }
    EntradaParedProp Entrada(const char* longitud, const char* angulo, const char* muro,
                             const char* tabique, OpcionTipo opcion) {
        EntradaParedProp e;
        e.Longitud = QString::fromUtf8(longitud);
        e.Angulo = QString::fromUtf8(angulo);
        e.AnchoMuro = QString::fromUtf8(muro);
        e.AnchoTabique = QString::fromUtf8(tabique);
        e.Opcion = opcion;
        return e;
    }
    Dibujo d;
    ServiciosPrueba s;
};

TEST_F(AplicarPared, NuevaSeDibujaYPasaAEdicion) {
    Nueva(1);
    AplicarParedProp(d, 1, Entrada("2,5", "90", "0,20", "0,15", OpcionTipo::Muro));
    const ElementoPared& p = d.Pared(1);
    EXPECT_EQ(p.Estado, EstadoElemento::Edicion);
    EXPECT_EQ(p.Tipo, TipoPared::Muro);
    EXPECT_DOUBLE_EQ(p.Longitud, 2500);
    EXPECT_DOUBLE_EQ(p.AnchoMuro, 200);
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 150); // the greyed box is written too
    EXPECT_EQ(p.Angulo, 90);
    EXPECT_EQ(p.InicialX, 1230); // the start point stays where the click put it
    ASSERT_TRUE(d.LineaPared.Existe(1, kCara1));
    EXPECT_FLOAT_EQ(d.LineaPared(1, kCara1).Y2, 2010 - 1250);
    EXPECT_EQ(d.ParedPick(1).BackColor, kRojo);
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_EQ(s.pitidos, 0);
}

TEST_F(AplicarPared, EditadaSeRedibujaComoRectanguloConSusExtremos) {
    Nueva(1, "Muro");
    AplicarParedProp(d, 1, Entrada("4", "0", "0,2", "0,1", OpcionTipo::Muro));
    // A join trimmed face 1 and hid the end cap.
    ElementoPared& p = d.Pared(1);
    p.Visible2 = false;
    d.LineaPared(1, kCara1).X2 = 2000;
    d.LineaPared(1, kExtremo2).Visible = false;
    p.NumeroGrupo = 4;
    DesmarcarPared(d, 1);

    AplicarParedProp(d, 1, Entrada("4,00", "0", "0,20", "0,10", OpcionTipo::Muro));
    EXPECT_EQ(p.Estado, EstadoElemento::Edicion);
    EXPECT_EQ(p.NumeroGrupo, 0);
    EXPECT_TRUE(p.Visible1);
    EXPECT_TRUE(p.Visible2);
    EXPECT_FLOAT_EQ(d.LineaPared(1, kCara1).X2, 1230 + 2000);
    EXPECT_TRUE(d.LineaPared(1, kExtremo2).Visible);
    EXPECT_EQ(d.ParedPickCentro(1).BackColor, kRojo);
}

// What the boxes show is written back: 123 mm shown as 0,12 comes back as 120.
TEST_F(AplicarPared, ValoresSinTocarVuelvenRedondeadosAlCentimetro) {
    ElementoPared& p = Nueva(1);
    p.AnchoTabique = 123;
    p.Longitud = 3456.7;
    const TextosParedProp t = TextosDePared(d, 1);
    AplicarParedProp(d, 1,
                     Entrada(qPrintable(t.Longitud), qPrintable(t.Angulo), qPrintable(t.AnchoMuro),
                             qPrintable(t.AnchoTabique), OpcionTipo::Tabique));
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 120);
    EXPECT_DOUBLE_EQ(p.Longitud, 3460);
}

TEST_F(AplicarPared, TextoQueNoSeLeeDejaSuCampo) {
    ElementoPared& p = Nueva(1);
    p.Angulo = 37;
    AplicarParedProp(d, 1, Entrada("", "abc", "x", "0,3", OpcionTipo::Tabique));
    EXPECT_EQ(p.Angulo, 37);
    EXPECT_DOUBLE_EQ(p.Longitud, 4000);
    EXPECT_DOUBLE_EQ(p.AnchoMuro, 200);
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 300);
    EXPECT_EQ(s.pitidos, 1); // the angle only
    // Any whole number is an angle: no range check.
    AplicarParedProp(d, 1, Entrada("1", "120", "0,2", "0,3", OpcionTipo::Tabique));
    EXPECT_EQ(p.Angulo, 120);
    AplicarParedProp(d, 1, Entrada("1", "40000", "0,2", "0,3", OpcionTipo::Tabique));
    EXPECT_EQ(p.Angulo, 120);
    EXPECT_EQ(s.pitidos, 2);
}

TEST_F(AplicarPared, PlantillaRecibeLosValoresAntesQueLaPared) {
    Nueva(1);
    EntradaParedProp e = Entrada("3", "45", "0,25", "0,12", OpcionTipo::Muro);
    e.Predeterminar = true;
    d.Pared(0).InicialX = 77;
    d.Pared(0).NumeroGrupo = 2;
    AplicarParedProp(d, 1, e);
    const ElementoPared& plantilla = d.Pared(0);
    EXPECT_DOUBLE_EQ(plantilla.AnchoMuro, 250);
    EXPECT_DOUBLE_EQ(plantilla.AnchoTabique, 120);
    EXPECT_EQ(plantilla.Angulo, 45);
    EXPECT_DOUBLE_EQ(plantilla.Longitud, 3000);
    EXPECT_EQ(plantilla.InicialX, 0);
    EXPECT_EQ(plantilla.InicialY, 0);
    EXPECT_EQ(plantilla.NumeroGrupo, 0);
    EXPECT_EQ(plantilla.Tipo, TipoPared::Muro);
    EXPECT_EQ(plantilla.Estado, EstadoElemento::Nuevo);
    // The next wall from the template starts from them.
    EXPECT_DOUBLE_EQ(d.Pared.Cargar(2).AnchoMuro, 250);

    e.Opcion = OpcionTipo::Tabique;
    AplicarParedProp(d, 1, e);
    EXPECT_EQ(d.Pared(0).Tipo, TipoPared::Tabique);
}

TEST_F(AplicarPared, SinCasillaLaPlantillaNoCambia) {
    Nueva(1);
    AplicarParedProp(d, 1, Entrada("3", "45", "0,25", "0,12", OpcionTipo::Muro));
    EXPECT_DOUBLE_EQ(d.Pared(0).AnchoMuro, 200);
    EXPECT_EQ(d.Pared(0).Angulo, 0);
}

// The pillar keeps the width typed under "Anchura": it is the thickness drawn.
TEST_F(AplicarPared, PilarGuardaSuAnchuraEnAmbosGruesos) {
    ElementoPared& p = Nueva(1, "Pilar");
    p.AnchoMuro = p.AnchoTabique = p.Longitud = 300;
    EntradaParedProp e = Entrada("0,40", "0", "0,40", "0,30", OpcionTipo::Ninguna);
    e.Pilar = true;
    AplicarParedProp(d, 1, e);
    EXPECT_EQ(p.Tipo, TipoPared::Pilar);
    EXPECT_DOUBLE_EQ(p.AnchoMuro, 400);
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 400);
    EXPECT_DOUBLE_EQ(p.Longitud, 400);
    EXPECT_FLOAT_EQ(d.LineaPared(1, kExtremo1).Y2 - d.LineaPared(1, kExtremo1).Y1, 200);
}

TEST_F(AplicarPared, CancelarDescargaSoloLaNueva) {
    Nueva(1);
    CancelarParedProp(d, 1);
    EXPECT_FALSE(d.Pared.Existe(1));
    Nueva(2).Estado = EstadoElemento::Edicion;
    CancelarParedProp(d, 2);
    EXPECT_TRUE(d.Pared.Existe(2));
    CancelarParedProp(d, 0); // the template is never unloaded
    EXPECT_TRUE(d.Pared.Existe(0));
}

TEST_F(AplicarPared, ParedVaciaSoloEscribeLaPlantilla) {
    EntradaParedProp e = Entrada("3", "45", "0,25", "0,12", OpcionTipo::Muro);
    e.Predeterminar = true;
    AplicarParedProp(d, 5, e);
    EXPECT_FALSE(d.Pared.Existe(5));
    EXPECT_FALSE(d.ParedPick.Existe(5));
    EXPECT_EQ(d.Pared(0).Angulo, 45);
}

} // namespace
