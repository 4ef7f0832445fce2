#include "openings/EliminarHueco.h"
#include "walls/EliminarPared.h"

#include <gtest/gtest.h>

namespace {

class EliminarHuecos : public ::testing::Test {
protected:
    Dibujo d;

    void SetUp() override {
        for (int16_t n : {1, 2}) {
            d.Pared.Cargar(n).NumeroGrupo = 0;
            d.NumPared = n + 1;
        }
    }
    // A window drawn in wall `pared`: element, handle and its eight segments.
    void Ventana(int16_t n, int16_t pared, int16_t grupoInicial) {
        ElementoVentana& v = d.Ventana.Cargar(n);
        v.NumeroPared = pared;
        v.GrupoInicialPared = grupoInicial;
        d.VentanaPick.Cargar(n);
        for (int k = 1; k <= 8; ++k)
            d.LineaVentana.Cargar(n, k);
        d.NumVentana = std::max<int16_t>(d.NumVentana, n + 1);
    }
    void Puerta(int16_t n, int16_t pared, int16_t grupoInicial) {
        ElementoPuerta& p = d.Puerta.Cargar(n);
        p.NumeroPared = pared;
        p.GrupoInicialPared = grupoInicial;
        d.PuertaPick.Cargar(n);
        for (int k = 1; k <= 12; ++k)
            d.LineaPuerta.Cargar(n, k);
        d.NumPuerta = std::max<int16_t>(d.NumPuerta, n + 1);
    }
};

} // namespace

TEST_F(EliminarHuecos, LaVentanaQueDioElGrupoSeLoLleva) {
    d.Pared(1).NumeroGrupo = 4;
    Ventana(1, 1, 0);
    EliminarVentana(d, 1);
    EXPECT_FALSE(d.Ventana.Existe(1));
    EXPECT_FALSE(d.VentanaPick.Existe(1));
    EXPECT_FALSE(d.LineaVentana.Existe(1, 8));
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 0);
}

TEST_F(EliminarHuecos, ElPapelPasaALaVentanaDeSlotMasBajo) {
    d.Pared(1).NumeroGrupo = 4;
    Ventana(2, 1, 0);
    Ventana(3, 2, 0); // another wall's
    Ventana(5, 1, 4);
    Ventana(7, 1, 4);
    EliminarVentana(d, 2);
    EXPECT_EQ(d.Ventana.Leer(5).GrupoInicialPared, 0);
    EXPECT_EQ(d.Ventana.Leer(7).GrupoInicialPared, 4);
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 4);
    EliminarVentana(d, 7); // its marker is not 0: the wall is left alone
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 4);
    EliminarVentana(d, 5);
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 0);
}

TEST_F(EliminarHuecos, SoloHuecosDelMismoTipo) {
    d.Pared(1).NumeroGrupo = 4;
    Ventana(1, 1, 0);
    Puerta(1, 1, 4);
    EliminarVentana(d, 1);
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 0); // the door does not take the role
    d.Pared(1).NumeroGrupo = 6;
    EliminarPuerta(d, 1);
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 6);
    EXPECT_FALSE(d.LineaPuerta.Existe(1, 12));
}

TEST_F(EliminarHuecos, SinColocarSoloSeDescargaElElemento) {
    d.Pared(1).NumeroGrupo = 4;
    ElementoVentana& v = d.Ventana.Cargar(1); // from the palette, never placed
    v.NumeroPared = 1;
    d.NumVentana = 2;
    EliminarVentana(d, 1);
    EXPECT_FALSE(d.Ventana.Existe(1));
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 4);

    // An empty slot changes nothing: not the walls, not the template wall, not
    // the counters, not the other openings.
    Ventana(3, 2, 0);
    d.Pared(2).NumeroGrupo = 5;
    d.Pared(0).NumeroGrupo = 7;
    const int16_t ventanas = d.NumVentana, puertas = d.NumPuerta;
    EliminarVentana(d, 1);
    EliminarPuerta(d, 9);
    EXPECT_EQ(d.Pared.Leer(0).NumeroGrupo, 7);
    EXPECT_EQ(d.Pared.Leer(1).NumeroGrupo, 4);
    EXPECT_EQ(d.Pared.Leer(2).NumeroGrupo, 5);
    EXPECT_EQ(d.NumVentana, ventanas);
    EXPECT_EQ(d.NumPuerta, puertas);
    EXPECT_TRUE(d.Ventana.Existe(3));
    EXPECT_EQ(d.Ventana.Leer(3).GrupoInicialPared, 0);
    EXPECT_TRUE(d.VentanaPick.Existe(3));
    EXPECT_TRUE(d.LineaVentana.Existe(3, 8));
    EXPECT_FALSE(d.Ventana.Existe(1));
    EXPECT_FALSE(d.Puerta.Existe(9));
}

TEST_F(EliminarHuecos, BorrarUnaParedBorraSusHuecos) {
    Ventana(2, 1, 0);
    Ventana(5, 1, 3);
    Ventana(6, 2, 0);
    Puerta(1, 1, 3);
    Puerta(3, 2, 0);
    d.Pared(1).NumeroGrupo = 3;
    EliminarPared(d, 1);
    EXPECT_FALSE(d.Pared.Existe(1));
    EXPECT_FALSE(d.Ventana.Existe(2));
    EXPECT_FALSE(d.Ventana.Existe(5));
    EXPECT_FALSE(d.Puerta.Existe(1));
    EXPECT_TRUE(d.Ventana.Existe(6));
    EXPECT_TRUE(d.Puerta.Existe(3));
    EXPECT_TRUE(d.LineaVentana.Existe(6, 1));
}
