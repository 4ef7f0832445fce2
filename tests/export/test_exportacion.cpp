// The export walk and the outline and text drawers, on the recording canvas:
// what is skipped, what is drawn, in which order, and the swing lines' dashes.
#include "DibujoExportacion.h"
#include "canvas/LienzoQt.h"
#include "canvas/SimbolosMueble.h"

#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using P = Primitiva;
using Ps = std::vector<Primitiva>;

Ps Simbolo(const ElementoMueble& m) {
    LienzoGrabador g;
    ExportarMueble(g, m);
    return g.Primitivas();
}

Ps Trazos(const Lineas& ls, std::initializer_list<int> ks) {
    Ps ps;
    for (int k : ks)
        ps.push_back(Trazo(ls[k - 1]));
    return ps;
}

Ps operator+(Ps a, const Ps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The export as the program paints it: a white picture of w by h twips drawn
// on through the real canvas.
template <class Dibujar> QImage Pintado(double w, double h, Dibujar dibujar) {
    QImage imagen = ImagenEnBlanco(w, h);
    QPainter g(&imagen);
    LienzoQt lienzo(g);
    dibujar(lienzo);
    return imagen;
}

bool Negro(const QImage& im, int x, int y) {
    return qGray(im.pixel(x, y)) < 128;
}

int Negros(const QImage& im) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += Negro(im, x, y);
    return n;
}

Ps Discontinua(float X1, float Y1, float X2, float Y2) {
    LienzoGrabador g;
    LineaDiscontinua(g, X1, Y1, X2, Y2);
    return g.Primitivas();
}

} // namespace

TEST(Exportacion, UnDibujoVacioNoDibujaNada) {
    Dibujo d;
    LienzoGrabador g;
    ExportarDibujo(d, g);
    EXPECT_TRUE(g.Primitivas().empty());
    // Not even the template wall's segment, which the real canvas would paint.
    Segmentos(d.LineaPared, 0, {{0, 150, 1500, 150}});
    const QImage im = Pintado(1500, 1500, [&](Lienzo& l) { ExportarDibujo(d, l); });
    EXPECT_EQ(Negros(im), 0);
}

TEST(Exportacion, RecorreLosTiposEnSuOrdenFijoYCadaPosicionBajoElContador) {
    Dibujo d;
    // Loaded in the reverse order: the walk, not the loading, decides.
    Texto(d, 1, "Salón", 3000, 3000);
    const Lineas puerta = Numeradas(8, 600);
    Puerta(d, 1, "Izquierda", puerta);
    const Lineas ventana = Numeradas(8, 500);
    Ventana(d, 1, ventana);
    const Lineas pared = Numeradas(4, 400);
    Pared(d, 1, pared);
    const ElementoMueble& vertedero = Mueble(d, TipoMueble::Vertedero, 1, 2000, 0);
    const ElementoMueble& bidet = Mueble(d, TipoMueble::Bidet, 1, 1000, 0);
    const ElementoMueble& lavabo = Mueble(d, TipoMueble::Lavabo, 1, 0, 0);
    ElementoMueble& mesa = Mueble(d, TipoMueble::Mesa, 2, 0, 1000);
    mesa.ColocacionSillas = QStringLiteral("0");

    const Ps esperado = Simbolo(mesa) + Simbolo(lavabo) + Simbolo(bidet) + Simbolo(vertedero) +
                        Trazos(pared, {1, 2, 3, 4}) + Trazos(ventana, {1, 2, 3, 4, 5, 6, 7, 8}) +
                        Trazos(puerta, {1, 2, 3, 4, 5, 6, 7}) + Discontinua(608, 8, 608, 13) +
                        Ps{P::Texto(6, 3000, 3000, QStringLiteral("Salón"))};
    EXPECT_EQ(Exportar(d), esperado);
}

struct CasoOmision {
    const char* nombre;
    void (*preparar)(Dibujo& d);
};

