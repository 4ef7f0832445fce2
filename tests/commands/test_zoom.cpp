// The zoom step on plain data: the cycle of factors, everything on the sheet
// rescaled and back, the wall records in step, the view's centre, factors that
// are no level, steps refused, and the selection kept.
#include "BarrasPrueba.h"
#include "DibujoOrdenes.h"
#include "HuecosPrueba.h"
#include "commands/Zoom.h"
#include "furniture/EventosMueble.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/Redondeo.h"
#include "sheet/Desplazamiento.h"
#include "walls/EliminarPared.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

class Zoom : public DibujoOrdenes {
protected:
    // Every sheet position the step rescales, in one list.
    std::vector<float> Posiciones() {
        std::vector<float> v;
        for (auto& muebles : d.Muebles)
            muebles.ParaCadaElemento([&](int16_t, const ElementoMueble& m) {
                v.push_back(m.Left);
                v.push_back(m.Top);
            });
        v.push_back(d.Mueble(TipoMueble::Mesa).Leer(0).Left);
        v.push_back(d.Mueble(TipoMueble::Mesa).Leer(0).Top);
        d.TextoLibre.ParaCadaElemento([&](int16_t, const ElementoTextoLibre& t) {
            v.push_back(t.Left);
            v.push_back(t.Top);
        });
        d.LineaPared.ParaCada([&](int, int pos, const Segmento& s) {
            if (pos == kCara1 || pos == kCara3)
                for (float c : {s.X1, s.Y1, s.X2, s.Y2})
                    v.push_back(c);
        });
        return v;
    }

    // The record's copies of the faces, its caps and its handles agree with the faces.
    void ParedEnOrden(int16_t n) {
        SCOPED_TRACE(n);
        const ElementoPared& p = d.Pared.Leer(n);
        const Segmento& c1 = d.LineaPared(n, kCara1);
        const Segmento& c3 = d.LineaPared(n, kCara3);
        EXPECT_EQ(p.InicialX, c1.X1);
        EXPECT_EQ(p.InicialY, c1.Y1);
        EXPECT_EQ(p.Linea1X2, c1.X2);
        EXPECT_EQ(p.Linea1Y2, c1.Y2);
        EXPECT_EQ(p.Linea3X1, c3.X1);
        EXPECT_EQ(p.Linea3Y1, c3.Y1);
        EXPECT_EQ(p.Linea3X2, c3.X2);
        EXPECT_EQ(p.Linea3Y2, c3.Y2);
        const Segmento& inicio = d.LineaPared(n, kExtremo1);
        EXPECT_EQ(inicio.X1, c1.X1);
        EXPECT_EQ(inicio.Y2, c3.Y1);
        const Segmento& fin = d.LineaPared(n, kExtremo2);
        EXPECT_EQ(fin.X1, c1.X2);
        EXPECT_EQ(fin.Y2, c3.Y2);
        const Asa& asa = d.ParedPickBIS(n);
        EXPECT_EQ(asa.Width, float(180 * d.FactorZoomActual));
        EXPECT_NEAR(asa.Left + asa.Width / 2, (fin.X1 + fin.X2) / 2, 0.01);
    }
};

