// The symbols, texts and palettes inside the main window: the palette panel in
// SSPanel2, symbols on the sheet, the drop of a platform drag, and a sheet with
// one symbol of every kind and a few texts (saved as a picture when the variable
// PLANZOR_CAPTURA names a file).
#include "VentanaPrueba.h"
#include "commands/Paletas.h"
#include "furniture/EventosMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ui/BotonImagen.h"
#include "platform/ui/SSPanel.h"
#include "shell/ControlTextoLibre.h"
#include "shell/PanelPaletas.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

class VentanaElementos : public Ventana {
protected:
    std::vector<QWidget*> arrastres;

    void SetUp() override {
        Ventana::SetUp();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(VentanaActiva(&w));
        w.Elementos()->IniciarArrastre = [this](QWidget& c) { arrastres.push_back(&c); };
    }
    void Pulsar(BotonImagen* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // One symbol of every kind in rows of six, each in a cell of 1500 × 1900 twips,
    // and three texts below them, in a window of 1000 × 760: each moved there by
    // its control, which has the focus as the palette leaves it.
    void PonerCadaSimboloYTextos() {
        w.resize(1000, 760);
        Quieto();
        PanelPaletas* p = w.Paletas();
        const std::array<TipoMueble, 6>* paletas[] = {&kPaletaMuebles, &kPaletaBano,
                                                      &kPaletaCocina};
        BotonImagen* (PanelPaletas::*botones[])(int)
            const = {&PanelPaletas::BttMueble, &PanelPaletas::BttBano, &PanelPaletas::BttCocina};
        for (int fila = 0; fila < 3; ++fila) {
            Pulsar(p->BttTipo(fila));
            for (int i = 0; i < 6; ++i) {
                Pulsar((p->*botones[fila])(i));
                ControlMueble* c = Prestado(*w.Picture1(), (*paletas[fila])[i], 1);
                ASSERT_NE(c, nullptr);
                c->Move(float(150 + 1500 * i), float(150 + 1900 * fila));
                EXPECT_TRUE(c->isVisible());
            }
        }
        Pulsar(p->BttTipo(3));
        const char* const textos[] = {"Salón comedor", "Dormitorio 1", "Cocina"};
        for (int i = 0; i < 3; ++i) {
            Pulsar(p->BttUsuario(3));
            ControlTextoLibre* t = PrestadoTexto(*w.Picture1(), int16_t(i + 1));
            ASSERT_NE(t, nullptr);
            t->setText(QString::fromUtf8(textos[i]));
            t->Move(float(150 + 3600 * i), 5900);
        }
    }
};

TEST_F(VentanaElementos, LasPaletasEstanEnSuPanelYCreanEnLaHoja) {
    PanelPaletas* p = w.Paletas();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parentWidget(), static_cast<QWidget*>(w.SSPanel2()));
    EXPECT_TRUE(p->BttUsuario(0)->isVisible());

    Pulsar(p->BttTipo(1));
    Pulsar(p->BttBano(4));
    ControlMueble* ducha = Prestado(*w.Picture1(), TipoMueble::Ducha, 1);
    ASSERT_NE(ducha, nullptr);
    EXPECT_EQ(ducha->parentWidget(), w.Picture1());
    EXPECT_TRUE(ducha->hasFocus());
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblDucha);
    EXPECT_TRUE(d.RectSel.Leer().Visible);

    // Pressing the bare sheet takes the focus: the frame goes, the selection moves on.
    QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.ElementoActivo, Activo::Hoja());

    // The pointer over a tab clears the main toolbar's raised border.
    w.BttPrincipal(2)->setBordeElevado(true);
    Apuntar(p->BttTipo(0), QPoint(5, 5));
    EXPECT_FALSE(w.BttPrincipal(2)->BordeElevado());
}