// Each case leaves the first wall and the table in slot 1 as they are, adds one
// element that must be skipped, and a wall or table after it that must be drawn.
const CasoOmision kOmisiones[] = {
    {"plantilla de mueble visible",
     [](Dibujo& d) {
         d.Mueble(TipoMueble::Mesa)(0).Visible = true;
         d.Mueble(TipoMueble::Mesa)(0).FactorZOOM = 1;
     }},
    {"plantilla de texto visible",
     [](Dibujo& d) {
         d.TextoLibre(0).Visible = true;
         d.TextoLibre(0).Text = QStringLiteral("modelo");
     }},
    {"hueco de un elemento borrado", [](Dibujo& d) { d.Pared.Descargar(2); }},
    {"mueble oculto", [](Dibujo& d) { d.Mueble(TipoMueble::Mesa)(2).Visible = false; }},
    {"texto oculto", [](Dibujo& d) { Texto(d, 1, "oculto", 0, 0).Visible = false; }},
    {"pared con la primera cara oculta", [](Dibujo& d) { d.LineaPared(2, 1).Visible = false; }},
    {"pared sin segmentos",
     [](Dibujo& d) {
         for (int k = 1; k <= 4; ++k)
             d.LineaPared.Descargar(2, k);
     }},
    {"ventana con la primera línea oculta",
     [](Dibujo& d) {
         Ventana(d, 1, Numeradas(8, 900));
         d.LineaVentana(1, 1).Visible = false;
     }},
    {"puerta sin segmentos", [](Dibujo& d) { Puerta(d, 1, "Doble", {}); }},
};

TEST(Exportacion, SaltaPlantillasPosicionesVaciasYElementosOcultosYSigue) {
    for (const CasoOmision& c : kOmisiones) {
        SCOPED_TRACE(c.nombre);
        Dibujo d;
        const Lineas primera = Numeradas(4, 100), segunda = Numeradas(4, 200),
                     tercera = Numeradas(4, 300);
        Pared(d, 1, primera);
        Pared(d, 2, segunda);
        Pared(d, 3, tercera);
        ElementoMueble& mesa1 = Mueble(d, TipoMueble::Mesa, 1, 0, 0);
        ElementoMueble& mesa2 = Mueble(d, TipoMueble::Mesa, 2, 0, 3000);
        ElementoMueble& mesa3 = Mueble(d, TipoMueble::Mesa, 3, 0, 6000);
        for (ElementoMueble* m : {&mesa1, &mesa2, &mesa3})
            m->ColocacionSillas = QStringLiteral("0");
        const Ps mesas2 = Simbolo(mesa2);
        const Ps paredes2 = Trazos(segunda, {1, 2, 3, 4});
        c.preparar(d);

        const Ps todo = Exportar(d);
        Ps esperado = Simbolo(mesa1);
        if (d.Mueble(TipoMueble::Mesa)(2).Visible)
            esperado = esperado + mesas2;
        esperado = esperado + Simbolo(mesa3) + Trazos(primera, {1, 2, 3, 4});
        if (d.Pared.Existe(2) && d.LineaPared.Existe(2, 1) && d.LineaPared(2, 1).Visible)
            esperado = esperado + paredes2;
        esperado = esperado + Trazos(tercera, {1, 2, 3, 4});
        EXPECT_EQ(todo, esperado);
    }
}

TEST(Exportacion, UnSimboloDeCodigoDesconocidoNoDibujaYElSiguienteSi) {
    Dibujo d;
    Mueble(d, TipoMueble::Silla, 1, 0, 0).Orientacion =
        Codigo<OrientacionMueble>::DeTexto(QStringLiteral("Arriba"));
    ElementoMueble& silla = Mueble(d, TipoMueble::Silla, 2, 1000, 0);
    silla.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("Norte"));
    const Ps esperado = Simbolo(silla);
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(Exportar(d), esperado);
}

TEST(Exportacion, SeExportanParedesEnPosicionesMasAllaDeLosSegmentosDe16Bits) {
    Dibujo d;
    const Lineas lineas = Numeradas(4, 0);
    Pared(d, 3277, lineas);
    EXPECT_EQ(Exportar(d), Trazos(lineas, {1, 2, 3, 4}));
}

