// The main window on a dark colour scheme: the sheet's lines and symbols take
// the scheme's text colour and stand out on its ground, and every button's
// caption can be read on its face.
#include "Contraste.h"
#include "HuecosPrueba.h"
#include "PaletaOscura.h"
#include "VentanaPrueba.h"
#include "furniture/ui/ControlMueble.h"
#include "openings/KernelVentana.h"
#include "platform/ui/BotonImagen.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <map>
#include <utility>
#include <vector>

namespace {

struct Esquema {
    const char* nombre;
    QPalette (*paleta)();
    bool soloHoja; // set on the sheet alone, not on the application
};

void PrintTo(const Esquema& e, std::ostream* os) {
    *os << e.nombre;
}

const Esquema kEsquemas[] = {
    {"de_la_aplicacion", [] { return PaletaOscura(); }, false},
    {"de_la_hoja", [] { return PaletaOscura(); }, true},
    {"negro", PaletaNegra, false},
};

class EsquemaOscuro : public Ventana, public testing::WithParamInterface<Esquema> {
protected:
    void SetUp() override {
        Ventana::SetUp();
        if (GetParam().soloHoja)
            w.Picture1()->setPalette(GetParam().paleta());
        else
            QApplication::setPalette(GetParam().paleta());
        ASSERT_TRUE(Llega([&] { return w.Picture1()->palette().color(QPalette::Text) == texto; }));
    }
    void TearDown() override {
        if (GetParam().soloHoja)
            w.Picture1()->setPalette(QPalette());
        Ventana::TearDown();
    }
    const PaletaGuardada paleta_;
    const QColor texto = GetParam().paleta().color(QPalette::Text);
};

// Whether a pixel of the colour lies within a pixel of the point (sheet pixels).
bool ColorCerca(const QImage& im, QPointF p, const QColor& color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (im.rect().contains(q) && im.pixelColor(q) == color)
                return true;
        }
    return false;
}

// A symbol of the kind from its template, shown on the sheet at a place.
int16_t Mostrado(Planzor& w, TipoMueble tipo, float Left, float Top) {
    Dibujo& d = w.dibujo();
    const int16_t n = d.Num(ElementoDe(tipo))++;
    ElementoMueble& m = d.Mueble(tipo).Cargar(n);
    m.Visible = true;
    m.Left = Left;
    m.Top = Top;
    w.Elementos()->Sincronizar();
    Quieto();
    return n;
}

// How many pixels of each colour the sheet's picture holds in a box of its pixels.
std::map<QRgb, int> Colores(const QImage& im, const QRect& caja) {
    std::map<QRgb, int> cuenta;
    const qreal escala = im.devicePixelRatio();
    const QRect zona =
        QRectF(QPointF(caja.topLeft()) * escala, QSizeF(caja.size()) * escala).toRect() & im.rect();
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            ++cuenta[im.pixel(x, y)];
    return cuenta;
}

