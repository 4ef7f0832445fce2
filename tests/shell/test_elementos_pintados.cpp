// Symbols and texts painted by the sheet: they look as their controls do, and
// the pointer, a click or a press on one gives it its control, as if it had had
// one all along; the control goes back once nothing holds it.
#include "HojaElementos.h"
#include "drawing/Coordenadas.h"

#include "canvas/SimboloMueble.h"

#include <QPainter>
#include <QScreen>

#include <functional>
#include <utility>
#include <vector>

namespace {

class ElementosPintados : public HojaElementos {
protected:
    // What the window shows once the work the last change queued is done.
    QImage Pantalla() {
        Quieto();
        return ventana.screen()->grabWindow(ventana.winId()).toImage().copy(contImagen->geometry());
    }
    // A pixel of the sheet where the symbol takes the pointer, away from others.
    QPoint Punto(TipoMueble tipo, int16_t n) {
        const std::optional<QPoint> p = PuntoDe(*hoja, d, tipo, n);
        if (!p)
            ADD_FAILURE() << "no point";
        return p.value_or(QPoint());
    }
    QRect CajaDe(TipoMueble tipo, int16_t n) { return FiguraDe(d.Mueble(tipo).Leer(n)).caja; }
};

// Every kind and a text at every zoom level, painted by the sheet and then, each
// in turn under the pointer, by its own control: the same pixels.
TEST_F(ElementosPintados, SeVenComoConSuPropioControl) {
    for (const double zoom : {0.5, 1.0, 1.5}) {
        SCOPED_TRACE(zoom);
        d.FactorZoomActual = zoom;
        for (int k = 0; k < kTiposMueble; ++k)
            MuebleMostrado(TipoMueble(k), float(150 + 1200 * (k % 6)), float(150 + 1500 * (k / 6)));
        TextoMostrado(QStringLiteral("Baño pequeño"), 450, 4700);
        TextoMostrado(QStringLiteral("Dormitorio"), 3950, 4800);
        const QImage pintada = Pantalla();
        EXPECT_EQ(vista->Controles(), 0);
        for (int k = 0; k < kTiposMueble; ++k) {
            SCOPED_TRACE(k);
            const auto tipo = TipoMueble(k);
            ASSERT_NE(SobreMueble(*hoja, d, tipo, int16_t(d.Num(ElementoDe(tipo)) - 1)), nullptr);
            EXPECT_EQ(Pantalla(), pintada);
        }
        for (int16_t n = int16_t(d.NumTexto - 2); n < d.NumTexto; ++n) {
            SCOPED_TRACE(n);
            ASSERT_NE(SobreTexto(*hoja, d, n), nullptr);
            EXPECT_EQ(Pantalla(), pintada);
        }
        // Out of the way for the next zoom.
        for (int k = 0; k < kTiposMueble; ++k)
            d.Mueble(TipoMueble(k)).Descargar(d.Num(ElementoDe(TipoMueble(k))) - 1);
        d.TextoLibre.Descargar(d.NumTexto - 1);
        d.TextoLibre.Descargar(d.NumTexto - 2);
        EXPECT_EQ(vista->Controles(), 0);
    }
}

// The pointer onto a symbol's lines gives it its control, which the symbol's
// events then reach; leaving it gives the control back, and nothing shows it.
TEST_F(ElementosPintados, ElPunteroLeDaSuControlMientrasEstaEncima) {
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    const QImage antes = Pantalla();
    ASSERT_EQ(vista->Controles(), 0);
    const QPoint p = Punto(TipoMueble::Mesa, mesa);
    QTest::mouseMove(hoja, p);
    EXPECT_TRUE(Llega([&] { return vista->Controles() == 1; })) << vista->Controles();
    EXPECT_NE(qobject_cast<ControlMueble*>(hoja->childAt(p)), nullptr);
    EXPECT_EQ(Pantalla(), antes);
    QTest::mouseMove(hoja, QPoint(5, 300));
    EXPECT_TRUE(Llega([&] { return vista->Controles() == 0; })) << vista->Controles();
    EXPECT_EQ(hoja->childAt(p), nullptr);
    EXPECT_EQ(Pantalla(), antes);
}

// A click on a painted symbol, on its lines or inside them, selects it as a
// click on its control did, and the control keeps the focus; the empty corner
// of its box, outside the outline, is the sheet's.
TEST_F(ElementosPintados, UnClicEnElSimboloLoSeleccionaYFueraDeSuContornoNo) {
    d.NoDrag = false;
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    const QRect caja = CajaDe(TipoMueble::Mesa, mesa);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, caja.topLeft() + QPoint(2, 2));
    Quieto();
    EXPECT_EQ(d.ElementoActivo, Activo::Ninguno());
    EXPECT_EQ(vista->Controles(), 0);