TEST_F(Zoom, TresPasosVuelvenAlPrincipio) {
    const int16_t muro = Pared(1000.5f, 2000.25f, 30, 4000);
    const int16_t tabique = Pared(333.3f, 777.7f, -45, 2500, QStringLiteral("Tabique"));
    const int16_t pilar = Pared(5000, 5000, 0, 300, QStringLiteral("Pilar"));
    Mueble(TipoMueble::Mesa, 1234.5f, 678.9f);
    Mueble(TipoMueble::Vertedero, 3333, 4444.4f);
    d.Mueble(TipoMueble::Mesa)(0).Left = 10.1f;
    d.Mueble(TipoMueble::Mesa)(0).Top = 20.2f;
    Texto(QStringLiteral("Salón"), 555.5f, 666.6f);
    const std::vector<float> antes = Posiciones();
    const ElementoPared modelo = d.Pared.Leer(muro);

    struct Paso {
        double factor, relacion;
        float hoja;
        double puntos;
    };
    const Paso pasos[] = {{1.0, 2, 20000, 12}, {1.5, 1.5, 30000, 18}, {0.5, 0.5 / 1.5, 10000, 6}};
    std::vector<float> previas = antes;
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.factor);
        EXPECT_EQ(EjecutarZOOM(d, e), ResultadoZoom::Hecho);
        EXPECT_EQ(d.FactorZoomActual, paso.factor);
        EXPECT_EQ(d.RelacionZoom, paso.relacion);
        EXPECT_EQ(d.Picture1.Leer().Width, paso.hoja);
        EXPECT_EQ(d.Picture1.Leer().Height, paso.hoja);
        EXPECT_EQ(d.Regla.Leer().FactorZOOM, paso.factor);
        for (auto& muebles : d.Muebles)
            EXPECT_EQ(muebles.Leer(0).FactorZOOM, paso.factor);
        EXPECT_EQ(d.Mueble(TipoMueble::Vertedero).Leer(1).FactorZOOM, paso.factor);
        EXPECT_EQ(d.TextoLibre.Leer(0).FontSize, paso.puntos);
        EXPECT_EQ(d.TextoLibre.Leer(1).FontSize, paso.puntos);
        // The text box fits its text at the new size.
        EXPECT_EQ(d.TextoLibre.Leer(1).Width, float(6 * 100 * paso.puntos / 6 + 60));
        const std::vector<float> ahora = Posiciones();
        ASSERT_EQ(ahora.size(), previas.size());
        for (size_t i = 0; i < ahora.size(); ++i)
            EXPECT_EQ(ahora[i], float(double(previas[i]) * paso.relacion)) << i;
        previas = ahora;
        for (int16_t n : {muro, tabique, pilar})
            ParedEnOrden(n);
    }
    const std::vector<float> despues = Posiciones();
    for (size_t i = 0; i < antes.size(); ++i)
        EXPECT_FLOAT_EQ(despues[i], antes[i]) << i;
    const ElementoPared& p = d.Pared.Leer(muro);
    EXPECT_EQ(p.Longitud, modelo.Longitud);
    EXPECT_EQ(p.AnchoMuro, modelo.AnchoMuro);
    EXPECT_EQ(p.Angulo, modelo.Angulo);
    EXPECT_EQ(d.NumPared, 4);
}

TEST_F(Zoom, RedibujarLaParedDesdeSuRegistroLaDejaDondeEsta) {
    const int16_t n = Pared(1001.3f, 2002.7f, 60, 3700);
    for (int paso = 0; paso < 3; ++paso) {
        EjecutarZOOM(d, e);
        const Segmento c1 = d.LineaPared(n, kCara1), c3 = d.LineaPared(n, kCara3);
        PintarPared(d, n, false);
        // The start is the record's own; the rest comes back from the model values.
        const Segmento& r1 = d.LineaPared(n, kCara1);
        const Segmento& r3 = d.LineaPared(n, kCara3);
        EXPECT_EQ(r1.X1, c1.X1);
        EXPECT_EQ(r1.Y1, c1.Y1);
        for (auto [a, b] : {std::pair{c1, r1}, {c3, r3}}) {
            EXPECT_NEAR(b.X1, a.X1, 0.02) << paso;
            EXPECT_NEAR(b.Y1, a.Y1, 0.02) << paso;
            EXPECT_NEAR(b.X2, a.X2, 0.02) << paso;
            EXPECT_NEAR(b.Y2, a.Y2, 0.02) << paso;
        }
    }
}

TEST_F(Zoom, LosHuecosSeSaltanYLoDeDetrasSeEscala) {
    Pared(100, 100, 0, 1000);
    const int16_t borrada = Pared(200, 200, 0, 1000);
    const int16_t ultima = Pared(300, 300, 0, 1000);
    EliminarPared(d, borrada);
    Mueble(TipoMueble::Cocina, 50, 60);
    const int16_t cocina = Mueble(TipoMueble::Cocina, 70, 80);
    d.Mueble(TipoMueble::Cocina).Descargar(1);
    Texto(QStringLiteral("a"), 1, 2);
    const int16_t texto = Texto(QStringLiteral("b"), 3, 4);
    d.TextoLibre.Descargar(1);

    EXPECT_EQ(EjecutarZOOM(d, e), ResultadoZoom::Hecho);
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_FALSE(d.Pared.Existe(borrada));
    EXPECT_FALSE(d.LineaPared.Existe(borrada, kCara1));
    EXPECT_EQ(d.Pared.Leer(ultima).InicialX, 600);
    EXPECT_EQ(d.Mueble(TipoMueble::Cocina).Leer(cocina).Left, 140);
    EXPECT_EQ(d.TextoLibre.Leer(texto).Top, 8);
}

TEST_F(Zoom, UnaCuadriculaVisibleSeRedibujaAlNuevoPaso) {
    d.VerCuadricula = true;
    EjecutarZOOM(d, e);
    const ImagenHoja& imagen = d.Picture1.Leer().Imagen;
    EXPECT_TRUE(imagen.Cuadricula);
    EXPECT_EQ(imagen.Paso, 100);
    EXPECT_EQ(imagen.Ancho, 20000);
}

