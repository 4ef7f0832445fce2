// The furniture and fixture symbols on the sheet, driven by the pointer: their
// controls' size and picture, the zone that answers the pointer, selection and
// frame, press, drag, snap and the double-click.
#include "HojaElementos.h"
#include "canvas/SimboloMueble.h"
#include "furniture/EventosMueble.h"
#include "openings/DesmarcarHuecos.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <optional>
#include <vector>

namespace {

using Simbolos = HojaElementos;

// What a symbol paints in a control of the given size, on a transparent ground.
QImage Pintura(const ElementoMueble& m, QSize tamano) {
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter g(&imagen);
    PintarSimbolo(g, m);
    return imagen;
}

// Whether the picture has a painted pixel at most r pixels across and down from p.
bool Cerca(const QImage& imagen, QPoint p, int r) {
    for (int y = p.y() - r; y <= p.y() + r; ++y)
        for (int x = p.x() - r; x <= p.x() + r; ++x)
            if (imagen.rect().contains(x, y) && qAlpha(imagen.pixel(x, y)) != 0)
                return true;
    return false;
}

QSize TamanoEnPixeles(const ElementoMueble& m) {
    const TamanoMueble t = TamanoControlMueble(m);
    return QSize(int(t.Width / 15), int(t.Height / 15));
}

// Every pixel of its box from which the pointer can reach the box's edge while
// staying more than two pixels from anything painted: those alone are not the
// symbol's.
QRegion FueraDelContorno(const QImage& pintura) {
    const int ancho = pintura.width(), alto = pintura.height();
    std::vector<QPoint> pendientes;
    std::vector<bool> visto(size_t(ancho * alto), false);
    const auto mirar = [&](QPoint p) {
        const size_t i = size_t(p.y() * ancho + p.x());
        if (!pintura.rect().contains(p) || visto[i] || Cerca(pintura, p, 2))
            return;
        visto[i] = true;
        pendientes.push_back(p);
    };
    for (int x = 0; x < ancho; ++x) {
        mirar({x, 0});
        mirar({x, alto - 1});
    }
    for (int y = 0; y < alto; ++y) {
        mirar({0, y});
        mirar({ancho - 1, y});
    }
    QRegion fuera;
    while (!pendientes.empty()) {
        const QPoint p = pendientes.back();
        pendientes.pop_back();
        fuera += QRect(p, QSize(1, 1));
        for (const QPoint paso : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            mirar(p + paso);
    }
    return fuera;
}

TEST(ZonaSimbolo, LoPintadoDosPixelesAlrededorYLoQueEncierra) {
    for (int i = 0; i < kTiposMueble; ++i) {
        for (double zoom : {0.5, 1.5}) {
            SCOPED_TRACE(testing::Message() << i << " " << zoom);
            ElementoMueble m = PlantillaMueble(TipoMueble(i));
            m.FactorZOOM = zoom;
            const QSize tamano = TamanoEnPixeles(m);
            const QImage pintura = Pintura(m, tamano);
            const QRegion zona = ZonaSimbolo(m, tamano, 2);
            const QRegion fuera = FueraDelContorno(pintura);
            int encerrados = 0;
            for (int y = 0; y < tamano.height(); ++y)
                for (int x = 0; x < tamano.width(); ++x) {
                    const QPoint p(x, y);
                    ASSERT_EQ(zona.contains(p), !fuera.contains(p)) << x << "," << y;
                    encerrados += zona.contains(p) && !Cerca(pintura, p, 2);
                }
            EXPECT_TRUE(QRect(QPoint(), tamano).contains(zona.boundingRect()));
            if (TipoMueble(i) == TipoMueble::Mesa) {
                EXPECT_GT(encerrados, 0);      // the table top
                EXPECT_FALSE(fuera.isEmpty()); // the corners between the chairs
            }
        }
    }
    // A control too large to picture answers over its whole rectangle.
    ElementoMueble armario = PlantillaMueble(TipoMueble::Armario);
    armario.DimX = armario.DimY = 200000;
    const QSize grande = TamanoEnPixeles(armario);
    ASSERT_GT(grande.width(), 4000);
    EXPECT_EQ(ZonaSimbolo(armario, grande, 2), QRegion(QRect(QPoint(), grande)));
}

TEST(TamanoControlMueble, ElSimboloEnPixelesEnterosYUnCuadroSiNoDibujaNada) {
    for (int i = 0; i < kTiposMueble; ++i) {
        const ElementoMueble m = PlantillaMueble(TipoMueble(i));
        const MedidaSimbolo medida = MedirSimbolo(m);
        const TamanoMueble t = TamanoControlMueble(m);
        SCOPED_TRACE(i);
        ASSERT_GT(medida.Ancho, 0);
        EXPECT_EQ(std::fmod(t.Width, 15.0f), 0);
        EXPECT_EQ(std::fmod(t.Height, 15.0f), 0);
        EXPECT_GE(t.Width, medida.Ancho);
        EXPECT_LT(t.Width, medida.Ancho + 15);
        EXPECT_GE(t.Height, medida.Alto);
        EXPECT_LT(t.Height, medida.Alto + 15);
    }
    ElementoMueble desconocido = PlantillaMueble(TipoMueble::Inodoro);
    desconocido.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("??"));
    ASSERT_EQ(MedirSimbolo(desconocido).Ancho, 0);
    const TamanoMueble t = TamanoControlMueble(desconocido);
    EXPECT_EQ(t.Width, 120);
    EXPECT_EQ(t.Height, 120);
}

// The sheet files a symbol by its box alone, measured without keeping what it
// draws: the same box as its control takes.
TEST(CajaMueble, LaMismaQueLaFiguraDelControl) {
    ElementoMueble desconocido = PlantillaMueble(TipoMueble::Inodoro);
    desconocido.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("??"));
    std::vector<ElementoMueble> casos{desconocido};
    for (int i = 0; i < kTiposMueble; ++i)
        for (const QPointF esquina : {QPointF(0, 0), QPointF(307.5, 1022.49), QPointF(-52.5, -8)}) {
            ElementoMueble m = PlantillaMueble(TipoMueble(i));
            m.Left = float(esquina.x());
            m.Top = float(esquina.y());
            casos.push_back(m);
        }
    for (const ElementoMueble& m : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1 en %2, %3").arg(int(m.Tipo)).arg(m.Left).arg(m.Top).toStdString());
        EXPECT_EQ(CajaMueble(m), FiguraDe(m).caja);
    }
}

