// A step of a scroll bar copies what stays in view and paints only the strip
// that comes in: the window then shows what a repaint of all of it shows, at each
// zoom, for each bar, direction and kind of step, with walls at angles whose lines
// and handles the viewport's and the window's edges cut. The same cases run under
// a real X server too (tests/shell/CMakeLists.txt), where the pixels kept are the
// window's own.
#include "VentanaPrueba.h"
#include "commands/Configuracion.h"
#include "commands/ValoresOpciones.h"
#include "platform/Twips.h"

#include <QCursor>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Caso {
    double zoom;
    Qt::Orientation barra;
    bool atras;  // towards the sheet's origin: left or up
    bool pagina; // a click on the trough rather than on the arrow
};

std::string Nombre(const Caso& c) {
    return "zoom" + std::to_string(int(c.zoom * 10)) +
           (c.barra == Qt::Horizontal ? "_HScroll1" : "_VScroll1") +
           (c.atras ? "_atras" : "_adelante") + (c.pagina ? "_pagina" : "_flecha");
}
void PrintTo(const Caso& c, std::ostream* os) {
    *os << Nombre(c);
}

// Paints, update requests and queued calls: once a pass of the event loop brings
// none of them, the window shows all that was asked of it.
bool DeRepintado(const QEvent& e) {
    switch (e.type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::MetaCall:
    case QEvent::Expose:
        return true;
    default:
        return false;
    }
}

void Asentar() {
    Quieto(DeRepintado);
}

class DesplazarComoRepintar : public Ventana, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        Ventana::SetUp();
        // The pointer away from the window: under a real server, its moves over the
        // sheet would light handles up between the two pictures compared.
        const QRect marco = w.frameGeometry().adjusted(-10, -10, 10, 10);
        const QRect pantalla = w.screen()->geometry();
        for (const QPoint p : {pantalla.bottomRight(), pantalla.topRight(), pantalla.bottomLeft()})
            if (!marco.contains(p)) {
                QCursor::setPos(w.screen(), p);
                break;
            }
        Configuracion c;
        c.VerCuadricula = true;
        AplicarValores(d, c);
        while (d.FactorZoomActual < GetParam().zoom - 0.01)
            w.Planzor::EjecutarZOOM();
        ASSERT_DOUBLE_EQ(d.FactorZoomActual, GetParam().zoom);
        // Walls all over the sheet, every few degrees, so that every edge cuts
        // some line and some handle at every position.
        const Lamina& hoja = d.Picture1.Leer();
        const int16_t angulos[] = {0, 35, 90, -20, 45, 160, -75, 120, 10, -135, 60};
        int k = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j, ++k)
                Pared(hoja.Width * (i + 0.2f + 0.1f * (j % 3)) / 7,
                      hoja.Height * (j + 0.3f + 0.1f * (i % 2)) / 7, angulos[k % 11]);
        w.AplicarVista();
        Asentar();
    }

    void Pared(float x, float y, int16_t angulo) {
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        p.Tipo = n % 2 ? TipoPared::Muro : TipoPared::Tabique;
        p.InicialX = x;
        p.InicialY = y;
        p.Angulo = angulo;
        p.Estado = EstadoElemento::Edicion;
        PintarPared(d, n, false);
    }

    QScrollBar* Barra() const {
        return GetParam().barra == Qt::Horizontal ? w.HScroll1() : w.VScroll1();
    }

    // Where a click on the bar takes the step asked for.
    QPoint PuntoDelPaso() const {
        const QScrollBar* b = Barra();
        QStyleOptionSlider o;
        o.initFrom(b);
        o.orientation = b->orientation();
        if (o.orientation == Qt::Horizontal)
            o.state |= QStyle::State_Horizontal;
        o.minimum = b->minimum();
        o.maximum = b->maximum();
        o.sliderPosition = b->sliderPosition();
        o.sliderValue = b->value();
        o.singleStep = b->singleStep();
        o.pageStep = b->pageStep();
        o.upsideDown = b->invertedAppearance();
        const bool atras = GetParam().atras;
        const QStyle::SubControl parte =
            GetParam().pagina ? (atras ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage)
                              : (atras ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
        return b->style()->subControlRect(QStyle::CC_ScrollBar, &o, parte, b).center();
    }

    // The viewport as the window shows it: under a real server, its own pixels,
    // all of them at any pixel ratio.
    QImage Pantalla() {
        const QImage ventana = w.screen()->grabWindow(w.winId()).toImage();
        const qreal escala = ventana.devicePixelRatio();
        const QRectF visor(w.ContImagen()->mapTo(&w, QPoint(0, 0)), w.ContImagen()->size());
        const QRect pixeles(QRectF(visor.topLeft() * escala, visor.size() * escala).toRect());
        return ventana.copy(pixeles);
    }
    QImage TodoRepintado() {
        for (QWidget* c : w.findChildren<QWidget*>())
            c->update();
        w.update();
        Asentar();
        return Pantalla();
    }
};

