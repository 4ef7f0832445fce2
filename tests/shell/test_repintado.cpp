// The sheet repaints only where its items changed, and what it shows then is
// what a whole repaint shows: nothing left behind where a handle or a wall was.
#include "VentanaPrueba.h"
#include "commands/Configuracion.h"
#include "commands/ValoresOpciones.h"
#include "sheet/Cuadricula.h"
#include "sheet/Disposicion.h"
#include "sheet/TextoLibre.h"
#include "shell/Regla.h"
#include "shell/VistaElementos.h"

#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

// Records the parts of the sheet that its paint events asked for.
class Pintadas : public QObject {
public:
    QRegion region;
    int veces = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(e)->region();
            ++veces;
        }
        return false;
    }
};

class Repintado : public Ventana {
protected:
    Pintadas pintadas;
    int16_t a = 0, b = 0;

    void SetUp() override {
        Ventana::SetUp();
        Configuracion c;
        c.VerCuadricula = true;
        AplicarValores(d, c);
        a = NuevaPared(1500, 1500, 0, "Muro");
        b = NuevaPared(1500, 4500, 0, "Tabique");
        w.Picture1()->update();
        Asentar();
        w.Picture1()->installEventFilter(&pintadas);
    }
    void TearDown() override { w.Picture1()->removeEventFilter(&pintadas); }

    // The work the last change queued done: the window shows what it will show.
    static void Asentar() { Quieto(); }
    // The viewport as the window shows it: what the backing store holds.
    QImage Pantalla() {
        const QRect visor(w.ContImagen()->mapTo(&w, QPoint(0, 0)), w.ContImagen()->size());
        return w.screen()->grabWindow(w.winId()).toImage().copy(visor);
    }
    // What the window shows now, then after the whole sheet was repainted.
    std::pair<QImage, QImage> AhoraYRepintada() {
        Asentar();
        const QImage ahora = Pantalla();
        w.Picture1()->update();
        Asentar();
        return {ahora, Pantalla()};
    }
    void Apuntar(QPoint p) {
        QTest::mouseMove(w.Picture1(), QPoint(1, 1));
        QTest::mouseMove(w.Picture1(), p);
    }
};

TEST_F(Repintado, PasarSobreUnAsaRepintaSoloAlrededorDeLasAsas) {
    Apuntar(Centro(d.ParedPick(a)));
    Asentar();
    ASSERT_EQ(d.ParedPick.Leer(a).BackColor, kResaltado);
    ASSERT_GT(pintadas.veces, 0);
    // The wall's three handles and their margins: far less than the sheet shown.
    const QRect visible = w.Picture1()->visibleRegion().boundingRect();
    const QRect pintada = pintadas.region.boundingRect();
    EXPECT_LT(pintada.width() * pintada.height(), visible.width() * visible.height() / 20)
        << "pintado " << pintada.width() << "x" << pintada.height();
}

TEST_F(Repintado, TrasPasarDeUnaParedAOtraSeVeComoRepintadaEntera) {
    const QImage antes = Pantalla();
    Apuntar(Centro(d.ParedPick(a)));
    Asentar();
    QTest::mouseMove(w.Picture1(), Centro(d.ParedPickBIS(b)));
    const auto [ahora, entera] = AhoraYRepintada();
    EXPECT_NE(ahora, antes);
    EXPECT_EQ(ahora, entera);
}

TEST_F(Repintado, ArrastrarUnaParedNoDejaRastro) {
    const QPoint p = Centro(d.ParedPickCentro(a));
    Apuntar(p);
    QTest::mousePress(w.Picture1(), Qt::LeftButton, {}, p);
    for (const QPoint paso : {QPoint(9, 4), QPoint(23, 17), QPoint(41, 60), QPoint(40, 61)}) {
        QTest::mouseMove(w.Picture1(), p + paso);
        Asentar();
    }
    const auto [arrastrada, entera] = AhoraYRepintada();
    EXPECT_EQ(arrastrada, entera);
    QTest::mouseRelease(w.Picture1(), Qt::LeftButton, {}, p + QPoint(40, 61));
    const auto [soltada, enteraTrasSoltar] = AhoraYRepintada();
    EXPECT_EQ(soltada, enteraTrasSoltar);
}

TEST_F(Repintado, SeleccionarUnaParedSeVeComoRepintadaEntera) {
    const QPoint p = Centro(d.ParedPick(b));
    Apuntar(p);
    QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, p);
    Asentar();
    ASSERT_EQ(d.ParedPick.Leer(b).BackColor, kRojo);
    const auto [seleccionada, entera] = AhoraYRepintada();
    EXPECT_EQ(seleccionada, entera);
}