TEST(CentroVista, DesplazamientoCentrado) {
    struct Caso {
        float desplazamiento, extension;
        double relacion;
        float esperado;
    } const casos[] = {
        {0, 7500, 2, -3750},          // from the origin the old centre comes to the centre
        {-1000, 7500, 2, -5750},      // c = 4750 goes to 9500
        {-1000, 7500, 1.5, -3375},    // c = 4750 goes to 7125
        {-9000, 7500, 1.0 / 3, -500}, // c = 12750 goes to 4250
        {-3000, 7500, 1.0 / 3, 0},    // would be 1500: never positive
        {0, 6000, 1.0 / 3, 0},
    };
    for (const Caso& c : casos)
        EXPECT_FLOAT_EQ(DesplazamientoCentrado(c.desplazamiento, c.extension, c.relacion),
                        c.esperado)
            << c.desplazamiento << " " << c.relacion;
}

TEST_F(Zoom, AmpliarDesdeElOrigenCentraElCentroAntiguo) {
    EjecutarZOOM(d, e);
    // Centres 3750 and 3000 go to 7500 and 6000; the bars then round to whole
    // percents of 12500 and 14000.
    EXPECT_EQ(d.HScroll1.Leer().Value, 30);
    EXPECT_EQ(d.VScroll1.Leer().Value, 21);
    EXPECT_EQ(d.Picture1.Leer().Left, -3750);
    EXPECT_EQ(d.Picture1.Leer().Top, -2940);
}

TEST_F(Zoom, ReducirConservaElCentroSiCabeYSiNoVuelveAlOrigen) {
    // At 1.5 a sheet of 90000 × 30000 twips, scrolled to 20 % across and 100 % down.
    d.FactorZoomActual = 1.5;
    ColocarHoja(d, 0, 0, 90000, 30000);
    FijarValorHScroll1(d, 20);
    FijarValorVScroll1(d, 100);
    ASSERT_EQ(d.Picture1.Leer().Left, -16500);
    ASSERT_EQ(d.Picture1.Leer().Top, -24000);

    EjecutarZOOM(d, e);
    // Across: the smaller sheet still holds the offset (73 % of 22500, -16425);
    // the centre 20175 comes to 6725, an offset of -2975, 13 % of the overhang.
    EXPECT_EQ(d.Picture1.Leer().Width, 30000);
    EXPECT_EQ(d.HScroll1.Leer().Value, 13);
    EXPECT_EQ(d.Picture1.Leer().Left, -2925);
    // Down: 24000 is beyond the new overhang of 4000, so the view is back at the origin.
    EXPECT_EQ(d.Picture1.Leer().Height, 10000);
    EXPECT_EQ(d.Picture1.Leer().Top, 0);
    EXPECT_EQ(d.VScroll1.Leer().Value, 0);
}

// The bars are in step with the sheet after every step, also when the sheet comes
// back to a size that the viewport holds whole.
TEST_F(Zoom, LasBarrasSiguenALaHojaTrasCadaPaso) {
    d.ContImagen() = Visor{12000, 10500}; // holds the sheet of 10000 at 0.5 only
    ActualizarBarras(d);
    for (int paso = 1; paso <= 6; ++paso) {
        EjecutarZOOM(d, e);
        const Lamina& p = d.Picture1.Leer();
        const Visor& v = d.ContImagen.Leer();
        struct Eje {
            float hoja, visor, posicion;
            const BarraDesplazamiento& barra;
        } const ejes[] = {{p.Width, v.Width, p.Left, d.HScroll1.Leer()},
                          {p.Height, v.Height, p.Top, d.VScroll1.Leer()}};
        for (const Eje& eje : ejes) {
            SCOPED_TRACE(testing::Message() << paso << " " << eje.hoja << " " << eje.visor);
            const double sobrante = double(eje.hoja) - eje.visor;
            EXPECT_EQ(eje.barra.Enabled, sobrante > 0);
            if (sobrante > 0) {
                EXPECT_EQ(eje.barra.Value,
                          RedondearEntero(std::fabs(eje.posicion) * 100 / sobrante));
                EXPECT_EQ(eje.posicion, float(-sobrante * eje.barra.Value / 100));
            } else {
                EXPECT_EQ(eje.posicion, 0);
                EXPECT_EQ(eje.barra.Value, 0); // the thumb at the origin the sheet shows
            }
        }
    }
}

struct CasoFactor {
    double factor, nuevo;
};

