// How free texts look on the sheet at each zoom: no glyph reaches the box's
// border, dragging a text leaves none of its characters highlighted, and a
// change of colours or style reaches the texts the sheet paints.
// PLANZOR_CAPTURAS, when set, names a folder that receives a picture of each.
#include "ElementosMostrados.h"
#include "Esperas.h"
#include "VentanaPrueba.h"
#include "platform/ui/BotonImagen.h"
#include "shell/ControlTextoLibre.h"
#include "shell/PanelPaletas.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstdlib>
#include <functional>

namespace {

class AspectoTextos : public Ventana {
protected:
    void SetUp() override {
        Ventana::SetUp();
        w.Elementos()->IniciarArrastre = [](QWidget&) {};
    }
    // A new free text from the palette, at the zoom's font size, holding texto.
    ControlTextoLibre* NuevoTexto(double zoom, const QString& texto) {
        d.FactorZoomActual = zoom;
        QTest::mouseClick(w.Paletas()->BttTipo(3), Qt::LeftButton);
        QTest::mouseClick(w.Paletas()->BttUsuario(3), Qt::LeftButton);
        // Once it had the focus, the text keeps its control.
        ControlTextoLibre* t = PrestadoTexto(*w.Picture1(), int16_t(d.NumTexto - 1));
        if (!t) {
            ADD_FAILURE() << "the new text has no control";
            return nullptr;
        }
        t->setText(texto);
        w.Picture1()->setFocus(); // no caret, no frame
        Quieto();
        return t;
    }
};

// The platform's style with the line edits on a tinted ground.
class EstiloTenido : public QProxyStyle {
public:
    EstiloTenido() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* g,
                       const QWidget* w) const override {
        if (e == PE_PanelLineEdit)
            g->fillRect(o->rect, QColor(226, 238, 255));
        else
            QProxyStyle::drawPrimitive(e, o, g, w);
    }
};

// The pixels that differ between two pictures of the same box.
std::vector<QPoint> Diferencias(const QImage& a, const QImage& b) {
    std::vector<QPoint> d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                d.push_back({x, y});
    return d;
}

TEST_F(AspectoTextos, NingunaLetraLlegaAlBordeDeLaCaja) {
    const char* const textos[] = {"Texto Libre(2)", "Salón comedor", "ÁÉÍÓÚ Ñ gjpq()"};
    for (double zoom : {0.5, 1.0, 1.5}) {
        for (const char* texto : textos) {
            SCOPED_TRACE(std::to_string(zoom) + " " + texto);
            ControlTextoLibre* t = NuevoTexto(zoom, QString::fromUtf8(texto));
            ASSERT_NE(t, nullptr);
            if (const char* carpeta = std::getenv("PLANZOR_CAPTURAS"))
                w.Picture1()
                    ->grab(t->geometry().adjusted(-6, -6, 6, 6))
                    .save(QStringLiteral("%1/texto-%2-%3.png")
                              .arg(QString::fromLocal8Bit(carpeta))
                              .arg(zoom)
                              .arg(t->Index()));
            const QImage conTexto = t->grab().toImage();
            // The same box with no text: what differs is the glyphs.
            const QString guardado = t->text();
            t->blockSignals(true);
            t->setText(QString());
            const QImage vacia = t->grab().toImage();
            t->setText(guardado);
            t->blockSignals(false);
            ASSERT_EQ(conTexto.size(), vacia.size());
            const std::vector<QPoint> letras = Diferencias(conTexto, vacia);
            ASSERT_FALSE(letras.empty());
            // Row and column 0 are the border, 1 a pixel of air; none holds a glyph,
            // so no glyph pixel can lie under the border either.
            const int ancho = conTexto.width(), alto = conTexto.height();
            for (const QPoint& p : letras) {
                EXPECT_TRUE(p.y() >= 2 && p.y() < alto - 2 && p.x() >= 2 && p.x() < ancho - 2)
                    << "pixel " << p.x() << "," << p.y() << " of " << ancho << "x" << alto;
                if (HasFailure())
                    break;
            }
        }
    }
}