// One write moves a handle: the sheet learns where it is now when it repaints.
TEST_F(Repintado, UnAsaMovidaSeVeDondeEstaYNoDondeEstaba) {
    Asa& asa = d.ParedPickCentro(a);
    asa.Left += 900;
    asa.Top += 700;
    const auto [movida, entera] = AhoraYRepintada();
    EXPECT_EQ(movida, entera);
}

// A handle hidden and its wall's outline gone leave the grid as it was.
TEST_F(Repintado, UnaParedQueSeOcultaNoDejaRastro) {
    d.ParedPick(a).Visible = false;
    d.ParedPickBIS(a).Visible = false;
    d.ParedPickCentro(a).Visible = false;
    for (int k = 1; k <= 4; ++k)
        if (d.LineaPared.Existe(a, k))
            d.LineaPared(a, k).Visible = false;
    const auto [oculta, entera] = AhoraYRepintada();
    EXPECT_EQ(oculta, entera);
}

} // namespace

namespace {

// Dotted lines keep their dots where a repaint of part of the sheet meets them:
// the selection frame and the pan band, each shown, then grown past where it was.
TEST_F(Repintado, LasLineasPunteadasSeVenComoRepintadasEnteras) {
    Marco& sel = d.RectSel();
    sel = Marco{607, 413, 3001, 2213, true};
    Asentar();
    d.RectSel().Width += 1517;
    d.RectSel().Height += 931;
    const auto [marco, enteraConMarco] = AhoraYRepintada();
    EXPECT_EQ(marco, enteraConMarco);

    d.RectSel().Visible = false;
    d.Vector() = Banda{911, 733, 4111, 2917, true};
    Asentar();
    d.Vector().X2 += 1483;
    d.Vector().Y2 += 377;
    const auto [banda, enteraConBanda] = AhoraYRepintada();
    EXPECT_EQ(banda, enteraConBanda);
}

} // namespace