TEST(ExportarPared, LasTapasSiguenLasMarcasDeLaParedYNoSusSegmentos) {
    struct Caso {
        bool Visible1, Visible2;
        std::initializer_list<int> segmentos;
    };
    const Caso casos[] = {
        {true, true, {1, 2, 3, 4}},
        {true, false, {1, 2, 3}},
        {false, true, {1, 3, 4}},
        {false, false, {1, 3}},
    };
    // Segment k upright at pixel column 10·k.
    const Lineas lineas = {
        {150, 0, 150, 300}, {300, 0, 300, 300}, {450, 0, 450, 300}, {600, 0, 600, 300}};
    for (const Caso& c : casos) {
        Dibujo d;
        ElementoPared& p = Pared(d, 1, lineas);
        p.Visible1 = c.Visible1;
        p.Visible2 = c.Visible2;
        // The caps' own visibility is the opposite of the flags and changes nothing.
        d.LineaPared(1, 2).Visible = !c.Visible1;
        d.LineaPared(1, 4).Visible = !c.Visible2;
        LienzoGrabador g;
        ExportarPared(d, g, 1);
        EXPECT_EQ(g.Primitivas(), Trazos(lineas, c.segmentos)) << c.Visible1 << c.Visible2;
        // The real canvas paints those segments and no other.
        const QImage im = Pintado(900, 450, [&](Lienzo& l) { ExportarPared(d, l, 1); });
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Negro(im, 10 * k, 10),
                      std::count(c.segmentos.begin(), c.segmentos.end(), k) > 0)
                << c.Visible1 << c.Visible2 << " segment " << k;
        EXPECT_EQ(Negros(im), int(c.segmentos.size()) * Negros(im.copy(10, 0, 1, im.height())));
    }
}

TEST(ExportarPared, UnaTapaQueFaltaTerminaLaParedYElSiguienteSeDibuja) {
    Dibujo d;
    const Lineas primera = Numeradas(4, 0), segunda = Numeradas(4, 100);
    Pared(d, 1, primera);
    d.LineaPared.Descargar(1, 2);
    Pared(d, 2, segunda);
    EXPECT_EQ(Exportar(d), Trazos(primera, {1}) + Trazos(segunda, {1, 2, 3, 4}));
}

TEST(ExportarVentana, LosOchoSegmentosEnMuroOTabiqueAunqueLaHojaOculteElOctavo) {
    for (const char* tipo : {"Muro", "Tabique"}) {
        Dibujo d;
        const Lineas lineas = Numeradas(8, 0);
        ElementoVentana& v = Ventana(d, 1, lineas);
        v.Tipo = Codigo<TipoPared>::DeTexto(QString::fromLatin1(tipo));
        d.LineaVentana(1, 8).Visible = v.Tipo == TipoPared::Muro;
        EXPECT_EQ(Exportar(d), Trazos(lineas, {1, 2, 3, 4, 5, 6, 7, 8})) << tipo;
    }
}

TEST(ExportarPuerta, SoloDobleExactoTieneDoceSegmentosConDosGirosDiscontinuos) {
    const Lineas lineas = Numeradas(12, 0);
    const Ps ocho = Trazos(lineas, {1, 2, 3, 4, 5, 6, 7}) + Discontinua(8, 8, 8, 13);
    const Ps doce = ocho + Trazos(lineas, {9, 10, 11}) + Discontinua(12, 12, 12, 17);
    const std::pair<const char*, Ps> casos[] = {
        {"Izquierda", ocho}, {"Derecha", ocho}, {"doble", ocho}, {"Doble ", ocho}, {"Doble", doce}};
    for (const auto& [lateral, esperado] : casos) {
        Dibujo d;
        Puerta(d, 1, lateral, lineas);
        EXPECT_EQ(Exportar(d), esperado) << lateral;
    }
}

