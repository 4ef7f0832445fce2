#include "walls/EliminarPared.h"

#include "ParedesPrueba.h"
#include "walls/KernelPared.h"

#include <gtest/gtest.h>

namespace {

bool QuedaAlgo(const Dibujo& d, int16_t n) {
    bool queda = d.Pared.Existe(n) || d.ParedPick.Existe(n) || d.ParedPickBIS.Existe(n) ||
                 d.ParedPickCentro.Existe(n);
    for (int k = 1; k <= 4; ++k)
        queda = queda || d.LineaPared.Existe(n, k);
    return queda;
}

} // namespace

TEST(EliminarPared, NoDejaNiSegmentoNiAsaYNoTocaLoDemas) {
    Dibujo d;
    for (int16_t n = 1; n <= 3; ++n) {
        CargarPared(d, n, "Muro", 0, 4000, 1000, 1000 * n).NumeroGrupo = 4;
        PintarPared(d, n, true);
    }
    d.NumPared = 4;
    d.TotalGrupos = 4;
    d.ParedResaltada = 2;
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = 2;

    EliminarPared(d, 2);
    EXPECT_FALSE(QuedaAlgo(d, 2));
    EXPECT_TRUE(d.LineaPared.Existe(1, kExtremo2));
    EXPECT_TRUE(d.LineaPared.Existe(3, kCara1));
    EXPECT_TRUE(d.ParedPickCentro.Existe(3));
    EXPECT_EQ(d.Pared.Leer(3).NumeroGrupo, 4);
    EXPECT_EQ(d.NumPared, 4);
    EXPECT_EQ(d.TotalGrupos, 4);
    EXPECT_EQ(d.IndiceActivo, 2);
    EXPECT_EQ(d.ParedResaltada, 2);

    // Later users of the selection pass over the empty slot.
    EXPECT_NO_THROW(DesmarcarPared(d, d.IndiceActivo));
    EXPECT_NO_THROW(RepintarPared(d, d.IndiceActivo, true));
    EXPECT_FALSE(QuedaAlgo(d, 2));
}

TEST(EliminarPared, SaltaLoQueFalta) {
    Dibujo d;
    d.Pared.Cargar(1); // "Nuevo": no segments or handles yet
    EXPECT_NO_THROW(EliminarPared(d, 1));
    EXPECT_FALSE(QuedaAlgo(d, 1));
    // The slot now empty: a second deletion changes nothing.
    const int16_t paredes = d.NumPared, grupos = d.TotalGrupos;
    d.Pared(0).NumeroGrupo = 7;
    EXPECT_NO_THROW(EliminarPared(d, 1));
    EXPECT_FALSE(QuedaAlgo(d, 1));
    EXPECT_EQ(d.NumPared, paredes);
    EXPECT_EQ(d.TotalGrupos, grupos);
    EXPECT_EQ(d.Pared.Leer(0).NumeroGrupo, 7);
    EXPECT_NO_THROW(EliminarPared(d, 0));
    EXPECT_TRUE(d.Pared.Existe(0)); // the template stays

    // Segments left without their record still go.
    CargarPared(d, 2, "Muro", 0, 4000, 0, 0);
    PintarPared(d, 2, false);
    d.Pared.Descargar(2);
    EliminarPared(d, 2);
    EXPECT_FALSE(QuedaAlgo(d, 2));
}