TEST_F(Simbolos, CadaTipoPintaSuSimboloConSuTamanoYSigueASuElemento) {
    for (int i = 0; i < kTiposMueble; ++i) {
        const auto tipo = TipoMueble(i);
        SCOPED_TRACE(i);
        ControlMueble* c = Simbolo(tipo, 300 + 15 * i, 450);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->parentWidget(), hoja);
        EXPECT_TRUE(c->isVisible());
        const ElementoMueble& m = d.Mueble(tipo).Leer(c->Index());
        const TamanoMueble t = TamanoControlMueble(m);
        EXPECT_EQ(c->geometry(), QRect(20 + i, 30, int(t.Width / 15), int(t.Height / 15)));
        EXPECT_EQ(c->Width(), t.Width);
        EXPECT_EQ(c->Height(), t.Height);

        // What the control shows is what the drawer paints.
        QImage visto(c->size(), QImage::Format_RGB32), esperado(c->size(), QImage::Format_RGB32);
        visto.fill(Qt::white);
        esperado.fill(Qt::white);
        c->render(&visto, QPoint(), QRegion(), QWidget::RenderFlags());
        {
            QPainter g(&esperado);
            PintarSimbolo(g, m);
        }
        EXPECT_EQ(visto, esperado);
        int tinta = 0;
        for (int y = 0; y < visto.height(); ++y)
            for (int x = 0; x < visto.width(); ++x)
                tinta += visto.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(tinta, 0);
    }
}

