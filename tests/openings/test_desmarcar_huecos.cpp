// Window and door handles set back to white and behind the others.
#include "openings/DesmarcarHuecos.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nombre;
    ArregloGrafico<Asa, 1> Dibujo::*asas;
    void (*desmarcar)(Dibujo&, int16_t);
};

class Desmarcar : public ::testing::TestWithParam<Caso> {};

TEST_P(Desmarcar, BlancaYAlFondo) {
    const Caso& c = GetParam();
    Dibujo d;
    auto& asas = d.*c.asas;
    for (int n : {1, 2}) {
        Asa& a = asas.Cargar(n);
        a.BackColor = kRojo;
        a.Visible = true;
        a.OrdenZ = d.Orden.AlFrente();
    }
    d.ParedPick.Cargar(1).OrdenZ = d.Orden.AlFondo();
    c.desmarcar(d, 2);
    const Asa& a = std::as_const(asas)(2);
    EXPECT_EQ(a.BackColor, kBlanco);
    EXPECT_TRUE(a.Visible);
    EXPECT_LT(a.OrdenZ, std::as_const(d.ParedPick)(1).OrdenZ);
    EXPECT_EQ(std::as_const(asas)(1).BackColor, kRojo);
}

TEST_P(Desmarcar, UnHuecoSinAsaSePasaPorAlto) {
    const Caso& c = GetParam();
    Dibujo d;
    for (int16_t n : {int16_t(0), int16_t(7), int16_t(-1)})
        EXPECT_NO_THROW(c.desmarcar(d, n));
    EXPECT_FALSE((d.*c.asas).Existe(0));
    EXPECT_FALSE((d.*c.asas).Existe(7));
}

INSTANTIATE_TEST_SUITE_P(Huecos, Desmarcar,
                         ::testing::Values(Caso{"Ventana", &Dibujo::VentanaPick, DesmarcarVentana},
                                           Caso{"Puerta", &Dibujo::PuertaPick, DesmarcarPuerta}),
                         [](const auto& i) { return std::string(i.param.nombre); });

} // namespace