    for (const QPoint p : {caja.center(), Punto(TipoMueble::Mesa, mesa)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        arrastres.clear();
        QTest::mouseClick(hoja, Qt::LeftButton, {}, p);
        Quieto();
        EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);
        EXPECT_EQ(d.IndiceActivo, mesa);
        ASSERT_TRUE(d.RectSel.Leer().Visible);
        EXPECT_EQ(d.RectSel.Leer().Left, Twips(caja.left()) - 15);
        ControlMueble* control = Prestado(*hoja, TipoMueble::Mesa, mesa);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->hasFocus());
        EXPECT_EQ(arrastres, std::vector<QWidget*>{control});
        // The selection and the focus back to the sheet for the next click.
        d.ElementoActivo = Activo::Ninguno();
        hoja->setFocus();
        Quieto();
    }
}

// A click on a painted text puts the caret in its box, and typing edits it.
TEST_F(ElementosPintados, UnClicEnUnTextoLoEdita) {
    const int16_t n = TextoMostrado(QStringLiteral("Cocina"), 1500, 1500);
    const QRect caja = CajaTexto::CajaDe(d.TextoLibre.Leer(n));
    QTest::mouseClick(hoja, Qt::LeftButton, {}, caja.center());
    Quieto();
    ControlTextoLibre* control = PrestadoTexto(*hoja, n);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->hasFocus());
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClicks(control, QStringLiteral(" 2"));
    Quieto();
    EXPECT_EQ(d.TextoLibre.Leer(n).Text, QStringLiteral("Cocina 2"));
}

// The symbol behind gets its control under the pointer; the text in front of it,
// still painted, would then be covered: it gets its own, and the picture holds.
TEST_F(ElementosPintados, UnControlNoTapaLoQueTieneDelante) {
    const int16_t armario = MuebleMostrado(TipoMueble::Armario, 1500, 1500);
    const QRect caja = CajaDe(TipoMueble::Armario, armario);
    const int16_t rotulo = TextoMostrado(QStringLiteral("Armario empotrado"),
                                         Twips(caja.left() + 4), Twips(caja.top() + 4));
    const QRect tapa = CajaTexto::CajaDe(d.TextoLibre.Leer(rotulo));
    ASSERT_TRUE(caja.intersects(tapa));
    const QImage antes = Pantalla();
    const QPoint p = Punto(TipoMueble::Armario, armario);
    ASSERT_FALSE(tapa.contains(p));
    QTest::mouseMove(hoja, p);
    EXPECT_TRUE(Llega([&] { return vista->Controles() == 2; })) << vista->Controles();
    EXPECT_EQ(Pantalla(), antes);
    // Brought to the front, the symbol's lines cross the text's box, whoever paints them.
    vista->AlFrente(ElementoDe(TipoMueble::Armario), armario);
    const QImage alFrente = Pantalla();
    EXPECT_NE(alFrente, antes);
    QTest::mouseMove(hoja, QPoint(5, 300));
    EXPECT_TRUE(Llega([&] { return vista->Controles() == 0; })) << vista->Controles();
    EXPECT_EQ(Pantalla(), alFrente);
}

// A symbol too large for the sheet's buckets is still painted, found under the
// pointer, and stacked with the others: one drawn on it later takes the pointer.
TEST_F(ElementosPintados, UnSimboloEnormeSePintaYSeTomaComoLosDemas) {
    const int16_t armario = MuebleMostrado(TipoMueble::Armario, 150, 150);
    d.Mueble(TipoMueble::Armario)(armario).DimX = 90000;
    d.Mueble(TipoMueble::Armario)(armario).DimY = 90000;
    vista->Sincronizar();
    ASSERT_GT(CajaDe(TipoMueble::Armario, armario).width(), 128 * 17);
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    const QImage pintada = Pantalla();
    const QPoint enMesa = Punto(TipoMueble::Mesa, mesa);
    QTest::mouseMove(hoja, enMesa);
    ASSERT_TRUE(Llega([&] { return qobject_cast<ControlMueble*>(hoja->childAt(enMesa)); }));
    EXPECT_EQ(qobject_cast<ControlMueble*>(hoja->childAt(enMesa))->Tipo(), TipoMueble::Mesa);
    const QPoint enArmario = Punto(TipoMueble::Armario, armario);
    ASSERT_FALSE(CajaDe(TipoMueble::Mesa, mesa).contains(enArmario));
    QTest::mouseMove(hoja, enArmario);
    ASSERT_TRUE(Llega([&] { return qobject_cast<ControlMueble*>(hoja->childAt(enArmario)); }));
    auto* tomado = qobject_cast<ControlMueble*>(hoja->childAt(enArmario));
    EXPECT_EQ(tomado->Tipo(), TipoMueble::Armario);
    EXPECT_EQ(Pantalla(), pintada);
}