// A sink under the empty corner of a table laid over it, reached through the
// window as the pointer reaches it: each press, double-click and drag goes to
// the symbol drawn under the pointer, or to the sheet where none is.
TEST_F(Simbolos, ElSimboloDibujadoBajoElPunteroRecibeElRaton) {
    const int16_t fregadero = MuebleMostrado(TipoMueble::Fregadero, 1305, 1380);
    const int16_t mesa = MuebleMostrado(TipoMueble::Mesa, 1500, 1500);
    const ElementoMueble& mFregadero = d.Mueble(TipoMueble::Fregadero).Leer(fregadero);
    const ElementoMueble& mMesa = d.Mueble(TipoMueble::Mesa).Leer(mesa);
    const QRect cajaFregadero = CajaMueble(mFregadero), cajaMesa = CajaMueble(mMesa);
    const QImage pinturaMesa = Pintura(mMesa, cajaMesa.size()),
                 pinturaFregadero = Pintura(mFregadero, cajaFregadero.size());
    // A point of the sheet inside the table's rectangle that meets a condition.
    const auto buscar = [&](const std::function<bool(QPoint, QPoint)>& condicion) {
        for (int y = 0; y < cajaMesa.height(); ++y)
            for (int x = 0; x < cajaMesa.width(); ++x) {
                const QPoint enMesa(x, y);
                const QPoint enFregadero = cajaMesa.topLeft() + enMesa - cajaFregadero.topLeft();
                if (condicion(enMesa, enFregadero))
                    return std::optional<QPoint>(cajaMesa.topLeft() + enMesa);
            }
        return std::optional<QPoint>();
    };
    const auto soloFregadero = buscar([&](QPoint m, QPoint f) {
        return Cerca(pinturaFregadero, f, 0) && !Cerca(pinturaMesa, m, 4);
    });
    const auto juntoAMesa = buscar([&](QPoint m, QPoint f) {
        return !Cerca(pinturaMesa, m, 0) && Cerca(pinturaMesa, m, 2) &&
               !Cerca(pinturaFregadero, f, 4);
    });
    const auto nada = buscar([&](QPoint m, QPoint f) {
        return !Cerca(pinturaMesa, m, 4) && !Cerca(pinturaFregadero, f, 4);
    });
    ASSERT_TRUE(soloFregadero && juntoAMesa && nada);

    QWindow* w = ventana.windowHandle();
    const auto enVentana = [&](QPoint enHoja) { return hoja->mapTo(&ventana, enHoja); };
    // The symbol whose control has the focus.
    const auto enfocado = [] {
        const ControlMueble* c = Enfocado<ControlMueble>();
        return c ? std::optional<TipoMueble>(c->Tipo()) : std::nullopt;
    };
    QSignalSpy timer2(&vista->Entorno(), &EntornoVista::Timer2Pedido);
    QSignalSpy dialogo(&vista->Entorno(), &EntornoVista::DialogoMueblePedido);
    QSignalSpy pulsacionesHoja(hoja, &Hoja::MouseDown);

    QTest::mouseClick(w, Qt::LeftButton, {}, enVentana(*soloFregadero));
    EXPECT_EQ(enfocado(), TipoMueble::Fregadero);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblFregadero);
    QTest::mouseDClick(w, Qt::LeftButton, {}, enVentana(*soloFregadero));
    ASSERT_EQ(dialogo.count(), 1);
    EXPECT_EQ(dialogo[0][0].value<TipoMueble>(), TipoMueble::Fregadero);
    EXPECT_EQ(timer2.count(), 0);

    // A thin line is still hit a pixel or two beside it.
    QTest::mouseClick(w, Qt::LeftButton, {}, enVentana(*juntoAMesa));
    EXPECT_EQ(enfocado(), TipoMueble::Mesa);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);

    QTest::mouseClick(w, Qt::LeftButton, {}, enVentana(*nada));
    EXPECT_EQ(pulsacionesHoja.count(), 1);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);

    // Dragged by 4 × 3 pixels from a point of the sink: the sink alone moves.
    QTest::mousePress(w, Qt::LeftButton, {}, enVentana(*soloFregadero));
    QTest::mouseMove(w, enVentana(*soloFregadero + QPoint(4, 3)));
    QTest::mouseRelease(w, Qt::LeftButton, {}, enVentana(*soloFregadero + QPoint(4, 3)));
    EXPECT_EQ(mFregadero.Left, 1305 + 60);
    EXPECT_EQ(mFregadero.Top, 1380 + 45);
    EXPECT_EQ(mMesa.Left, 1500);
    EXPECT_EQ(mMesa.Top, 1500);
    EXPECT_EQ(pulsacionesHoja.count(), 1);
}

