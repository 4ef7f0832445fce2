#include "platform/EventosVB.h"
#include "sheet/Disposicion.h"
#include "sheet/EventosRegla.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const RectTwips& r, float l, float t, float w, float h) {
    EXPECT_EQ(r.Left, l);
    EXPECT_EQ(r.Top, t);
    EXPECT_EQ(r.Width, w);
    EXPECT_EQ(r.Height, h);
}

} // namespace

TEST(Disposicion, PrimerTamano) {
    const Disposicion disp = CalcularDisposicion(9465, 6360);
    ExpectRect(disp.ContImagen, 0, 840, 7725, 5265);
    ExpectRect(disp.VScroll1, 7725, 840, 255, 5265);
    ExpectRect(disp.HScroll1, 0, 6105, 7725, 255);
    ExpectRect(disp.Salir, 8585, 30, 855, 795);
    ExpectRect(disp.SSPanel1, 0, 0, 9465, 855);
    ExpectRect(disp.SSPanel2, 7980, 855, 1485, 5505);
    // The bars end flush with the palette panel and the client area's bottom.
    EXPECT_EQ(disp.VScroll1.Left + disp.VScroll1.Width, disp.SSPanel2.Left);
    EXPECT_EQ(disp.HScroll1.Top + disp.HScroll1.Height, 6360);
}

TEST(Disposicion, LosBotonesNoSeMontanYCabenAlPrincipio) {
    const Disposicion disp = CalcularDisposicion(9465, 6360);
    std::vector<std::pair<float, float>> tramos;
    for (int i = 0; i < 10; ++i) {
        const float left = i == kBotonSalir ? disp.Salir.Left : kBttPrincipal[i].Left;
        tramos.push_back({left, left + kBttPrincipal[i].Width});
    }
    std::sort(tramos.begin(), tramos.end());
    for (size_t i = 1; i < tramos.size(); ++i)
        EXPECT_LE(tramos[i - 1].second, tramos[i].first);
    EXPECT_LE(tramos.back().second, 9465);
}

TEST(Disposicion, UnaVentanaDiminutaDejaElVisorSinTamano) {
    const Disposicion disp = CalcularDisposicion(1200, 900);
    EXPECT_EQ(disp.ContImagen.Width, 0);
    EXPECT_EQ(disp.ContImagen.Height, 0);
    EXPECT_EQ(disp.SSPanel2.Height, 45);
}

TEST(Disposicion, ElRedimensionadoAcoplaYMuestraLaRegla) {
    Dibujo d;
    d.Regla().Orientacion = OrientacionRegla::HID;
    d.Regla().Visible = false;
    d.Regla().Left = -4000;
    AplicarDisposicion(d, CalcularDisposicion(9465, 6360));
    const EstadoRegla& r = d.Regla.Leer();
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.Orientacion, OrientacionRegla::VAB);
    EXPECT_EQ(r.Left, 7345);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(d.ContImagen.Leer().Width, 7725);
}

namespace {

class ReglaEnVisor : public ::testing::Test {
protected:
    Dibujo d;
    void SetUp() override {
        d.ContImagen() = Visor{7725, 5265};
        AcoplarRegla(d);
    }
    const EstadoRegla& r() { return d.Regla.Leer(); }
};

} // namespace

TEST_F(ReglaEnVisor, AcopladaPasaAlCentroYVuelve) {
    AlternarRegla(d);
    EXPECT_EQ(r().Orientacion, OrientacionRegla::HID);
    EXPECT_EQ(r().Width(), 3040); // 5000 mm at 0.5 and the margins
    EXPECT_EQ(r().Height(), 360);
    EXPECT_EQ(r().Left, 2342.5f);
    EXPECT_EQ(r().Top, 2452.5f);
    EXPECT_TRUE(r().Visible);
    AlternarRegla(d);
    EXPECT_EQ(r().Orientacion, OrientacionRegla::VAB);
    EXPECT_EQ(r().Left, 7345);
    EXPECT_EQ(r().Top, 0);
}

TEST_F(ReglaEnVisor, FueraDeSuSitioVuelveAcopladaYOcultaSeMuestra) {
    d.Regla().Left = 7344; // upright but moved: docked again, not centred
    AlternarRegla(d);
    EXPECT_EQ(r().Orientacion, OrientacionRegla::VAB);
    EXPECT_EQ(r().Left, 7345);

    d.Regla().Orientacion = OrientacionRegla::HID; // across at the dock: docked upright
    AlternarRegla(d);
    EXPECT_EQ(r().Orientacion, OrientacionRegla::VAB);

    d.Regla().Visible = false; // hidden at its dock: shown centred
    AlternarRegla(d);
    EXPECT_TRUE(r().Visible);
    EXPECT_EQ(r().Orientacion, OrientacionRegla::HID);
}

TEST_F(ReglaEnVisor, SeArrastraPorSuPuntoDeAgarre) {
    d.Regla().Left = 1000;
    d.Regla().Top = 500;
    Regla_MouseDown(d, vbLeftButton, 0, 400, 30);
    Regla_MouseMove(d, vbLeftButton, 0, 1400, 30);
    EXPECT_EQ(r().Left, 2000);
    EXPECT_EQ(r().Top, 500);
    // The pointer stays at the grab point: the ruler stays where it is.
    Regla_MouseMove(d, vbLeftButton, 0, 400, 30);
    EXPECT_EQ(r().Left, 2000);
    // Unbounded: out of the viewport and past the sheet's origin.
    Regla_MouseMove(d, vbLeftButton, 0, -9000, -900);
    EXPECT_EQ(r().Left, -7400);
    EXPECT_EQ(r().Top, -430);
}

TEST_F(ReglaEnVisor, SoloConElBotonIzquierdoSolo) {
    Regla_MouseDown(d, vbRightButton, 0, 100, 100);
    for (int boton : {0, vbRightButton, vbLeftButton | vbRightButton, vbMiddleButton})
        Regla_MouseMove(d, boton, 0, 900, 900);
    EXPECT_EQ(r().Left, 7345);
    EXPECT_EQ(r().Top, 0);
}

TEST_F(ReglaEnVisor, ElAgarreVaAlEnteroPar) {
    Regla_MouseDown(d, vbLeftButton, 0, 12.5f, 13.5f);
    EXPECT_EQ(d.AgarreX, 12);
    EXPECT_EQ(d.AgarreY, 14);
}

TEST_F(ReglaEnVisor, DobleClicLaOculta) {
    d.ModoActual = Modo::Union1;
    Regla_DblClick(d);
    EXPECT_FALSE(r().Visible);
}