TEST_F(VentanaElementos, ElDibujoDeLaHojaSigueAlSimboloArrastrado) {
    Pulsar(w.Paletas()->BttTipo(2));
    Pulsar(w.Paletas()->BttCocina(1));
    ControlMueble* c = Prestado(*w.Picture1(), TipoMueble::Cocina, 1);
    ASSERT_NE(c, nullptr);
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Palma);
    QTest::mouseMove(c, QPoint(24, 14));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(24, 14));
    EXPECT_EQ(c->Left(), 300);
    EXPECT_EQ(c->Top(), 150);
    EXPECT_EQ(d.RectSel.Leer().Left, 285);
}

TEST_F(VentanaElementos, LaSueltaEnLaHojaDejaElPuntoDeAgarreEnElPuntoDeSuelta) {
    d.NoDrag = false;
    Pulsar(w.Paletas()->BttTipo(0));
    Pulsar(w.Paletas()->BttMueble(4));
    ControlMueble* armario = Prestado(*w.Picture1(), TipoMueble::Armario, 1);
    ASSERT_NE(armario, nullptr);
    QTest::mousePress(armario, Qt::LeftButton, {}, QPoint(10, 6));
    QTest::mouseRelease(armario, Qt::LeftButton, {}, QPoint(10, 6));
    ASSERT_EQ(arrastres.size(), 1u);
    EXPECT_EQ(armario->Left(), 0);
    w.Picture1_DragDrop(arrastres[0], 3000, 2000);
    EXPECT_EQ(armario->Left(), 2850);
    EXPECT_EQ(armario->Top(), 1910);
    // A text too.
    Pulsar(w.Paletas()->BttTipo(3));
    Pulsar(w.Paletas()->BttUsuario(3));
    ControlTextoLibre* t = PrestadoTexto(*w.Picture1(), 1);
    ASSERT_NE(t, nullptr);
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(arrastres.size(), 2u);
    w.Picture1_DragDrop(arrastres[1], 1000, 1000);
    EXPECT_EQ(d.TextoLibre.Leer(1).Left, 970);
    EXPECT_EQ(d.TextoLibre.Leer(1).Top, 970);
}

// Only a release after a press on the bare sheet pans it: a click, double-click or
// drag on a symbol or a text after a pan leaves the view where it is.
TEST_F(VentanaElementos, TrasUnaPanoramicaLosSimbolosNoMuevenLaHoja) {
    Pulsar(w.Paletas()->BttTipo(0));
    Pulsar(w.Paletas()->BttMueble(0));
    ControlMueble* mesa = Prestado(*w.Picture1(), TipoMueble::Mesa, 1);
    ASSERT_NE(mesa, nullptr);
    mesa->Move(3000, 3000);
    Pulsar(w.Paletas()->BttTipo(3));
    Pulsar(w.Paletas()->BttUsuario(3));
    ControlTextoLibre* texto = PrestadoTexto(*w.Picture1(), 1);
    ASSERT_NE(texto, nullptr);
    texto->Move(3000, 1500);
    Hoja* hoja = w.Picture1();
    QTest::mousePress(hoja, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(hoja, QPoint(200, 260));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, QPoint(200, 260));
    const float left = d.Picture1.Leer().Left;
    const float top = d.Picture1.Leer().Top;
    ASSERT_LT(left, 0);
    ASSERT_LT(top, 0);

    const auto acciones = {
        std::function<void(QWidget*)>(
            [](QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5)); }),
        std::function<void(QWidget*)>([](QWidget* c) {
            QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(5, 5));
        }),
        std::function<void(QWidget*)>([](QWidget* c) {
            QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseMove(c, QPoint(10, 8));
            QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(10, 8));
        }),
        std::function<void(QWidget*)>(
            [](QWidget* c) { QTest::mouseClick(c, Qt::RightButton, {}, QPoint(5, 5)); }),
    };
    // The pointer comes over the table, or the text, first.
    const std::function<QWidget*()> elementos[] = {
        [&]() -> QWidget* { return SobreMueble(*hoja, d, TipoMueble::Mesa, 1); },
        [&]() -> QWidget* { return SobreTexto(*hoja, d, 1); },
    };
    int i = 0;
    for (const auto& accion : acciones) {
        for (const auto& elemento : elementos) {
            QWidget* c = elemento();
            ASSERT_NE(c, nullptr) << i;
            const std::string nombre = c->objectName().toStdString();
            accion(c);
            w.Timer2().stop(); // the table's dialog is not what is tried here
            Quieto();
            EXPECT_EQ(d.Picture1.Leer().Left, left) << i << nombre;
            EXPECT_EQ(d.Picture1.Leer().Top, top) << i << nombre;
        }
        ++i;
    }
    // The symbol dragged by 5 × 3 pixels moved by 75 × 45 twips, the sheet not at all.
    EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(1).Left, 3075);
    EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(1).Top, 3045);
}