// A symbol whose drawing a field changes, next to one of the same kind as it
// was: the sheet shows what the drawer paints from its box's corner, not the
// picture of the other one's look.
TEST_F(ElementosPintados, UnCampoQueCambiaElDibujoNoComparteLaImagenDeOtro) {
    using Cambio = std::function<void(ElementoMueble&)>;
    const std::vector<std::pair<TipoMueble, Cambio>> casos = {
        {TipoMueble::Mesa, [](ElementoMueble& m) { m.ColocacionSillas = QStringLiteral("2UD"); }},
        {TipoMueble::Mesa, [](ElementoMueble& m) { m.AnchoSilla = 300; }},
        {TipoMueble::Armario, [](ElementoMueble& m) { m.DimY = 400; }},
        {TipoMueble::Asiento, [](ElementoMueble& m) { m.NumeroAsientos = 2; }},
        {TipoMueble::Banera, [](ElementoMueble& m) { m.Longitud = 1400; }},
        {TipoMueble::Fregadero, [](ElementoMueble& m) { m.Escurridor = 0; }},
        {TipoMueble::Fregadero, [](ElementoMueble& m) { m.NumeroSenos = 1; }},
        {TipoMueble::Cama90, [](ElementoMueble& m) { m.Orientacion = OrientacionMueble::NL; }},
        {TipoMueble::Inodoro, [](ElementoMueble& m) { m.Orientacion = OrientacionMueble::E; }},
        {TipoMueble::Silla, [](ElementoMueble& m) { m.FactorZOOM = 1; }},
    };
    for (const auto& [tipo, cambiar] : casos) {
        SCOPED_TRACE(int(tipo));
        const int16_t igual = MuebleMostrado(tipo, 150, 150);
        const QImage vacia = Pantalla();
        const int16_t n = MuebleMostrado(tipo, 3000, 150);
        Pantalla();
        cambiar(d.Mueble(tipo)(n));
        vista->Sincronizar();
        const ElementoMueble& m = d.Mueble(tipo).Leer(n);
        const QRect caja = CajaDe(tipo, n);
        const QImage pintada = Pantalla();
        const QRect enPantalla = caja.translated(hoja->pos());
        QImage esperada = vacia.copy(enPantalla);
        {
            QPainter g(&esperada);
            PintarSimbolo(g, m);
        }
        EXPECT_EQ(pintada.copy(enPantalla), esperada);
        // The change does change the drawing.
        QImage otra = vacia.copy(enPantalla);
        {
            QPainter g(&otra);
            PintarSimbolo(g, d.Mueble(tipo).Leer(igual));
        }
        EXPECT_NE(otra, esperada);
        EXPECT_EQ(vista->Controles(), 0);
        d.Mueble(tipo).Descargar(n);
        d.Mueble(tipo).Descargar(igual);
        d.Num(ElementoDe(tipo)) = igual;
    }
}

// Spots of the sheet repainted across parts of symbols get the pixels the
// whole sheet gets there, and the painting stays within them.
TEST_F(ElementosPintados, UnRepintadoEnPartesDeUnSimboloDaLosMismosPixeles) {
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    const int16_t banera = MuebleMostrado(TipoMueble::Banera, 1700, 1700);
    const QRect caja = CajaDe(TipoMueble::Mesa, mesa) | CajaDe(TipoMueble::Banera, banera);
    const QRgb marca = qRgb(255, 0, 255);
    // The elements as the sheet paints them over its own items, clipped as it clips.
    const auto pintar = [&](const QRegion& region) {
        QImage imagen(hoja->size(), QImage::Format_RGB32);
        imagen.fill(marca);
        QPainter g(&imagen);
        g.setClipRegion(region);
        hoja->PintarElementos(g, region);
        return imagen;
    };
    const QImage entera = pintar(QRegion(hoja->rect()));
    const QRegion spots = QRegion(caja.x() + 3, caja.y() - 2, caja.width() / 2, 7) +
                          QRegion(caja.center().x(), caja.center().y(), 9, caja.height());
    const QImage partes = pintar(spots);
    int tinta = 0;
    for (int y = 0; y < entera.height(); ++y)
        for (int x = 0; x < entera.width(); ++x) {
            const bool dentro = spots.contains(QPoint(x, y));
            ASSERT_EQ(partes.pixel(x, y), dentro ? entera.pixel(x, y) : marca) << x << "," << y;
            tinta += dentro && entera.pixel(x, y) != marca;
        }
    EXPECT_GT(tinta, 0);
}