// Moving a symbol keeps its zone; a change of picture gives it a new one.
TEST_F(Simbolos, LaZonaSigueAlDibujo) {
    ControlMueble* c = Simbolo(TipoMueble::Armario, 600, 600);
    ASSERT_NE(c, nullptr);
    const auto zona = [&] {
        const ElementoMueble& m = d.Mueble(TipoMueble::Armario).Leer(c->Index());
        return ZonaSimbolo(m, c->size(), 2);
    };
    ASSERT_FALSE(c->mask().isEmpty());
    EXPECT_EQ(c->mask(), zona());
    c->Move(900, 750);
    EXPECT_EQ(c->mask(), zona());
    d.Mueble(TipoMueble::Armario)(c->Index()).DimY = 1500;
    EXPECT_TRUE(Llega([&] { return c->mask() == zona(); }));
    EXPECT_GE(c->mask().boundingRect().height(), 1500 / 2 / 15);
}

TEST_F(Simbolos, UnMiembroCambiadoSeVeSinLlamarANada) {
    ControlMueble* c = Simbolo(TipoMueble::Armario, 0, 0);
    ASSERT_NE(c, nullptr);
    const QSize antes = c->size();
    d.Mueble(TipoMueble::Armario)(c->Index()).FactorZOOM = 1.0;
    const int ancho = int(TamanoControlMueble(d.Mueble(TipoMueble::Armario).Leer(1)).Width / 15);
    EXPECT_TRUE(Llega([&] { return c->width() == ancho; })) << c->width() << " " << ancho;
    EXPECT_GT(c->width(), antes.width() * 3 / 2);
    d.Mueble(TipoMueble::Armario)(c->Index()).Visible = false;
    EXPECT_TRUE(Llega([&] { return !c->isVisible(); }));
}

TEST_F(Simbolos, AlPulsarloSeSeleccionaYSeEnmarcaQuinceTwipsFuera) {
    ControlMueble* c = Simbolo(TipoMueble::Cama90, 300, 450);
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, Px(300, 195));
    EXPECT_TRUE(c->hasFocus());
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblCama90);
    EXPECT_EQ(d.IndiceActivo, 1);
    const Marco& r = d.RectSel.Leer();
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.Left, 285);
    EXPECT_EQ(r.Top, 435);
    EXPECT_EQ(r.Width, c->Width() + 30);
    EXPECT_EQ(r.Height, c->Height() + 30);
    EXPECT_EQ(d.AgarreX, 300);
    EXPECT_EQ(d.AgarreY, 195);
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Palma);
    EXPECT_EQ(d.Picture1.Leer().MousePointer, kPunteroPropio);

    // Another symbol takes the focus: the frame moves to it, the first is no
    // longer selected.
    ControlMueble* otro = Simbolo(TipoMueble::Lavabo, 3000, 3000);
    ASSERT_NE(otro, nullptr);
    QTest::mouseClick(otro, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblLavabo);
    EXPECT_EQ(d.RectSel.Leer().Left, 2985);
    // Focus lost to the sheet: the frame goes, the selection stays.
    hoja->setFocus();
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblLavabo);
}

struct Previa {
    Activo elemento;
    bool pared, ventana, puerta; // whose handle must turn white
};

class SeleccionPrevia : public Simbolos, public ::testing::WithParamInterface<Previa> {};

TEST_P(SeleccionPrevia, SoloParedVentanaOPuertaVuelvenABlanco) {
    const Previa& p = GetParam();
    for (auto* asas :
         {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick})
        asas->Cargar(2).BackColor = kRojo;
    d.ElementoActivo = p.elemento;
    d.IndiceActivo = 2;
    ControlMueble* c = Simbolo(TipoMueble::Ducha, 600, 600);
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
    const auto color = [](const ArregloGrafico<Asa, 1>& a) { return a(2).BackColor; };
    EXPECT_EQ(color(d.ParedPick), p.pared ? kBlanco : kRojo);
    EXPECT_EQ(color(d.ParedPickBIS), p.pared ? kBlanco : kRojo);
    EXPECT_EQ(color(d.ParedPickCentro), p.pared ? kBlanco : kRojo);
    EXPECT_EQ(color(d.VentanaPick), p.ventana ? kBlanco : kRojo);
    EXPECT_EQ(color(d.PuertaPick), p.puerta ? kBlanco : kRojo);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblDucha);
}

