// The canvases: what the recorder keeps and measures, and what the QPainter one
// puts into pixels.
#include "AyudaSimbolos.h"
#include "canvas/ImagenesSimbolo.h"
#include "canvas/LienzoQt.h"
#include "canvas/SimboloMueble.h"

#include <QPainter>

#include <cmath>

namespace {
const float kPiPasado = float(3.14159265358979);

ExtensionDibujo Medir(void (*dibujo)(Lienzo&)) {
    LienzoGrabador g;
    dibujo(g);
    return g.Extension();
}

void ExpectExtension(const ExtensionDibujo& e, double x0, double y0, double x1, double y1) {
    ASSERT_FALSE(e.vacia);
    EXPECT_NEAR(e.minX, x0, 1e-3);
    EXPECT_NEAR(e.minY, y0, 1e-3);
    EXPECT_NEAR(e.maxX, x1, 1e-3);
    EXPECT_NEAR(e.maxY, y1, 1e-3);
}

bool Negro(const QImage& im, int x, int y) {
    return qGray(im.pixel(x, y)) < 128;
}

int Negros(const QImage& im, QRect zona) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += Negro(im, x, y);
    return n;
}

template <class F> QImage Pintar(int anchoPx, int altoPx, F dibujo, QPointF origen = {}) {
    QImage im = ImagenEnBlanco(anchoPx * kTwipsPorPixel, altoPx * kTwipsPorPixel);
    QPainter p(&im);
    LienzoQt lienzo(p, origen);
    dibujo(lienzo);
    p.end();
    return im;
}
// The picture kept of a symbol is of its ink: asked for in another ink, the same
// symbol comes in that one, every pixel that the first one paints, and the
// first is found again as it was.
TEST(ImagenesSimbolo, CadaTintaTieneSuImagen) {
    const ElementoMueble m = Elemento(TipoMueble::Vertedero, 0.5, 3000, 4500, QStringLiteral("N"));
    const QSize caja(21, 21);
    const QColor blanco(Qt::white), claro(0xf0, 0xf0, 0xf0);
    const QImage negra = ImagenSimbolo(m, caja, 1, Qt::black);
    const QImage clara = ImagenSimbolo(m, caja, 1, claro);
    ASSERT_FALSE(negra.isNull());
    ASSERT_EQ(clara.size(), negra.size());
    int pintados = 0;
    for (int y = 0; y < negra.height(); ++y)
        for (int x = 0; x < negra.width(); ++x) {
            const QColor n = negra.pixelColor(x, y), c = clara.pixelColor(x, y);
            ASSERT_EQ(n.alpha(), c.alpha()) << x << "," << y;
            if (n.alpha() == 0)
                continue;
            ++pintados;
            ASSERT_EQ(n.rgb(), QColor(Qt::black).rgb()) << x << "," << y;
            ASSERT_EQ(c.rgb(), claro.rgb()) << x << "," << y;
        }
    EXPECT_GT(pintados, 40);
    EXPECT_EQ(ImagenSimbolo(m, caja, 1, Qt::black), negra);
    EXPECT_NE(ImagenSimbolo(m, caja, 1, blanco), clara);
}

} // namespace

TEST(LienzoGrabador, GuardaCadaLlamadaEnOrdenConSusArgumentos) {
    LienzoGrabador g;
    g.Segmento(1, 2, 3, 4);
    g.CajaEn(5, 6, -7, 8);
    g.ArcoEliptico(1, 2, 3, 4, 5, 0.7f);
    g.Texto(12, 10, 20, QStringLiteral("Baño"));
    EXPECT_EQ(g.Primitivas(), (std::vector<Primitiva>{
                                  P::Segmento(1, 2, 3, 4),
                                  P::CajaEn(5, 6, -7, 8),
                                  P::ArcoEliptico(1, 2, 3, 4, 5, 0.7f),
                                  P::Texto(12, 10, 20, QStringLiteral("Baño")),
                              }));
    EXPECT_NE(P::Caja(1, 2, 3, 4), P::CajaEn(1, 2, 3, 4));
    EXPECT_NE(P::Texto(12, 0, 0, QStringLiteral("a")), P::Texto(12, 0, 0, QStringLiteral("b")));
}

TEST(LienzoGrabador, LaExtensionCubreSoloLoDibujado) {
    // Upper half of a circle: angles run counter-clockwise as the picture shows them.
    ExpectExtension(Medir([](Lienzo& l) { l.Arco(100, 100, 10, 0, kPiPasado); }), 90, 90, 110, 100);
    // From 270° to 90° passes through 0: the right half.
    ExpectExtension(
        Medir([](Lienzo& l) { l.Arco(100, 100, 10, 3 * kPiPasado / 2, kPiPasado / 2); }), 100, 90,
        110, 110);
    // Aspect below 1 flattens, above 1 narrows.
    ExpectExtension(Medir([](Lienzo& l) { l.Elipse(0, 0, 10, 0.5f); }), -10, -5, 10, 5);
    ExpectExtension(Medir([](Lienzo& l) { l.Elipse(0, 0, 10, 2); }), -5, -10, 5, 10);
    ExpectExtension(Medir([](Lienzo& l) { l.ArcoEliptico(0, 0, 10, 0, kPiPasado, 0.5f); }), -10, -5,
                    10, 0);
    // A negative size reaches left and above its point; an offset segment ends at the sum.
    ExpectExtension(Medir([](Lienzo& l) { l.CajaEn(100, 100, -30, -40); }), 70, 60, 100, 100);
    ExpectExtension(Medir([](Lienzo& l) { l.SegmentoDesde(10, 10, 5, -20); }), 10, -10, 15, 10);
    ExpectExtension(Medir([](Lienzo& l) { l.Circulo(50, 60, 5); }), 45, 55, 55, 65);
    EXPECT_TRUE(Medir([](Lienzo&) {}).vacia);
}