TEST_P(DesplazarComoRepintar, CadaPasoSeVeComoLaVentanaRepintadaEntera) {
    QScrollBar* barra = Barra();
    ASSERT_TRUE(barra->isEnabled());
    barra->setValue(GetParam().atras ? barra->maximum() : barra->minimum());
    Asentar();
    TodoRepintado();
    const int pasos = GetParam().pagina ? 3 : 5;
    for (int paso = 0; paso < pasos; ++paso) {
        const QPoint antes = w.Picture1()->pos();
        QTest::mouseClick(barra, Qt::LeftButton, {}, PuntoDelPaso());
        Asentar();
        ASSERT_NE(w.Picture1()->pos(), antes) << "step " << paso;
        const QImage ahora = Pantalla();
        const QImage entera = TodoRepintado();
        ASSERT_EQ(ahora.size(), entera.size());
        int distintos = 0;
        QPoint primero;
        for (int y = 0; y < ahora.height(); ++y)
            for (int x = 0; x < ahora.width(); ++x)
                if (ahora.pixel(x, y) != entera.pixel(x, y) && distintos++ == 0)
                    primero = QPoint(x, y);
        EXPECT_EQ(distintos, 0) << "step " << paso << ", sheet at (" << w.Picture1()->x() << ", "
                                << w.Picture1()->y() << "): first at viewport pixel ("
                                << primero.x() << ", " << primero.y() << ")";
    }
}

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (const double zoom : {0.5, 1.0, 1.5})
        for (const Qt::Orientation barra : {Qt::Horizontal, Qt::Vertical})
            for (const bool atras : {true, false})
                for (const bool pagina : {false, true})
                    casos.push_back({zoom, barra, atras, pagina});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Barras, DesplazarComoRepintar, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return Nombre(i.param); });

// What the sheet paints, step by step.
class Pintado : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// A dotted line only stops the copy where the window's edge cuts it: one far away
// from the window, before and after the step, lets the step copy what stays in
// view; one that the edge cuts has the window painted whole. Either way the
// window shows what a repaint of all of it shows.
TEST_F(Ventana, UnaPunteadaLejosDeLaVentanaNoImpideCopiarElPaso) {
    while (d.FactorZoomActual < 1.5 - 0.01)
        w.Planzor::EjecutarZOOM();
    NuevaPared(1500, 1500);
    const Lamina& hoja = d.Picture1.Leer();
    struct Linea {
        const char* nombre;
        float x1, y1, x2, y2;
        bool copia;
    };
    const float ancho = hoja.Width, alto = hoja.Height;
    w.HScroll1()->setValue(0);
    Asentar();
    // Across the middle of the viewport and on past its right edge.
    const QPoint medio = w.Picture1()->mapFrom(w.ContImagen(), w.ContImagen()->rect().center());
    const float x = Twips(medio.x()), y = Twips(medio.y());
    for (const Linea& l : {Linea{"lejos", ancho - 900, alto - 900, ancho - 300, alto - 300, true},
                           Linea{"cortada", x, y, ancho - 300, y, false}}) {
        SCOPED_TRACE(l.nombre);
        w.HScroll1()->setValue(0);
        d.LineaPuerta.Cargar(1, 1) =
            Segmento{l.x1, l.y1, l.x2, l.y2, true, EstiloLinea::Punteada, kNegro};
        w.AplicarVista();
        Asentar();
        Pintado pintado;
        w.Picture1()->installEventFilter(&pintado);
        QScrollBar* barra = w.HScroll1();
        ASSERT_TRUE(barra->isEnabled());
        barra->setValue(barra->value() + barra->singleStep());
        Asentar();
        w.Picture1()->removeEventFilter(&pintado);
        const QRect visto =
            w.Picture1()->rect() & QRect(-w.Picture1()->pos(), w.ContImagen()->size());
        EXPECT_EQ(!(QRegion(visto) - pintado.region).isEmpty(), l.copia)
            << "painted " << pintado.region.boundingRect().width() << " of " << visto.width();
        const QImage ahora = w.screen()->grabWindow(w.winId()).toImage();
        for (QWidget* c : w.findChildren<QWidget*>())
            c->update();
        w.update();
        Asentar();
        EXPECT_EQ(ahora, w.screen()->grabWindow(w.winId()).toImage());
        d.LineaPuerta.Descargar(1);
    }
}

} // namespace
