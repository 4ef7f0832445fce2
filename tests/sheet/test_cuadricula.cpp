#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

ImagenHoja Dibujar(double cuadricula, double zoom, float ancho = 10000, float alto = 10000) {
    Dibujo d;
    ColocarHoja(d, 0, 0, ancho, alto);
    d.Cuadricula = cuadricula;
    d.FactorZoomActual = zoom;
    DibujarCuadricula(d);
    return d.Picture1.Leer().Imagen;
}

} // namespace

TEST(Cuadricula, ALosValoresOriginales201LineasCadaCincuentaTwips) {
    const ImagenHoja im = Dibujar(100, 0.5);
    ASSERT_TRUE(im.Cuadricula);
    EXPECT_EQ(im.Paso, 50);
    const LineasCuadricula h = LineasHorizontales(im);
    const LineasCuadricula v = LineasVerticales(im);
    EXPECT_EQ(h.Cantidad(), 201);
    EXPECT_EQ(v.Cantidad(), 201);
    EXPECT_EQ(h.Ultima * h.Paso, 10000); // the last line lies on the sheet's edge
    EXPECT_EQ(h.Largo, 10000);
}

TEST(Cuadricula, PasoRedondeadoAlParYSinLineasPorDebajoDeUnTwip) {
    struct Caso {
        double cuadricula, zoom;
        bool dibujada;
        int32_t paso;
    };
    const Caso casos[] = {
        {25, 0.5, true, 12}, // 12.5 to the even neighbour
        {35, 0.5, true, 18}, // 17.5
        {3, 0.5, true, 2},   // 1.5
        {2, 0.5, true, 1},   // one twip still draws
        {1, 0.5, false, 0},  // 0.5 rounds to 0
        {0, 1.0, false, 0},
        {-100, 0.5, false, 0},
        {1e12, 1.5, false, 0}, // too large to round: no grid
        {std::numeric_limits<double>::quiet_NaN(), 0.5, false, 0},
    };
    for (const Caso& c : casos) {
        const ImagenHoja im = Dibujar(c.cuadricula, c.zoom);
        EXPECT_EQ(im.Cuadricula, c.dibujada) << c.cuadricula;
        if (c.dibujada)
            EXPECT_EQ(im.Paso, c.paso) << c.cuadricula;
        else
            EXPECT_EQ(LineasHorizontales(im).Cantidad(), 0) << c.cuadricula;
    }
}

TEST(Cuadricula, HastaElAltoRedondeadoYElAnchoTalCual) {
    // Down to the height rounded to a whole number; across to the width itself.
    const ImagenHoja im = Dibujar(100, 0.5, 1049.5f, 1049.5f);
    EXPECT_EQ(LineasHorizontales(im).Cantidad(), 22); // 1049.5 → 1050
    EXPECT_EQ(LineasVerticales(im).Cantidad(), 21);
    EXPECT_EQ(LineasHorizontales(Dibujar(100, 0.5, 1000, 1024.9f)).Cantidad(), 21);
}

TEST(Cuadricula, SeQuedaEnLaImagenHastaQueSeBorra) {
    Dibujo d;
    ColocarHoja(d, 0, 0, 10000, 10000);
    DibujarCuadricula(d);
    FijarAnchoHoja(d, 20000); // a bigger sheet keeps the lines drawn before
    EXPECT_EQ(d.Picture1.Leer().Imagen.Ancho, 10000);
    DibujarCuadricula(d);
    EXPECT_EQ(LineasVerticales(d.Picture1.Leer().Imagen).Cantidad(), 401);
    BorrarImagenHoja(d);
    EXPECT_FALSE(d.Picture1.Leer().Imagen.Cuadricula);
}