namespace {

// Symbols and texts spread over the sheet, a selection frame on it, and a way to
// repaint every control of the window for the picture to compare with.
class RepintadoAlDesplazar : public Repintado {
protected:
    void SetUp() override {
        Repintado::SetUp();
        VistaElementos& vista = *w.Elementos();
        const TipoMueble tipos[] = {TipoMueble::Mesa, TipoMueble::Cama90, TipoMueble::Armario,
                                    TipoMueble::Lavabo};
        int k = 0;
        for (float y = 400; y < 9600; y += 1900)
            for (float x = 300; x < 9600; x += 2300, ++k) {
                const TipoMueble tipo = tipos[k % 4];
                const int16_t n = d.Num(TipoElemento(int(tipo)))++;
                ElementoMueble& m = d.Mueble(tipo).Cargar(n);
                m.Left = x;
                m.Top = y;
                m.FactorZOOM = d.FactorZoomActual;
                m.Visible = true;
                const int16_t t = d.NumTexto++;
                ElementoTextoLibre& texto = d.TextoLibre.Cargar(t);
                texto.Text = QStringLiteral("Salón %1").arg(k);
                texto.Left = x + 700;
                texto.Top = y + 1100;
                texto.FontSize = 12 * d.FactorZoomActual;
                texto.Visible = true;
                TextoLibre_Change(d, vista.Entorno(), t);
            }
        vista.Sincronizar();
        d.RectSel() = Marco{2207, 1813, 4001, 3213, true};
        w.AplicarVista();
        Asentar();
    }
    // What the window shows now, then after every control in it was repainted.
    std::pair<QImage, QImage> AhoraYTodoRepintado() {
        Asentar();
        const QImage ahora = Pantalla();
        for (QWidget* c : w.findChildren<QWidget*>())
            c->update();
        w.update();
        Asentar();
        return {ahora, Pantalla()};
    }
    // Every kind of step of both bars, each compared with the whole window repainted.
    void RecorrerConLasBarras() {
        using A = QAbstractSlider;
        const std::pair<QScrollBar*, A::SliderAction> pasos[] = {
            {w.HScroll1(), A::SliderSingleStepAdd}, {w.HScroll1(), A::SliderSingleStepAdd},
            {w.VScroll1(), A::SliderSingleStepAdd}, {w.HScroll1(), A::SliderPageStepAdd},
            {w.VScroll1(), A::SliderPageStepAdd},   {w.HScroll1(), A::SliderSingleStepSub},
            {w.VScroll1(), A::SliderSingleStepSub}, {w.HScroll1(), A::SliderToMaximum},
            {w.VScroll1(), A::SliderToMaximum},     {w.HScroll1(), A::SliderPageStepSub},
            {w.VScroll1(), A::SliderToMinimum},     {w.HScroll1(), A::SliderToMinimum},
        };
        ASSERT_TRUE(w.HScroll1()->isEnabled() && w.VScroll1()->isEnabled());
        int paso = 0;
        for (const auto& [barra, accion] : pasos) {
            const QPoint antes = w.Picture1()->pos();
            barra->triggerAction(accion);
            const auto [ahora, entera] = AhoraYTodoRepintado();
            EXPECT_NE(w.Picture1()->pos(), antes) << "paso " << paso;
            EXPECT_EQ(ahora, entera) << "paso " << paso;
            ++paso;
        }
    }
};

TEST_F(RepintadoAlDesplazar, ConLaReglaAcopladaSeVeComoRepintadoEntero) {
    ASSERT_TRUE(w.ReglaControl()->isVisible());
    RecorrerConLasBarras();
}

TEST_F(RepintadoAlDesplazar, ConLaReglaEnMedioSeVeComoRepintadoEntero) {
    AlternarRegla(d);
    w.AplicarVista();
    ASSERT_EQ(d.Regla.Leer().Orientacion, OrientacionRegla::HID);
    RecorrerConLasBarras();
}

TEST_F(RepintadoAlDesplazar, SinReglaSeVeComoRepintadoEntero) {
    d.Regla().Visible = false;
    w.AplicarVista();
    ASSERT_FALSE(w.ReglaControl()->isVisible());
    RecorrerConLasBarras();
}

// A step of the bar copies what stays in view: the symbols and texts it shows
// away from the edge that comes in and from the ruler are not painted again,
// whether the sheet paints them or their own controls do.
TEST_F(RepintadoAlDesplazar, UnPasoNoRepintaLoQueSigueALaVista) {
    Hoja& hoja = *w.Picture1();
    const QRect regla = w.ReglaControl()->geometry().adjusted(-20, -20, 20, 20);
    const QRect centro = QRect(QPoint(0, 0), w.ContImagen()->size()).adjusted(20, 20, -40, -20);
    // Whether a box of the sheet stays in view after a step, away from the ruler.
    const auto aLaVista = [&](const QRect& caja) {
        const QRect en(hoja.mapTo(w.ContImagen(), caja.topLeft()), caja.size());
        return centro.contains(en) && !regla.intersects(en);
    };
    // The texts there clicked, each keeping its control once it had the focus, and
    // then a symbol there clicked, keeping it with the focus.
    d.TextoLibre.ParaCadaElemento([&](int16_t, const ElementoTextoLibre& t) {
        const QRect caja = CajaTexto::CajaDe(t);
        if (aLaVista(caja))
            QTest::mouseClick(&hoja, Qt::LeftButton, {}, caja.center());
    });
    bool simbolo = false;
    for (int k = 0; k < kTiposMueble && !simbolo; ++k)
        d.Mueble(TipoMueble(k)).ParaCadaElemento([&](int16_t n, const ElementoMueble& m) {
            const std::optional<QPoint> p = PuntoDe(hoja, d, TipoMueble(k), n);
            if (!simbolo && p && aLaVista(CajaMueble(m))) {
                QTest::mouseClick(&hoja, Qt::LeftButton, {}, *p);
                simbolo = true;
            }
        });
    ASSERT_NE(Enfocado<ControlMueble>(), nullptr);
    Asentar();
    std::vector<QWidget*> quietos;
    for (QWidget* c : hoja.findChildren<QWidget*>()) {
        const QRect en = QRect(c->mapTo(w.ContImagen(), QPoint(0, 0)), c->size());
        if (c->isVisible() && centro.contains(en) && !regla.intersects(en))
            quietos.push_back(c);
    }
    ASSERT_GE(quietos.size(), 4u);
    pintadas.region = QRegion();
    int pintados = 0;
    struct Contador : QObject {
        const std::vector<QWidget*>& vigilados;
        int& veces;
        Contador(const std::vector<QWidget*>& v, int& n) : vigilados(v), veces(n) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint &&
                std::find(vigilados.begin(), vigilados.end(), o) != vigilados.end())
                ++veces;
            return false;
        }
    } contador(quietos, pintados);
    qApp->installEventFilter(&contador);
    w.HScroll1()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Asentar();
    qApp->removeEventFilter(&contador);
    EXPECT_EQ(pintados, 0);
    const QRect visible = w.Picture1()->visibleRegion().boundingRect();
    const QRect pintada = pintadas.region.boundingRect();
    EXPECT_LT(pintada.width() * pintada.height(), visible.width() * visible.height() / 4)
        << "pintado " << pintada.width() << "x" << pintada.height();
}

} // namespace