TEST(LienzoGrabador, SiSoloMideNoGuardaLista) {
    LienzoGrabador g(false);
    g.Caja(0, 0, 10, 20);
    g.TomarImagen();
    EXPECT_TRUE(g.Primitivas().empty());
    EXPECT_EQ(g.VecesTomada(), 1);
    ExpectExtension(g.Extension(), 0, 0, 10, 20);
}

TEST(LienzoQt, LosTwipsSeVuelvenPixelesDesdeElOrigen) {
    // 150 twips are 10 pixels; the origin moves the whole drawing.
    const QImage a = Pintar(20, 20, [](Lienzo& l) { l.Segmento(0, 30, 150, 30); });
    EXPECT_TRUE(Negro(a, 0, 2));
    EXPECT_TRUE(Negro(a, 9, 2));
    EXPECT_EQ(Negros(a, a.rect()), Negros(a, QRect(0, 2, 20, 1)));
    EXPECT_FALSE(Negro(a, 15, 2));

    const QImage b = Pintar(
        20, 20, [](Lienzo& l) { l.Segmento(1500, 2030, 1650, 2030); }, QPointF(1500, 2000));
    EXPECT_EQ(a, b);
}

TEST(LienzoQt, UnaPlumaNegraLisaYSinRelleno) {
    const QImage im = Pintar(40, 40, [](Lienzo& l) {
        l.CajaEn(75, 75, 300, 300);
        l.Circulo(300, 300, 120);
    });
    EXPECT_EQ(im.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(im.pixel(12, 12), qRgb(255, 255, 255)); // inside the box, outside the circle
    EXPECT_EQ(im.pixel(20, 20), qRgb(255, 255, 255)); // the circle's centre stays white
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb c = im.pixel(x, y);
            ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
        }
}

TEST(LienzoQt, EsquinasEnCualquierOrdenYTamanosNegativosSonUnRectangulo) {
    auto caja = [](Lienzo& l) { l.Caja(30, 45, 300, 240); };
    const QImage referencia = Pintar(30, 30, caja);
    EXPECT_EQ(Pintar(30, 30, [](Lienzo& l) { l.Caja(300, 240, 30, 45); }), referencia);
    EXPECT_EQ(Pintar(30, 30, [](Lienzo& l) { l.CajaEn(300, 240, -270, -195); }), referencia);
    EXPECT_EQ(Pintar(30, 30, [](Lienzo& l) { l.CajaEn(30, 240, 270, -195); }), referencia);
}

TEST(LienzoQt, LosArcosGiranAntihorarioYPasanPorCero) {
    // Centre at pixel (20, 20), radius 10 pixels.
    auto mitad = [](float desde, float hasta) {
        return Pintar(41, 41, [=](Lienzo& l) { l.Arco(300, 300, 150, desde, hasta); });
    };
    const QImage arriba = mitad(0, kPiPasado);
    EXPECT_GT(Negros(arriba, QRect(0, 0, 41, 18)), 0);
    EXPECT_EQ(Negros(arriba, QRect(0, 23, 41, 18)), 0);
    const QImage derecha = mitad(3 * kPiPasado / 2, kPiPasado / 2);
    EXPECT_GT(Negros(derecha, QRect(23, 0, 18, 41)), 0);
    EXPECT_EQ(Negros(derecha, QRect(0, 0, 18, 41)), 0);
    const QImage izquierda = mitad(kPiPasado / 2, 3 * kPiPasado / 2);
    EXPECT_GT(Negros(izquierda, QRect(0, 0, 18, 41)), 0);
    EXPECT_EQ(Negros(izquierda, QRect(23, 0, 18, 41)), 0);
}

TEST(LienzoQt, LaProporcionDeLaElipseSigueSuRegla) {
    // Radius 10 pixels, aspect 0.5: 20 pixels wide, 10 high.
    const QImage plana = Pintar(41, 41, [](Lienzo& l) { l.Elipse(300, 300, 150, 0.5f); });
    EXPECT_GT(Negros(plana, QRect(9, 0, 2, 41)), 0);
    EXPECT_EQ(Negros(plana, QRect(0, 0, 41, 14)), 0);
    const QImage alta = Pintar(41, 41, [](Lienzo& l) { l.Elipse(300, 300, 150, 2); });
    EXPECT_GT(Negros(alta, QRect(0, 9, 41, 2)), 0);
    EXPECT_EQ(Negros(alta, QRect(0, 0, 14, 41)), 0);
}