INSTANTIATE_TEST_SUITE_P(Tabla, SeleccionPrevia,
                         ::testing::Values(Previa{TipoElemento::Pared, true, false, false},
                                           Previa{TipoElemento::Ventana, false, true, false},
                                           Previa{TipoElemento::Puerta, false, false, true},
                                           Previa{TipoElemento::TextoLibre, false, false, false},
                                           Previa{TipoElemento::MblMesa, false, false, false},
                                           Previa{Activo::Hoja(), false, false, false},
                                           Previa{Activo::Ninguno(), false, false, false}));

TEST_F(Simbolos, ArrastreInmediatoConElBotonIzquierdo) {
    ControlMueble* c = Simbolo(TipoMueble::Nevera, 1500, 1500);
    ASSERT_NE(c, nullptr);
    const QPoint agarre = Px(300, 195);
    QTest::mousePress(c, Qt::LeftButton, {}, agarre);
    // The pointer moves by (+150, -90) twips, twice; the grab point stays under it.
    for (int paso = 1; paso <= 2; ++paso) {
        QTest::mouseMove(c, agarre + QPoint(10, -6));
        EXPECT_EQ(c->Left(), 1500 + 150 * paso);
        EXPECT_EQ(c->Top(), 1500 - 90 * paso);
        EXPECT_EQ(c->pos(), QPoint(100 + 10 * paso, 100 - 6 * paso));
        EXPECT_EQ(d.RectSel.Leer().Left, c->Left() - 15);
        EXPECT_EQ(d.RectSel.Leer().Top, c->Top() - 15);
    }
    // Dragged past the sheet's corner, it keeps its negative place.
    QTest::mouseMove(c, agarre - QPoint(200, 200));
    EXPECT_EQ(c->Left(), 1800 - 3000);
    EXPECT_EQ(c->Top(), 1320 - 3000);
    QTest::mouseRelease(c, Qt::LeftButton, {}, agarre);
    EXPECT_TRUE(arrastres.empty());
}

TEST_F(Simbolos, ImanSoloConElSeleccionadoYSinElIzquierdoSolo) {
    d.Iman = true;
    const int16_t urinario = MuebleMostrado(TipoMueble::Urinario, 137, 260);
    ControlMueble* c = Simbolo(TipoMueble::Bidet, 1234, 1299);
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(d.ElementoActivo, TipoElemento::MblBidet);
    // A move over a symbol that is not the selection snaps nothing.
    ASSERT_NE(SobreMueble(*hoja, d, TipoMueble::Urinario, urinario), nullptr);
    EXPECT_EQ(d.Mueble(TipoMueble::Urinario).Leer(urinario).Left, 137);
    // Over the selection with no button: 50-twip steps, toward zero.
    Sobrevolar(c, QPoint(2, 2));
    EXPECT_EQ(c->Left(), 1200);
    EXPECT_EQ(c->Top(), 1250);
    EXPECT_EQ(d.RectSel.Leer().Left, 1185);
    EXPECT_EQ(d.RectSel.Leer().Top, 1235);

    // The right button held snaps as no button does.
    c->Move(1277, -30);
    QTest::mousePress(c, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseMove(c, QPoint(3, 3));
    QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(c->Left(), 1250);
    EXPECT_EQ(c->Top(), 0);

    // The left button alone drags and never snaps.
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(c, QPoint(3, 2));
    EXPECT_EQ(c->Left(), 1265);
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(3, 2));

    // Snap off: nothing moves.
    d.Iman = false;
    Sobrevolar(c, QPoint(4, 4));
    EXPECT_EQ(c->Left(), 1265);
}

TEST_F(Simbolos, UnaCuadriculaNulaNoMueveElSimboloYElMarcoLoSigue) {
    d.Iman = true;
    d.Cuadricula = 0;
    ControlMueble* c = Simbolo(TipoMueble::Lavadero, 137, 260);
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(1, 1));
    Sobrevolar(c, QPoint(2, 2));
    EXPECT_EQ(c->Left(), 137);
    EXPECT_EQ(c->Top(), 260);
    EXPECT_EQ(d.RectSel.Leer().Left, 122);
}

