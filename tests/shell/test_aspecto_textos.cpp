// How free texts look on the sheet at each zoom: no glyph reaches the box's
// border, and dragging a text leaves none of its characters highlighted.
// PLANZOR_CAPTURAS, when set, names a folder that receives a picture of each.
#include "VentanaPrueba.h"
#include "platform/ui/BotonImagen.h"
#include "shell/ControlTextoLibre.h"
#include "shell/PanelPaletas.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QImage>

#include <cstdlib>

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

} // namespace
