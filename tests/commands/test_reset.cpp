#include "commands/Reset.h"

#include "ArchivosPrueba.h"

#include <gtest/gtest.h>

namespace {

class Reset : public ::testing::Test, protected PlvTemporal {
protected:
    Dibujo d;
};

} // namespace

TEST_F(Reset, SinArchivoDeConfiguracion) {
    ResetearDibujo(d, ruta);
    const Lamina& p = d.Picture1.Leer();
    EXPECT_EQ(p.Left, 0);
    EXPECT_EQ(p.Top, 0);
    EXPECT_EQ(p.Width, 10000);
    EXPECT_EQ(p.Height, 10000);
    EXPECT_EQ(d.AnchoArea, 20000);
    EXPECT_EQ(d.AltoArea, 20000);
    EXPECT_TRUE(d.NoDrag);
    EXPECT_FALSE(d.Iman);
    EXPECT_FALSE(d.VerCuadricula);
    EXPECT_EQ(d.Cuadricula, 100);
    EXPECT_FALSE(p.Imagen.Cuadricula);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST_F(Reset, DevuelveElEstadoInicialYConservaLoQueNoEsSuyo) {
    d.Contadores.fill(9);
    d.FactorZoomActual = 1.5;
    d.NivelZoom2 = 7;
    d.Regla().FactorZOOM = 1.5;
    d.TotalGrupos = 12;
    d.DistParalela = 3.5;
    d.FormatoNumero = QStringLiteral("0");
    d.ModoActual = Modo::Union2;
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = 4;
    d.ParedResaltada = 3;
    d.AgarreX = 77;
    d.HScroll1().Max = 5;
    d.HScroll1().LargeChange = 1;
    ElementoPared& pared = d.Pared(0);
    pared = ElementoPared{};
    pared.AnchoMuro = 1;
    pared.AnchoTabique = 2;
    pared.Angulo = 45;
    pared.InicialX = 10;
    pared.InicialY = 20;
    pared.Longitud = 3;
    pared.NumeroGrupo = 4;
    pared.Tipo = TipoPared::Muro;
    pared.Estado = EstadoElemento::Edicion;
    d.Ventana(0).Longitud = 5;
    d.Ventana(0).Tipo = TipoPared::Muro;
    d.Ventana(0).CoordenadasLineas[0].X1 = 9;
    d.Ventana(0).GrupoInicialPared = 2;
    d.Puerta(0).Longitud = 6;
    d.Puerta(0).Estado = EstadoElemento::Edicion;
    d.Puerta(0).CoordenadasLineas[0].Y1 = 9;
    d.Mueble(TipoMueble::Mesa)(0).MesaDimX = 1234;
    for (auto& muebles : d.Muebles)
        muebles(0).FactorZOOM = 1.5; // left by a zoom step

    ResetearDibujo(d, ruta);

    for (int16_t n : d.Contadores)
        EXPECT_EQ(n, 1);
    EXPECT_EQ(d.FactorZoomActual, 0.5);
    EXPECT_EQ(d.NivelZoom1, 0.5);
    EXPECT_EQ(d.NivelZoom2, 1.0);
    EXPECT_EQ(d.NivelZoom3, 1.5);
    EXPECT_EQ(d.Regla.Leer().FactorZOOM, 0.5);
    EXPECT_EQ(d.TotalGrupos, 0);
    EXPECT_EQ(d.DistParalela, 1);
    EXPECT_EQ(d.FormatoNumero, QStringLiteral("###,##0.00"));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    for (const BarraDesplazamiento& b : {d.HScroll1.Leer(), d.VScroll1.Leer()}) {
        EXPECT_EQ(b.Max, 100);
        EXPECT_EQ(b.LargeChange, 10);
        EXPECT_EQ(b.SmallChange, 2);
    }

    const ElementoPared& p = d.Pared.Leer(0);
    EXPECT_EQ(p.AnchoMuro, 200);
    EXPECT_EQ(p.AnchoTabique, 100);
    EXPECT_EQ(p.Angulo, 0);
    EXPECT_EQ(p.InicialX, 0);
    EXPECT_EQ(p.InicialY, 0);
    EXPECT_EQ(p.Longitud, 4000);
    EXPECT_EQ(p.NumeroGrupo, 0);
    EXPECT_EQ(p.Tipo, TipoPared::Tabique);
    EXPECT_EQ(p.Estado, EstadoElemento::Nuevo);
    const ElementoVentana& v = d.Ventana.Leer(0);
    EXPECT_EQ(v.Longitud, 1000);
    EXPECT_EQ(v.Tipo, TipoPared::Tabique);
    EXPECT_EQ(v.CoordenadasLineas[0].X1, 0);
    EXPECT_EQ(v.GrupoInicialPared, 0);
    const ElementoPuerta& pu = d.Puerta.Leer(0);
    EXPECT_EQ(pu.Longitud, 720);
    EXPECT_EQ(pu.Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(pu.CoordenadasLineas[0].Y1, 0);
    // Every furniture template is back at the reset's zoom.
    for (const auto& muebles : d.Muebles)
        EXPECT_EQ(muebles.Leer(0).FactorZOOM, 0.5);

    // Not the reset's: the furniture templates, the selection, hover and grab.
    EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(0).MesaDimX, 1234);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.IndiceActivo, 4);
    EXPECT_EQ(d.ParedResaltada, 3);
    EXPECT_EQ(d.AgarreX, 77);
}