TEST_F(Simbolos, SinArrastreInmediatoLaPulsacionEmpiezaElArrastreYLaSueltaLoColoca) {
    d.NoDrag = false;
    ControlMueble* c = Simbolo(TipoMueble::Cocina, 1500, 1500);
    ASSERT_NE(c, nullptr);
    QTest::mousePress(c, Qt::LeftButton, {}, Px(301, 196));
    ASSERT_EQ(arrastres.size(), 1u);
    EXPECT_EQ(arrastres[0], c);
    EXPECT_EQ(d.AgarreX, 300);
    EXPECT_EQ(d.AgarreY, 195);
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Palma);
    QTest::mouseRelease(c, Qt::LeftButton, {}, Px(301, 196));
    EXPECT_EQ(c->Left(), 1500);

    // Dropped on the sheet: the grab point lands on the drop point, the frame stays.
    const Marco antes = d.RectSel.Leer();
    SoltarEnHoja(d, *c, 4000, 5000);
    EXPECT_EQ(c->Left(), 3700);
    EXPECT_EQ(c->Top(), 4805);
    EXPECT_EQ(c->pos(), QPoint(247, 320));
    EXPECT_EQ(d.RectSel.Leer().Left, antes.Left);
}

TEST_F(Simbolos, ElArrastreDeLaPlataformaNoSeQuedaEsperando) {
    d.NoDrag = false;
    vista->IniciarArrastre = ArrastrarControl;
    ControlMueble* c = Simbolo(TipoMueble::Vertedero, 1500, 1500);
    ASSERT_NE(c, nullptr);
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(c->Left(), 1500);
}

TEST_F(Simbolos, DobleClic) {
    QSignalSpy timer2(&vista->Entorno(), &EntornoVista::Timer2Pedido);
    QSignalSpy dialogo(&vista->Entorno(), &EntornoVista::DialogoMueblePedido);
    // The press before a double-click gives the focus; the double-click comes
    // instead of the second press.
    const auto dobleClic = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(1, 1));
    };
    for (TipoMueble tipo : {TipoMueble::Mesa, TipoMueble::Silla, TipoMueble::Asiento}) {
        ControlMueble* s = Simbolo(tipo, 0, 0);
        ASSERT_NE(s, nullptr);
        dobleClic(s);
    }
    EXPECT_EQ(timer2.count(), 3);
    EXPECT_EQ(dialogo.count(), 0);

    ControlMueble* c = Simbolo(TipoMueble::Inodoro, 0, 0);
    ASSERT_NE(c, nullptr);
    MuebleMostrado(TipoMueble::Inodoro, 900, 0);
    dobleClic(c);
    ASSERT_EQ(dialogo.count(), 1);
    EXPECT_EQ(dialogo[0][0].value<TipoMueble>(), TipoMueble::Inodoro);
    EXPECT_EQ(dialogo[0][1].value<int16_t>(), 1);
    // The dialog is given the selection's slot, not the clicked symbol's.
    d.IndiceActivo = 2;
    QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(dialogo.count(), 2);
    EXPECT_EQ(dialogo[1][1].value<int16_t>(), 2);

    // With immediate drag off the double-click does nothing.
    d.NoDrag = false;
    dobleClic(c);
    ControlMueble* mesa = SobreMueble(*hoja, d, TipoMueble::Mesa, 1);
    ASSERT_NE(mesa, nullptr);
    dobleClic(mesa);
    EXPECT_EQ(dialogo.count(), 2);
    EXPECT_EQ(timer2.count(), 3);
}

TEST_F(Simbolos, DescargarQuitaElControl) {
    ControlMueble* c = Simbolo(TipoMueble::Lavadora, 0, 0);
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(1, 1));
    QPointer<ControlMueble> vigilado(c);
    d.ObjetoMovido = c;
    d.Mueble(TipoMueble::Lavadora).Descargar(1);
    EXPECT_EQ(Prestado(*hoja, TipoMueble::Lavadora, 1), nullptr);
    EXPECT_EQ(d.ObjetoMovido, nullptr);
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblLavadora);
    EXPECT_TRUE(Llega([&] { return vigilado.isNull(); }));
}

} // namespace