TEST(LienzoQt, ElTextoCuelgaAbajoYALaDerechaDeSuEsquina) {
    const QImage im =
        Pintar(200, 60, [](Lienzo& l) { l.Texto(12, 300, 300, QStringLiteral("Salón")); });
    EXPECT_EQ(Negros(im, QRect(0, 0, 200, 20)), 0);
    EXPECT_EQ(Negros(im, QRect(0, 0, 20, 60)), 0);
    EXPECT_GT(Negros(im, QRect(20, 20, 180, 40)), 0);
}

TEST(LienzoQt, CoordenadasNoFinitasNoDibujanNada) {
    const QImage im = Pintar(20, 20, [](Lienzo& l) {
        l.Circulo(NAN, 100, 50);
        l.Segmento(0, 0, INFINITY, 100);
        l.Arco(100, 100, 50, 0, NAN);
        l.Elipse(100, 100, INFINITY, 0.5f);
    });
    EXPECT_EQ(Negros(im, im.rect()), 0);
}

TEST(LienzoQt, LaImagenEnBlancoCubreLosTwips) {
    const QImage im = ImagenEnBlanco(1000, 301);
    EXPECT_EQ(im.size(), QSize(67, 21));
    EXPECT_EQ(im.format(), QImage::Format_RGB32);
    EXPECT_EQ(Negros(im, im.rect()), 0);
}

TEST(ExportarMueble, CadaTipoLlegaASuDibujoYCadaPlantillaDibuja) {
    using Dibujante = void (*)(Lienzo&, const ElementoMueble&);
    const std::pair<TipoMueble, Dibujante> tipos[] = {
        {TipoMueble::Mesa, ExportarMesa},           {TipoMueble::Silla, ExportarSilla},
        {TipoMueble::Cama90, ExportarCama90},       {TipoMueble::Cama130, ExportarCama130},
        {TipoMueble::Armario, ExportarArmario},     {TipoMueble::Asiento, ExportarAsiento},
        {TipoMueble::Inodoro, ExportarInodoro},     {TipoMueble::Lavabo, ExportarLavabo},
        {TipoMueble::Bidet, ExportarBidet},         {TipoMueble::Banera, ExportarBanera},
        {TipoMueble::Ducha, ExportarDucha},         {TipoMueble::Urinario, ExportarUrinario},
        {TipoMueble::Cocina, ExportarCocina},       {TipoMueble::Nevera, ExportarNevera},
        {TipoMueble::Fregadero, ExportarFregadero}, {TipoMueble::Lavadora, ExportarLavadora},
        {TipoMueble::Lavadero, ExportarLavadero},   {TipoMueble::Vertedero, ExportarVertedero},
    };
    for (const auto& [tipo, dibujante] : tipos) {
        SCOPED_TRACE(int(tipo));
        const ElementoMueble m = PlantillaMueble(tipo);
        LienzoGrabador directo;
        dibujante(directo, m);
        EXPECT_FALSE(directo.Primitivas().empty());
        EXPECT_EQ(Dibujar(m), directo.Primitivas());
        const MedidaSimbolo s = MedirSimbolo(m);
        EXPECT_GT(s.Ancho, 15);
        EXPECT_GT(s.Alto, 15);
    }
}

TEST(SimboloMueble, ElTamanoEsElBordeLejanoDelSimboloMasElPixelDeLaPluma) {
    // A slop sink of 600 mm at zoom 0.5 spans 300 twips from its corner, wherever it is.
    ElementoMueble m = Elemento(TipoMueble::Vertedero, 0.5, 1234.5f, 777, QStringLiteral("N"));
    const MedidaSimbolo s = MedirSimbolo(m);
    EXPECT_EQ(s.Ancho, 315);
    EXPECT_EQ(s.Alto, 315);
    // A half twip at the far edge counts whole.
    m = Elemento(TipoMueble::Ducha, 0.25, 0, 0, QStringLiteral("65"));
    EXPECT_EQ(MedirSimbolo(m).Ancho, 163 + 15);
    // Nothing drawn, nothing to size.
    m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("x"));
    EXPECT_EQ(MedirSimbolo(m).Ancho, 0);
    EXPECT_EQ(MedirSimbolo(m).Alto, 0);
}

TEST(SimboloMueble, PintaEnLaEsquinaDeSuControl) {
    const ElementoMueble m = Elemento(TipoMueble::Vertedero, 0.5, 3000, 4500, QStringLiteral("N"));
    QImage im(21, 21, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    PintarSimbolo(p, m);
    p.end();
    // The outline's corners are pixels (0, 0) and (20, 20).
    EXPECT_TRUE(Negro(im, 0, 0));
    EXPECT_TRUE(Negro(im, 20, 20));
    EXPECT_TRUE(Negro(im, 2, 2)); // inner box at 30 twips
}