TEST_F(AspectoTextos, ArrastrarUnTextoNoLoDejaResaltado) {
    d.NoDrag = true;
    ControlTextoLibre* t = NuevoTexto(0.5, QStringLiteral("Cocina"));
    ASSERT_NE(t, nullptr);
    const float antes = t->Left();
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(t, QPoint(30, 6));
    QTest::mouseMove(t, QPoint(40, 8));
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_GT(t->Left(), antes); // it followed the pointer
    EXPECT_FALSE(t->hasSelectedText()) << t->selectedText().toStdString();
}

// The colours and the style changed while a drawing is open, and changed back:
// each text the sheet paints looks as its control does, and the pointer passing
// over it changes no pixel.
TEST_F(AspectoTextos, UnCambioDeColoresOEstiloLlegaALosTextosPintados) {
    QPalette colores = QApplication::palette();
    colores.setColor(QPalette::Base, QColor(255, 246, 220));
    colores.setColor(QPalette::Text, QColor(29, 59, 143));
    colores.setColor(QPalette::Mid, QColor(170, 60, 40));
    const QPalette paletaAntes = QApplication::palette();
    const QString estiloAntes = QApplication::style()->name();
    struct Cambio {
        const char* nombre;
        std::function<void()> hacer, deshacer;
    };
    QWidget* hoja = w.Picture1();
    const std::vector<Cambio> cambios = {
        {"paleta de la hoja", [&] { hoja->setPalette(colores); },
         [&] { hoja->setPalette(QPalette()); }},
        {"paleta de la aplicación", [&] { QApplication::setPalette(colores); },
         [&] { QApplication::setPalette(paletaAntes); }},
        {"estilo de la aplicación", [&] { QApplication::setStyle(new EstiloTenido); },
         [&] { QApplication::setStyle(estiloAntes); }},
        {"hoja de estilo",
         [&] { hoja->setStyleSheet(QStringLiteral("QLineEdit { color: #1d3b8f; }")); },
         [&] { hoja->setStyleSheet(QString()); }},
        // More colours than a table of 256 holds.
        {"fondo degradado",
         [&] {
             hoja->setStyleSheet(QStringLiteral(
                 "QLineEdit { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                 "stop: 0 #ff0000, stop: 0.5 #00ff80, stop: 1 #2040ff); }"));
         },
         [&] { hoja->setStyleSheet(QString()); }},
    };
    const std::vector<int16_t> textos = {
        MostrarTexto(d, w.Elementos()->Entorno(), QStringLiteral("Salón comedor"), 1500, 1500),
        MostrarTexto(d, w.Elementos()->Entorno(), QStringLiteral("Baño"), 1500, 3000)};
    w.Elementos()->Sincronizar();
    const auto pintada = [&] {
        Quieto();
        return hoja->grab().toImage();
    };
    // The sheet's picture, and the same with the pointer over each text and away.
    const auto sinParpadeo = [&](const char* momento) {
        SCOPED_TRACE(momento);
        const QImage antes = pintada();
        for (const int16_t n : textos) {
            Apuntar(hoja, CajaTexto::CajaDe(d.TextoLibre.Leer(n)).center());
            EXPECT_TRUE(Llega([&] { return w.Elementos()->Controles() == 1; }));
            EXPECT_EQ(pintada(), antes) << "with its control, text " << n;
            QTest::mouseMove(hoja, QPoint(5, 5));
            EXPECT_TRUE(Llega([&] { return w.Elementos()->Controles() == 0; }));
            EXPECT_EQ(pintada(), antes) << "painted again, text " << n;
        }
        return antes;
    };
    const QImage original = sinParpadeo("before");
    for (const Cambio& cambio : cambios) {
        SCOPED_TRACE(cambio.nombre);
        cambio.hacer();
        EXPECT_NE(sinParpadeo("changed"), original);
        cambio.deshacer();
        EXPECT_EQ(sinParpadeo("changed back"), original);
    }
}

} // namespace