// Wherever a symbol lies, taking its control under the pointer changes no pixel: curves drawn in
// place at a large zoom fall a pixel apart from one place to another.
TEST_F(ElementosPintados, ConSuControlSeVeIgualEnCualquierSitio) {
    d.FactorZoomActual = 2;
    std::vector<int16_t> n;
    for (int i = 0; i < 12; ++i)
        n.push_back(MuebleMostrado(TipoMueble::Inodoro, float(150 + 510 * (i % 6) + 15 * i),
                                   float(150 + 2400 * (i / 6) + 30 * i)));
    const QImage pintada = Pantalla();
    for (const int16_t i : n) {
        SCOPED_TRACE(i);
        ASSERT_NE(SobreMueble(*hoja, d, TipoMueble::Inodoro, i), nullptr);
        EXPECT_EQ(Pantalla(), pintada);
    }
}

} // namespace

namespace {

class ElementosConFoco : public ElementosPintados {};

// Another window takes over while a symbol has the focus and the pointer is off
// it (a dialog, another program): back in this window, the symbol has the focus
// and its frame again, as its own control always did.
TEST_F(ElementosConFoco, ElSimboloEnfocadoRecuperaElFocoAlVolverALaVentana) {
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, Punto(TipoMueble::Mesa, mesa));
    Quieto();
    ASSERT_NE(Enfocado<ControlMueble>(), nullptr);
    QTest::mouseMove(hoja, QPoint(5, 300));
    Quieto();
    ASSERT_TRUE(d.RectSel.Leer().Visible);

    QWidget otra;
    otra.resize(100, 100);
    otra.show();
    otra.activateWindow();
    QApplication::setActiveWindow(&otra);
    ASSERT_TRUE(VentanaActiva(&otra));
    EXPECT_TRUE(Llega([&] { return !d.RectSel.Leer().Visible; }));
    otra.hide();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(VentanaActiva(&ventana));
    Quieto();

    auto* foco = Enfocado<ControlMueble>();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->Index(), mesa);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);
    EXPECT_TRUE(d.RectSel.Leer().Visible);
}

// Tab goes from a symbol to the next one shown, and back, as from control to
// control: each one taken gets the focus and the frame.
TEST_F(ElementosConFoco, TabPasaAlSiguienteElementoYVuelve) {
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    const int16_t silla = MuebleMostrado(TipoMueble::Silla, 4500, 1500);
    const int16_t rotulo = TextoMostrado(QStringLiteral("Salón"), 1500, 3500);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, Punto(TipoMueble::Mesa, mesa));
    Quieto();
    ASSERT_EQ(d.ElementoActivo, TipoElemento::MblMesa);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Quieto();
    auto* foco = Enfocado<ControlMueble>();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->Tipo(), TipoMueble::Silla);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblSilla);
    EXPECT_EQ(d.IndiceActivo, silla);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Quieto();
    auto* texto = Enfocado<ControlTextoLibre>();
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->Index(), rotulo);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    Quieto();
    foco = Enfocado<ControlMueble>();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->Tipo(), TipoMueble::Mesa);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);
    EXPECT_EQ(d.IndiceActivo, mesa);
}

// Eats the releases of the mouse, as the platform's drag does with the one that drops.
class ComeSoltar : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::MouseButtonRelease;
    }
};

// A symbol dragged from its painted place: the drag takes the release, and the
// next press, on the bare sheet, is the sheet's, not the symbol's again.
TEST_F(ElementosConFoco, TrasArrastrarUnSimboloLaHojaRecibeLaSiguientePulsacion) {
    d.NoDrag = false;
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    vista->IniciarArrastre = [this](QWidget& w) {
        arrastres.push_back(&w);
        ComeSoltar filtro;
        qApp->installEventFilter(&filtro);
        QTest::mouseRelease(hoja, Qt::LeftButton, {}, QPoint(5, 300));
        qApp->removeEventFilter(&filtro);
    };
    int pulsaciones = 0;
    QObject::connect(hoja, &Hoja::MouseDown, hoja, [&] { ++pulsaciones; });
    QTest::mousePress(hoja, Qt::LeftButton, {}, Punto(TipoMueble::Mesa, mesa));
    Quieto();
    ASSERT_EQ(arrastres.size(), 1u);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, QPoint(5, 300));
    Quieto();
    EXPECT_EQ(pulsaciones, 1);
    EXPECT_EQ(arrastres.size(), 1u);
}

} // namespace