// A wall, a partition and a window in the wall, and the selection frame: every
// solid line a third of the way along, and the frame's dots, are in the
// scheme's text colour, which stands out on its ground.
TEST_P(EsquemaOscuro, LasLineasDeLaHojaTomanElColorDelTextoDelEsquema) {
    const int16_t muro = NuevaPared(1500, 1500, 0, "Muro");
    const int16_t tabique = NuevaPared(1500, 4500, 0, "Tabique");
    ElementoVentana& v = CargarVentana(d, 1, muro);
    v.Longitud = 1000;
    v.Distancia = 500;
    PintarVentana(d, 1);
    // The handles hidden, which would cover the ends and middles of lines.
    for (const int16_t n : {muro, tabique}) {
        d.ParedPick(n).Visible = false;
        d.ParedPickBIS(n).Visible = false;
        d.ParedPickCentro(n).Visible = false;
    }
    d.VentanaPick(1).Visible = false;
    d.RectSel() = Marco{6000, 6000, 900, 600, true};
    w.AplicarVista();
    Quieto();
    const QImage im = w.Picture1()->grab().toImage();
    const QPalette& p = w.Picture1()->palette();
    ASSERT_EQ(im.pixelColor(im.width() - 3, im.height() - 3), p.color(QPalette::Base));
    EXPECT_GE(ContrasteEntre(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5);
    int lineas = 0;
    const auto mirar = [&](int n, int pos, const Segmento& s) {
        if (!s.Visible || s.Estilo != EstiloLinea::Continua || (s.X1 == s.X2 && s.Y1 == s.Y2))
            return;
        ++lineas;
        const QPointF tercio = (QPointF(s.X1, s.Y1) * 2 + QPointF(s.X2, s.Y2)) / 3 / 15;
        EXPECT_TRUE(ColorCerca(im, tercio, texto)) << "element " << n << ", line " << pos;
    };
    d.LineaPared.ParaCada(mirar);
    d.LineaVentana.ParaCada(mirar);
    EXPECT_GE(lineas, 8);
    int puntos = 0;
    for (int x = 400; x < 460; ++x)
        puntos += im.pixelColor(x, 400) == texto;
    EXPECT_GT(puntos, 10) << "the selection frame's top edge";
}

// A table, a bed and a washbasin are drawn in the scheme's text colour, as the
// walls are, every pixel of them, with no dark ink left; the control lent to
// one under the pointer changes none of them.
TEST_P(EsquemaOscuro, LosSimbolosTomanElColorDeLasLineas) {
    const QColor suelo = w.Picture1()->palette().color(QPalette::Base);
    std::vector<std::pair<TipoMueble, int16_t>> simbolos;
    QRegion ocupado;
    float left = 450;
    for (const TipoMueble tipo : {TipoMueble::Mesa, TipoMueble::Cama90, TipoMueble::Lavabo}) {
        const int16_t n = Mostrado(w, tipo, left, 450);
        const QRect caja = CajaMueble(d.Mueble(tipo).Leer(n));
        ASSERT_FALSE(ocupado.intersects(caja));
        ASSERT_TRUE(w.Picture1()->rect().contains(caja));
        ocupado += caja;
        left = float((caja.right() + 20) * 15);
        simbolos.emplace_back(tipo, n);
    }
    const QImage antes = w.Picture1()->grab().toImage();
    for (const auto& [tipo, n] : simbolos) {
        SCOPED_TRACE(int(tipo));
        const QRect caja = CajaMueble(d.Mueble(tipo).Leer(n));
        std::map<QRgb, int> colores = Colores(antes, caja);
        EXPECT_GT(colores[texto.rgb()], 20);
        colores.erase(texto.rgb());
        colores.erase(suelo.rgb());
        EXPECT_TRUE(colores.empty()) << QColor(colores.begin()->first).name().toStdString();
        ASSERT_NE(SobreMueble(*w.Picture1(), d, tipo, n), nullptr);
        Quieto();
        EXPECT_EQ(w.Picture1()->grab().toImage().copy(caja), antes.copy(caja));
    }
}

// The grid stays the faint line it is on the light scheme, and the lines in the
// scheme's text colour stand out on it: a grid as bright as the walls would
// hide them.
TEST_P(EsquemaOscuro, LaCuadriculaQuedaTenueYLasParedesResaltanSobreElla) {
    d.Cuadricula = 100; // every 50 twips at zoom 0.5: the sheet's default
    w.DibujarCuadricula();
    Quieto();
    const QImage im = w.Picture1()->grab().toImage();
    const QPalette& p = w.Picture1()->palette();
    const QColor suelo = p.color(QPalette::Base);
    const QColor rejilla = im.pixelColor(im.width() - 3, 0);
    ASSERT_NE(rejilla, suelo);
    ASSERT_EQ(im.pixelColor(im.width() - 3, 1), suelo);
    const double enBlanco = ContrasteEntre(QColor(0xF0, 0xF0, 0xFF), Qt::white);
    EXPECT_LE(ContrasteEntre(rejilla, suelo), enBlanco * 1.5) << rejilla.name().toStdString();
    EXPECT_GE(ContrasteEntre(p.color(QPalette::Text), rejilla), 4.5)
        << rejilla.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Esquemas, EsquemaOscuro, testing::ValuesIn(kEsquemas),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// The scheme's light text on the buttons' light faces: every caption shown, in
// the toolbar and the palettes, stands out on its face.
TEST_F(Ventana, LasLeyendasDeLosBotonesSeLeenEnUnEsquemaOscuro) {
    const PaletaGuardada guardada;
    QApplication::setPalette(PaletaOscura());
    ASSERT_TRUE(Llega(
        [&] { return w.BttPrincipal(0)->palette().color(QPalette::ButtonText) == kTextoClaro; }));
    int botones = 0;
    for (BotonImagen* b : w.findChildren<BotonImagen*>()) {
        if (!b->isVisible())
            continue;
        ++botones;
        const QImage im = b->grab().toImage();
        EXPECT_GE(MayorContraste(im, QRect(0, b->height() - 18, b->width(), 16), b->BackColor()),
                  4.5)
            << b->objectName().toStdString() << " \"" << b->Caption().toStdString() << "\"";
    }
    EXPECT_GE(botones, 20);
}

// A symbol shown on the light scheme takes the new text colour when the scheme
// turns dark: the picture kept in the light scheme's ink is not shown again.
TEST_F(Ventana, UnSimboloCambiaDeColorConElEsquema) {
    const int16_t n = Mostrado(w, TipoMueble::Mesa, 450, 450);
    const QRect caja = CajaMueble(d.Mueble(TipoMueble::Mesa).Leer(n));
    const QColor claro = w.Picture1()->palette().color(QPalette::Text);
    EXPECT_GT(Colores(w.Picture1()->grab().toImage(), caja)[claro.rgb()], 20);
    const PaletaGuardada guardada;
    QApplication::setPalette(PaletaOscura());
    ASSERT_TRUE(
        Llega([&] { return w.Picture1()->palette().color(QPalette::Text) == kTextoClaro; }));
    Quieto();
    std::map<QRgb, int> colores = Colores(w.Picture1()->grab().toImage(), caja);
    EXPECT_GT(colores[kTextoClaro.rgb()], 20);
    EXPECT_EQ(colores.count(claro.rgb()), 0u);
}

} // namespace