TEST_F(VentanaElementos, UnaHojaConCadaSimboloYAlgunosTextos) {
    PonerCadaSimboloYTextos();
    ControlMueble* mesa = SobreMueble(*w.Picture1(), d, TipoMueble::Mesa, 1);
    ASSERT_NE(mesa, nullptr);
    QTest::mouseClick(mesa, Qt::LeftButton, {}, QPoint(3, 3));
    Quieto();
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);
    const Marco& r = d.RectSel.Leer();
    EXPECT_EQ(r.Left, 135);
    EXPECT_EQ(r.Width, mesa->Width() + 30);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Salón comedor"));
    if (const char* ruta = std::getenv("PLANZOR_CAPTURA"))
        w.grab().save(QString::fromLocal8Bit(ruta));
}

TEST_F(VentanaElementos, TrasUnPasoDeZoomCadaSimboloYTextoSeVeEnSuSitioYTamanoNuevos) {
    PonerCadaSimboloYTextos();
    // Put one over another, so that the order of painting shows.
    ControlMueble* mesa = SobreMueble(*w.Picture1(), d, TipoMueble::Mesa, 1);
    ASSERT_NE(mesa, nullptr);
    mesa->Move(1000, 1000);
    // What the window shows once the work the last change queued is done.
    const auto pantalla = [this] {
        Quieto();
        return w.screen()->grabWindow(w.winId()).toImage();
    };
    const QImage antes = pantalla();
    for (int paso = 0; paso < 3; ++paso) {
        w.Planzor::EjecutarZOOM(); // the real command, not the recording stand-in
        const QImage tras = pantalla();
        EXPECT_NE(tras, antes) << paso;
        for (QObject* o : w.Picture1()->children()) {
            if (auto* c = qobject_cast<ControlMueble*>(o)) {
                const ElementoMueble& m = d.Mueble(c->Tipo()).Leer(c->Index());
                const TamanoMueble t = TamanoControlMueble(m);
                EXPECT_EQ(c->geometry(),
                          QRect(int(std::lround(m.Left / 15)), int(std::lround(m.Top / 15)),
                                int(std::lround(t.Width / 15)), int(std::lround(t.Height / 15))))
                    << paso << c->objectName().toStdString();
                EXPECT_EQ(m.FactorZOOM, d.FactorZoomActual);
            } else if (auto* t = qobject_cast<ControlTextoLibre*>(o)) {
                const ElementoTextoLibre& e = d.TextoLibre.Leer(t->Index());
                EXPECT_EQ(t->geometry(),
                          QRect(int(std::lround(e.Left / 15)), int(std::lround(e.Top / 15)),
                                int(std::lround(e.Width / 15)), int(std::lround(e.Height / 15))))
                    << paso << t->objectName().toStdString();
                EXPECT_EQ(t->font().pointSizeF(), e.FontSize);
            }
        }
        // What the window shows is what a whole repaint of it shows.
        w.update();
        EXPECT_EQ(tras, pantalla()) << paso;
    }
}

} // namespace