TEST(ExportarPuerta, LineaDeGiroEnCuatroTrazosDePasosDeTwipsEnteros) {
    struct Caso {
        const char* nombre;
        Linea linea;
        Ps piezas;
    };
    const Caso casos[] = {
        {"100 twips: paso 14",
         {0, 0, 100, 0},
         {P::Segmento(0, 0, 14, 0), P::Segmento(28, 0, 42, 0), P::Segmento(56, 0, 70, 0),
          P::Segmento(84, 0, 100, 0)}},
        {"35 twips: paso 5",
         {0, 0, 35, 0},
         {P::Segmento(0, 0, 5, 0), P::Segmento(10, 0, 15, 0), P::Segmento(20, 0, 25, 0),
          P::Segmento(30, 0, 35, 0)}},
        {"3 twips: tres trozos nulos y la línea entera",
         {10, 20, 13, 20},
         {P::Segmento(10, 20, 10, 20), P::Segmento(10, 20, 10, 20), P::Segmento(10, 20, 10, 20),
          P::Segmento(10, 20, 13, 20)}},
        {"hacia arriba y a la izquierda",
         {1000, 500, 900, 465},
         {P::Segmento(1000, 500, 986, 495), P::Segmento(972, 490, 958, 485),
          P::Segmento(944, 480, 930, 475), P::Segmento(916, 470, 900, 465)}},
        {"medio paso al par: 17,5 va a 18 y 24,5 a 24",
         {0, 0, 122.5f, 171.5f},
         {P::Segmento(0, 0, 18, 24), P::Segmento(36, 48, 54, 72), P::Segmento(72, 96, 90, 120),
          P::Segmento(108, 144, 122.5f, 171.5f)}},
        {"38230 twips: 6 × 5461 cabe en 16 bits",
         {0, 0, 38230, 0},
         {P::Segmento(0, 0, 5461, 0), P::Segmento(10922, 0, 16383, 0),
          P::Segmento(21844, 0, 27305, 0), P::Segmento(32766, 0, 38230, 0)}},
        {"40000 twips: 6 × 5714 ya no cabería en 16 bits y se dibuja entera",
         {100, 0, 100, 40000},
         {P::Segmento(100, 0, 100, 5714), P::Segmento(100, 11428, 100, 17142),
          P::Segmento(100, 22856, 100, 28570), P::Segmento(100, 34284, 100, 40000)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Discontinua(c.linea[0], c.linea[1], c.linea[2], c.linea[3]), c.piezas);
    }
}

TEST(ExportarPuerta, UnaLineaDeGiroLargaSeExportaEntera) {
    Dibujo d;
    Lineas lineas = Numeradas(8, 0);
    lineas[7] = {0, 100, 60000, 100};
    Puerta(d, 1, "Derecha", lineas);
    const Ps todo = Exportar(d);
    ASSERT_EQ(todo.size(), 11u);
    EXPECT_EQ(todo.back(), P::Segmento(51426, 100, 60000, 100));
}

TEST(ExportarTextoLibre, SeImprimeEnSuPosicionEnTwipsEnterosConSuTamano) {
    struct Caso {
        float left, top;
        double puntos;
        const char* texto;
        Primitiva esperada;
    };
    const Caso casos[] = {
        {1000.5f, 2000.5f, 6, "Cocina", P::Texto(6, 1000, 2000, QStringLiteral("Cocina"))},
        {1001.5f, 2001.5f, 18, "Baño", P::Texto(18, 1002, 2002, QStringLiteral("Baño"))},
        {-0.5f, 7.25f, 12, "", P::Texto(12, 0, 7, QString())},
    };
    for (const Caso& c : casos) {
        Dibujo d;
        Texto(d, 1, c.texto, c.left, c.top, c.puntos);
        EXPECT_EQ(Exportar(d), Ps{c.esperada}) << c.texto;
    }
}

TEST(ExportarTextoLibre, UnaPosicionMasAllaDe32BitsNoDibujaYElRecorridoSigue) {
    Dibujo d;
    Texto(d, 1, "lejos", 3e9f, 0);
    Texto(d, 2, "cerca", 10, 20);
    EXPECT_EQ(Exportar(d), Ps{P::Texto(6, 10, 20, QStringLiteral("cerca"))});
}