class FactorQueNoEsNivel : public Zoom, public ::testing::WithParamInterface<CasoFactor> {};

TEST_P(FactorQueNoEsNivel, VaAlNivelSiguienteConLaRelacionDelFactorEnVigor) {
    const CasoFactor& c = GetParam();
    const int16_t n = Mueble(TipoMueble::Ducha, 600, 900);
    d.FactorZoomActual = c.factor;
    d.RelacionZoom = 7; // a stale ratio must not be used
    EXPECT_EQ(EjecutarZOOM(d, e), ResultadoZoom::Hecho);
    EXPECT_EQ(d.FactorZoomActual, c.nuevo);
    EXPECT_EQ(d.RelacionZoom, c.nuevo / c.factor);
    EXPECT_EQ(d.Picture1.Leer().Width, float(10000 * (c.nuevo / c.factor)));
    EXPECT_EQ(d.Mueble(TipoMueble::Ducha).Leer(n).Left, float(600 * (c.nuevo / c.factor)));
}

INSTANTIATE_TEST_SUITE_P(Factores, FactorQueNoEsNivel,
                         ::testing::Values(CasoFactor{0.25, 0.5}, CasoFactor{0.75, 1.0},
                                           CasoFactor{1.2, 1.5}, CasoFactor{1.0000001, 1.5},
                                           CasoFactor{2.0, 0.5}));

class FactorNoValido : public Zoom, public ::testing::WithParamInterface<double> {};

TEST_P(FactorNoValido, NoSeHaceNadaYSeAvisa) {
    const double factor = GetParam();
    const int16_t n = Mueble(TipoMueble::Ducha, 600, 900);
    d.FactorZoomActual = factor;
    servicios.respuestas.push_back(vbOK);
    EXPECT_EQ(EjecutarZOOM(d, e), ResultadoZoom::FactorNoValido);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbOKOnly + vbExclamation);
    EXPECT_TRUE(d.FactorZoomActual == factor || std::isnan(factor));
    EXPECT_EQ(d.RelacionZoom, 0);
    EXPECT_EQ(d.Picture1.Leer().Width, 10000);
    EXPECT_EQ(d.Mueble(TipoMueble::Ducha).Leer(n).Left, 600);
    EXPECT_EQ(d.Mueble(TipoMueble::Ducha).Leer(n).FactorZOOM, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Factores, FactorNoValido,
                         ::testing::Values(0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity()));

TEST_F(Zoom, UnaHojaQueSeriaDemasiadoGrandeNoSeAmplia) {
    const int16_t n = Pared(1000, 1000, 0, 1000);
    ColocarHoja(d, 0, 0, 8400000, 10000); // doubled it would pass 2^24 twips
    servicios.respuestas.push_back(vbOK);
    EXPECT_EQ(EjecutarZOOM(d, e), ResultadoZoom::HojaDemasiadoGrande);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(d.FactorZoomActual, 0.5);
    EXPECT_EQ(d.Picture1.Leer().Width, 8400000);
    EXPECT_EQ(d.Regla.Leer().FactorZOOM, 0.5);
    EXPECT_EQ(d.LineaPared(n, kCara1).X1, 1000);

    ColocarHoja(d, 0, 0, 8388608, 10000); // doubled it is exactly the largest sheet
    EXPECT_EQ(EjecutarZOOM(d, e), ResultadoZoom::Hecho);
    EXPECT_EQ(d.Picture1.Leer().Width, 16777216);
}

TEST_F(Zoom, LaParedSeleccionadaSigueSeleccionadaYRoja) {
    const int16_t a = Pared(100, 100, 0, 1000);
    Pared(2000, 100, 0, 1000);
    PintarPared(d, a, true); // pressed: red handles
    ASSERT_EQ(d.ParedPick(a).BackColor, kRojo);
    EjecutarZOOM(d, e);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.IndiceActivo, a);
    for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
        EXPECT_EQ((*asas)(a).BackColor, kRojo);
    EXPECT_EQ(d.ParedPick(2).BackColor, kBlanco);
}

struct CasoHueco {
    bool puerta;
    bool roja; // pressed; not red as opening a drawing leaves it
};

class HuecoSeleccionado : public Zoom, public ::testing::WithParamInterface<CasoHueco> {};