TEST_F(Reset, LeeElArchivoYDibujaLaCuadricula) {
    escribir("[PaperSize]\r\nAreaHight=8000\r\nAreaWidth=30000\r\n"
             "[Smart]\r\nNoDrag=Falso\r\nGrid=50\r\nSnap=Verdadero\r\nGridView=Verdadero\r\n");
    ResetearDibujo(d, ruta);
    const Lamina& p = d.Picture1.Leer();
    EXPECT_EQ(p.Width, 15000);
    EXPECT_EQ(p.Height, 4000);
    EXPECT_FALSE(d.NoDrag);
    EXPECT_TRUE(d.Iman);
    EXPECT_TRUE(d.VerCuadricula);
    EXPECT_TRUE(p.Imagen.Cuadricula);
    EXPECT_EQ(p.Imagen.Paso, 25);
    EXPECT_EQ(p.Imagen.Ancho, 15000);
    EXPECT_EQ(p.Imagen.Alto, 4000);
}

TEST_F(Reset, SinCuadriculaBorraLaImagen) {
    d.Picture1().Imagen = ImagenHoja{true, 50, 100, 100};
    ResetearDibujo(d, ruta);
    EXPECT_FALSE(d.Picture1.Leer().Imagen.Cuadricula);
}

TEST_F(Reset, VuelveALaHojaEnElOrigenConLasBarrasACero) {
    d.ContImagen() = Visor{7725, 5265};
    ResetearDibujo(d, ruta);
    d.Picture1().Left = -2000;
    d.Picture1().Top = -100;
    d.HScroll1().Value = 88;
    d.VScroll1().Value = 2;
    ResetearDibujo(d, ruta);
    EXPECT_EQ(d.Picture1.Leer().Left, 0);
    EXPECT_EQ(d.Picture1.Leer().Top, 0);
    EXPECT_EQ(d.HScroll1.Leer().Value, 0);
    EXPECT_EQ(d.VScroll1.Leer().Value, 0);
    EXPECT_TRUE(d.HScroll1.Leer().Enabled);
    EXPECT_TRUE(d.VScroll1.Leer().Enabled);
}

TEST(TerminarModoPendiente, DescargaLaParedNuevaQueEsperaSuPuntoInicial) {
    Dibujo d;
    d.Pared.Cargar(1).Estado = EstadoElemento::Edicion;
    d.Pared.Cargar(2); // "Nuevo" from the template
    d.NumPared = 3;
    d.ModoActual = Modo::Pared;
    d.Picture1().MouseIcon = Puntero::IcoPared;
    TerminarModoPendiente(d);
    EXPECT_FALSE(d.Pared.Existe(2));
    EXPECT_TRUE(d.Pared.Existe(1));
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Cruz);
    EXPECT_EQ(d.Picture1.Leer().MousePointer, kPunteroPropio);
}

TEST(TerminarModoPendiente, UnaVentanaNuevaSigueCargadaYUnaParedDibujadaTambien) {
    Dibujo d;
    d.Pared.Cargar(1).Estado = EstadoElemento::Edicion;
    d.Ventana.Cargar(1);
    d.ModoActual = Modo::Ventana;
    TerminarModoPendiente(d);
    EXPECT_TRUE(d.Pared.Existe(1));
    EXPECT_TRUE(d.Ventana.Existe(1));
    EXPECT_EQ(d.Ventana.Leer(1).Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST(TerminarModoPendiente, SinParedesLaPlantillaQueda) {
    Dibujo d;
    d.ModoActual = Modo::Flecha;
    TerminarModoPendiente(d);
    EXPECT_TRUE(d.Pared.Existe(0));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST(TerminarModoPendiente, EnAspaNoHaceNada) {
    Dibujo d;
    d.Pared.Cargar(1);
    d.Picture1().MouseIcon = Puntero::Palma;
    TerminarModoPendiente(d);
    EXPECT_TRUE(d.Pared.Existe(1));
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Palma);
}
