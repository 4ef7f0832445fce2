// A scroll bar painted from the pictures of its last looks shows, in every
// state, the pixels a plain scroll bar shows, and never an earlier look.
#include "platform/ui/BarraConVistas.h"

#include "Esperas.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A plain bar and one with kept looks, side by side in one window, given the
// same changes.
struct Pareja {
    QWidget ventana;
    QScrollBar* plana;
    BarraConVistas* guardada;

    explicit Pareja(Qt::Orientation o) {
        plana = new QScrollBar(o, &ventana);
        guardada = new BarraConVistas(o, &ventana);
        // Small enough for the screen at any scale the tests run at.
        const QSize tamano = o == Qt::Horizontal ? QSize(300, 16) : QSize(16, 300);
        const QPoint aparte = o == Qt::Horizontal ? QPoint(0, 40) : QPoint(40, 0);
        plana->setGeometry(QRect(QPoint(0, 0), tamano));
        guardada->setGeometry(QRect(aparte, tamano));
        ventana.resize(320, 320);
        ventana.show();
        Ambas([](QScrollBar& b) {
            b.setRange(0, 1000);
            b.setPageStep(100);
        });
    }
    void Ambas(const std::function<void(QScrollBar&)>& cambio) {
        cambio(*plana);
        cambio(*guardada);
    }
    bool Iguales() { return plana->grab().toImage() == guardada->grab().toImage(); }
};

struct Cambio {
    const char* que;
    std::function<void(QScrollBar&)> hacer;
};

TEST(BarraConVistas, CadaAspectoSeVeComoEnUnaBarraCorriente) {
    const std::vector<Cambio> cambios{
        {"valor", [](QScrollBar& b) { b.setValue(400); }},
        {"al final", [](QScrollBar& b) { b.setValue(b.maximum()); }},
        {"pagina", [](QScrollBar& b) { b.setPageStep(500); }},
        {"rango", [](QScrollBar& b) { b.setRange(-200, 5000); }},
        {"vacio", [](QScrollBar& b) { b.setRange(0, 0); }},
        {"vuelta al rango", [](QScrollBar& b) { b.setRange(0, 1000); }},
        {"invertida", [](QScrollBar& b) { b.setInvertedAppearance(true); }},
        {"derecha a izquierda", [](QScrollBar& b) { b.setLayoutDirection(Qt::RightToLeft); }},
        {"inactiva", [](QScrollBar& b) { b.setEnabled(false); }},
        {"activa", [](QScrollBar& b) { b.setEnabled(true); }},
        {"tamano", [](QScrollBar& b) { b.resize(b.size() + QSize(7, 7)); }},
        {"paleta",
         [](QScrollBar& b) {
             QPalette p = b.palette();
             p.setColor(QPalette::Button, Qt::darkCyan);
             b.setPalette(p);
         }},
    };
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        Pareja par(o);
        ASSERT_TRUE(par.Iguales());
        for (const Cambio& c : cambios) {
            SCOPED_TRACE(c.que);
            par.Ambas(c.hacer);
            EXPECT_TRUE(par.Iguales());
            // Painted again, from its kept picture.
            EXPECT_TRUE(par.Iguales());
        }
    }
}

// A page step to and fro, or a zoom cycle, returns to a kept look.
TEST(BarraConVistas, UnAspectoAnteriorVuelveConSusPixeles) {
    Pareja par(Qt::Vertical);
    std::vector<QImage> vistas;
    for (int v : {0, 300, 600, 900})
        par.Ambas([&](QScrollBar& b) { b.setValue(v); }),
            vistas.push_back(par.guardada->grab().toImage());
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int i = 0; i < 4; ++i) {
            par.Ambas([&](QScrollBar& b) { b.setValue(300 * i); });
            EXPECT_EQ(par.guardada->grab().toImage(), vistas[size_t(i)]) << i;
            EXPECT_TRUE(par.Iguales()) << i;
        }
}

// Pressed, and then under the pointer, the bar lights the part concerned, as a
// plain bar does.
TEST(BarraConVistas, PulsadaSeIluminaComoUnaBarraCorriente) {
    Pareja par(Qt::Horizontal);
    ASSERT_TRUE(VentanaExpuesta(&par.ventana));
    const QPoint flecha(par.plana->width() - 4, par.plana->height() / 2);
    const auto pulsar = [&](QScrollBar& b) {
        QTest::mouseMove(&b, flecha);
        QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, flecha);
        const QImage pulsada = b.grab().toImage();
        QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, flecha);
        const QImage encima = b.grab().toImage();
        QTest::mouseMove(&par.ventana, QPoint(310, 310));
        return std::pair{pulsada, encima};
    };
    const auto plana = pulsar(*par.plana);
    const auto guardada = pulsar(*par.guardada);
    EXPECT_EQ(par.plana->value(), par.guardada->value());
    EXPECT_EQ(guardada.first, plana.first);
    EXPECT_EQ(guardada.second, plana.second);
    EXPECT_TRUE(par.Iguales());
}

} // namespace