// A selected window or door shows after the step as it showed before it: Delete
// never acts on an opening whose handle has turned white under the user.
TEST_P(HuecoSeleccionado, SigueSeleccionadoConSuColor) {
    const CasoHueco c = GetParam();
    const int16_t m = Pared(1500, 1500, 0, 8000);
    for (int16_t n : {int16_t(1), int16_t(2)}) {
        ElementoVentana& v = CargarVentana(d, n, m);
        v.Alineacion = AlineacionHueco::Izquierda;
        v.Distancia = 1500 * n - 1100;
        PintarVentana(d, n);
        ElementoPuerta& p = CargarPuerta(d, n, m);
        p.Alineacion = AlineacionHueco::Derecha;
        p.Distancia = 2000 * n - 1600;
        PintarPuerta(d, n);
        d.VentanaPick(n).BackColor = kBlanco;
        d.PuertaPick(n).BackColor = kBlanco;
    }
    auto& asas = c.puerta ? d.PuertaPick : d.VentanaPick;
    const TipoElemento clase = c.puerta ? TipoElemento::Puerta : TipoElemento::Ventana;
    d.ElementoActivo = clase;
    d.IndiceActivo = 1;
    if (c.roja)
        asas(1).BackColor = kRojo;

    EjecutarZOOM(d, e);
    EXPECT_EQ(d.ElementoActivo, clase);
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_EQ(asas(1).BackColor, c.roja ? kRojo : kBlanco);
    for (auto* otras : {&d.VentanaPick, &d.PuertaPick})
        for (int16_t n : {int16_t(1), int16_t(2)})
            if (otras != &asas || n != 1) {
                EXPECT_EQ((*otras)(n).BackColor, kBlanco) << n;
            }
    if (c.roja) {
        EXPECT_EQ(c.puerta ? d.PuertaResaltada : d.VentanaResaltada, 1);
        for (auto* otras : {&d.VentanaPick, &d.PuertaPick, &d.ParedPick})
            for (int16_t n : {int16_t(1), int16_t(2)})
                if (otras->Existe(n) && (otras != &asas || n != 1)) {
                    EXPECT_GT(asas(1).OrdenZ, (*otras)(n).OrdenZ) << n;
                }
    }
    EXPECT_EQ(d.ParedPick(m).BackColor, kBlanco);
}

INSTANTIATE_TEST_SUITE_P(Casos, HuecoSeleccionado,
                         ::testing::Values(CasoHueco{false, true}, CasoHueco{true, true},
                                           CasoHueco{false, false}, CasoHueco{true, false}));

TEST_F(Zoom, ElSimboloEnfocadoConservaSuMarco) {
    Mueble(TipoMueble::Cocina, 40, 40);
    const int16_t n = Mueble(TipoMueble::Cocina, 1000, 2000);
    d.ElementoActivo = TipoElemento::MblCocina;
    d.IndiceActivo = n;
    e.foco = {TipoElemento::MblCocina, n};
    d.RectSel() = Marco{985, 1985, 0, 0, true};
    EjecutarZOOM(d, e);
    const ElementoMueble& m = d.Mueble(TipoMueble::Cocina).Leer(n);
    const TamanoMueble t = TamanoControlMueble(m);
    const Marco& r = d.RectSel.Leer();
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.Left, 2000 - 15);
    EXPECT_EQ(r.Top, 4000 - 15);
    EXPECT_EQ(r.Width, t.Width + 30);
    EXPECT_EQ(r.Height, t.Height + 30);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblCocina);
    EXPECT_EQ(d.IndiceActivo, n);
}

TEST_F(Zoom, ElTextoEnfocadoSeLlevaSuMarco) {
    const int16_t n = Texto(QStringLiteral("Cocina"), 300, 450);
    d.ElementoActivo = TipoElemento::TextoLibre;
    d.IndiceActivo = n;
    e.foco = {TipoElemento::TextoLibre, n};
    d.RectSel() = Marco{285, 435, 10, 10, true};
    EjecutarZOOM(d, e);
    const ElementoTextoLibre& t = d.TextoLibre.Leer(n);
    EXPECT_EQ(d.RectSel.Leer().Left, 600 - 15);
    EXPECT_EQ(d.RectSel.Leer().Width, t.Width + 30);
    EXPECT_EQ(d.RectSel.Leer().Height, t.Height + 30);
}

TEST_F(Zoom, UnMarcoOcultoSigueOculto) {
    const int16_t n = Mueble(TipoMueble::Cocina, 1000, 2000);
    d.ElementoActivo = TipoElemento::MblCocina;
    d.IndiceActivo = n;
    d.RectSel() = Marco{1, 2, 3, 4, false};
    EjecutarZOOM(d, e);
    const Marco& r = d.RectSel.Leer();
    EXPECT_FALSE(r.Visible);
    EXPECT_EQ(r.Left, 1);
    EXPECT_EQ(r.Width, 3);
}

} // namespace
