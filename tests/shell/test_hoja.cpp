#include "ControlPrueba.h"
#include "VentanaPrueba.h"

#include "platform/Cursores.h"
#include "platform/EventosVB.h"
#include "sheet/Desplazamiento.h"
#include "shell/Regla.h"
#include "walls/ui/ParedProp.h"

#include <algorithm>

#include <QScrollBar>
#include <QSignalSpy>

TEST_F(Ventana, ArrastrarLaHojaConElBotonIzquierdo) {
    Hoja* hoja = w.Picture1();
    QTest::mousePress(hoja, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(d.ElementoActivo, Activo::Hoja());
    QTest::mouseMove(hoja, QPoint(60, 80));
    const Banda& v = d.Vector.Leer();
    EXPECT_TRUE(v.Visible);
    EXPECT_EQ(v.X1, 1500);
    EXPECT_EQ(v.X2, 900);
    EXPECT_EQ(v.Y2, 1200);
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_FALSE(d.Vector.Leer().Visible);
    EXPECT_EQ(d.IncrementoX, -600);
    EXPECT_EQ(d.IncrementoY, -300);
    // 600 of 2275 twips of overhang: 26 %, so -591.5; 300 of 4735: 6 %, so -284.1.
    EXPECT_EQ(d.Picture1.Leer().Left, -591.5f);
    EXPECT_FLOAT_EQ(d.Picture1.Leer().Top, -284.1f);
    EXPECT_EQ(w.HScroll1()->value(), 26);
    EXPECT_EQ(w.VScroll1()->value(), 6);
    EXPECT_EQ(hoja->pos(), QPoint(-39, -19));
}

TEST_F(Ventana, ElArrastreSeDetieneEnLosBordes) {
    Hoja* hoja = w.Picture1();
    QTest::mousePress(hoja, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(hoja, QPoint(300, 300)); // towards the origin: nothing beyond it
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(d.Picture1.Leer().Left, 0);
    EXPECT_EQ(d.Picture1.Leer().Top, 0);

    QTest::mousePress(hoja, Qt::LeftButton, {}, QPoint(600, 600));
    QTest::mouseMove(hoja, QPoint(10, 10)); // far past the other edges: flush
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(d.Picture1.Leer().Left, -2275);
    EXPECT_EQ(d.Picture1.Leer().Top, -4735);
    EXPECT_EQ(w.HScroll1()->value(), 100);
    EXPECT_EQ(w.VScroll1()->value(), 100);
}

TEST_F(Ventana, ConElBotonDerechoNoSeArrastra) {
    Hoja* hoja = w.Picture1();
    QTest::mousePress(hoja, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseMove(hoja, QPoint(20, 30));
    EXPECT_EQ(d.Vector.Leer().X2, 1500); // the band's far end stays at the press point
    QTest::mouseRelease(hoja, Qt::RightButton, {}, QPoint(20, 30));
    EXPECT_EQ(d.Picture1.Leer().Left, 0);
    EXPECT_EQ(d.Picture1.Leer().Top, 0);
    EXPECT_FALSE(d.Vector.Leer().Visible);
}

TEST_F(Ventana, LaPulsacionDevuelveABlancoLaSeleccion) {
    // Red handles of the wall, window and door in slot 5; the selection's kind goes white.
    const auto rojas = [&] {
        for (auto* asas :
             {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick}) {
            if (!asas->Existe(5))
                asas->Cargar(5);
            (*asas)(5).BackColor = kRojo;
        }
    };
    const auto color = [&](const ArregloGrafico<Asa, 1>& asas) {
        return std::as_const(asas)(5).BackColor;
    };
    struct Caso {
        TipoElemento activo;
        std::vector<const ArregloGrafico<Asa, 1>*> blancas;
    };
    const Caso casos[] = {
        {TipoElemento::Pared, {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro}},
        {TipoElemento::Ventana, {&d.VentanaPick}},
        {TipoElemento::Puerta, {&d.PuertaPick}},
        {TipoElemento::MblMesa, {}},
    };
    for (const Caso& c : casos) {
        const std::string nombre = NombreArreglo(c.activo).toStdString();
        rojas();
        d.ElementoActivo = c.activo;
        d.IndiceActivo = 5;
        d.ModoActual = Modo::Seleccion; // no pan
        QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(400, 400));
        int blancas = 0;
        for (auto* asas :
             {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick}) {
            const bool esperada = std::count(c.blancas.begin(), c.blancas.end(), asas) > 0;
            EXPECT_EQ(color(*asas), esperada ? kBlanco : kRojo) << nombre;
            blancas += color(*asas) == kBlanco;
        }
        EXPECT_EQ(blancas, int(c.blancas.size())) << nombre;
        EXPECT_EQ(d.ElementoActivo, c.activo) << nombre; // kept outside "Aspa"
        EXPECT_FALSE(d.Vector.Leer().Visible);
    }
}

TEST_F(Ventana, UnaParedNuevaTomaElPuntoExactoDondeSeSueltaYAbreSuDialogo) {
    d.Pared.Cargar(1);
    d.NumPared = 2;
    d.Iman = true;
    d.ModoActual = Modo::Pared;
    d.Picture1().MouseIcon = Puntero::IcoPared;
    bool mostrado = false;
    servicios.dialogos.push_back([&](QDialog& dialogo) {
        mostrado = true;
        auto* prop = dynamic_cast<ParedProp*>(&dialogo);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->VarPared, 1);
        EXPECT_EQ(d.Pared.Leer(1).InicialX, 1230);
        EXPECT_EQ(d.Pared.Leer(1).InicialY, 2010);
        EXPECT_EQ(d.ModoActual, Modo::Aspa);
        EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Cruz);
        dialogo.reject();
    });
    QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, Px(1230, 2010));
    EXPECT_TRUE(mostrado);
}

TEST_F(Ventana, ElPunteroSobreLaHojaVuelveDeFlechaAAspa) {
    for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
        asas->Cargar(2).BackColor = kResaltado;
    d.VentanaPick.Cargar(3).BackColor = kRojo;
    d.ParedResaltada = 2;
    d.VentanaResaltada = 3;
    d.PuertaResaltada = 4; // a door that is gone
    d.ModoActual = Modo::Flecha;
    QTest::mousePress(w.Picture1(), Qt::RightButton, {}, QPoint(40, 40));
    QTest::mouseMove(w.Picture1(), QPoint(50, 50));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
        EXPECT_EQ(std::as_const(*asas)(2).BackColor, kBlanco);
    EXPECT_EQ(std::as_const(d.VentanaPick)(3).BackColor, kRojo); // selected: stays red
    QTest::mouseRelease(w.Picture1(), Qt::RightButton, {}, QPoint(50, 50));
}

TEST_F(Ventana, EnSeleccionUnaParedRojaConservaLosResaltados) {
    d.ParedPick.Cargar(2).BackColor = kRojo;
    d.VentanaPick.Cargar(3).BackColor = kResaltado;
    d.ParedResaltada = 2;
    d.VentanaResaltada = 3;
    d.ModoActual = Modo::Seleccion;
    Apuntar(w.Picture1(), QPoint(50, 50));
    EXPECT_EQ(std::as_const(d.VentanaPick)(3).BackColor, kResaltado);
    d.ParedPick(2).BackColor = kResaltado; // not selected: every highlight goes
    Apuntar(w.Picture1(), QPoint(60, 60));
    EXPECT_EQ(std::as_const(d.ParedPick)(2).BackColor, kBlanco);
    EXPECT_EQ(std::as_const(d.VentanaPick)(3).BackColor, kBlanco);
    EXPECT_EQ(d.ModoActual, Modo::Seleccion);
}

TEST_F(Ventana, DobleClicEnLaHojaCentraYAcoplaLaRegla) {
    const QPoint p = EnVentana(QPoint(100, 100));
    QTest::mouseDClick(ventana(), Qt::LeftButton, {}, p);
    EXPECT_EQ(d.Regla.Leer().Orientacion, OrientacionRegla::HID);
    EXPECT_EQ(d.Regla.Leer().Left, 2342.5f);
    EXPECT_EQ(w.ReglaControl()->geometry(), QRect(156, 164, 203, 24));
    QTest::mouseDClick(ventana(), Qt::LeftButton, {}, p);
    EXPECT_EQ(d.Regla.Leer().Orientacion, OrientacionRegla::VAB);
    EXPECT_EQ(d.Regla.Leer().Left, 7345);
    EXPECT_EQ(w.ReglaControl()->geometry(), QRect(490, 0, 24, 203));

    d.ModoActual = Modo::Seleccion; // only in "Aspa"
    QTest::mouseDClick(ventana(), Qt::LeftButton, {}, p);
    EXPECT_EQ(d.Regla.Leer().Orientacion, OrientacionRegla::VAB);
}

TEST_F(Ventana, LaReglaSeArrastraYSeOcultaConDobleClic) {
    Regla* regla = w.ReglaControl();
    const QRect antes = regla->geometry();
    QTest::mousePress(regla, Qt::LeftButton, {}, QPoint(10, 27)); // 405 twips down
    EXPECT_EQ(d.AgarreY, 405);
    QTest::mouseMove(regla, QPoint(10 - 67, 27)); // 1005 twips to the left
    QTest::mouseRelease(regla, Qt::LeftButton, {}, QPoint(10 - 67, 27));
    EXPECT_EQ(d.Regla.Leer().Left, 7345 - 1005);
    EXPECT_EQ(regla->geometry(), antes.translated(-67, 0));

    Apuntar(regla, QPoint(20, 20)); // no button: stays
    EXPECT_EQ(d.Regla.Leer().Left, 7345 - 1005);

    QTest::mouseDClick(ventana(), Qt::LeftButton, {}, regla->mapTo(&w, QPoint(5, 5)));
    EXPECT_FALSE(regla->isVisible());
    EXPECT_FALSE(d.Regla.Leer().Visible);
    QTest::mouseDClick(ventana(), Qt::LeftButton, {}, EnVentana(QPoint(100, 100)));
    EXPECT_TRUE(regla->isVisible());
    EXPECT_EQ(d.Regla.Leer().Orientacion, OrientacionRegla::VAB); // it had left its dock
}

TEST_F(Ventana, LaBarraMueveLaHoja) {
    QScrollBar* barra = w.HScroll1();
    // A click on the bar's track right of the box: one large step.
    QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() - 30, barra->height() / 2));
    EXPECT_EQ(barra->value(), 10);
    EXPECT_EQ(d.HScroll1.Leer().Value, 10);
    EXPECT_EQ(d.Picture1.Leer().Left, -227.5f);
    EXPECT_EQ(w.Picture1()->x(), -15);
}

TEST_F(Ventana, SinDesbordeLaBarraQuedaInactiva) {
    ColocarHoja(d, 0, 0, 5000, 20000);
    w.AplicarVista();
    EXPECT_FALSE(w.HScroll1()->isEnabled());
    EXPECT_TRUE(w.VScroll1()->isEnabled());
}

namespace {

struct Evento {
    EventoRaton evento;
    AsaEnPunto asa;
    int Button;
    float X, Y;
};

class Asas : public Ventana {
protected:
    std::vector<Evento> eventos;
    int eventosHoja = 0;

    void SetUp() override {
        Ventana::SetUp();
        d.ParedPick.Cargar(3) = Asa{1500, 1500, 90, 90, kBlanco, true, 1};
        d.VentanaPick.Cargar(2) = Asa{1545, 1545, 90, 90, kBlanco, true, 2};
        Hoja* h = w.Picture1();
        QObject::connect(h, &Hoja::EventoAsa,
                         [this](EventoRaton e, AsaEnPunto a, int b, int, float x, float y) {
                             eventos.push_back({e, a, b, x, y});
                         });
        for (auto senal : {&Hoja::MouseDown, &Hoja::MouseMove, &Hoja::MouseUp})
            QObject::connect(h, senal, [this](int, int, float, float) { ++eventosHoja; });
        QObject::connect(h, &Hoja::DblClick, [this] { ++eventosHoja; });
    }
};

const AsaEnPunto kVentana{TipoAsa::VentanaPick, 2};
const AsaEnPunto kPared{TipoAsa::ParedPick, 3};

} // namespace

TEST_F(Asas, PulsarArrastrarYSoltarVanAlAsaDeDelante) {
    Hoja* h = w.Picture1();
    QTest::mousePress(h, Qt::LeftButton, {}, Px(1560, 1560));
    QTest::mouseMove(h, Px(3000, 1560)); // captured: still the window's handle
    QTest::mouseRelease(h, Qt::LeftButton, {}, Px(3000, 1560));
    ASSERT_EQ(eventos.size(), 3u);
    EXPECT_EQ(eventos[0].evento, EventoRaton::MouseDown);
    EXPECT_EQ(eventos[0].asa, kVentana);
    EXPECT_EQ(eventos[0].Button, vbLeftButton);
    EXPECT_EQ(eventos[0].X, 15);
    EXPECT_EQ(eventos[0].Y, 15);
    EXPECT_EQ(eventos[1].evento, EventoRaton::MouseMove);
    EXPECT_EQ(eventos[1].asa, kVentana);
    EXPECT_EQ(eventos[1].X, 3000 - 1545);
    EXPECT_EQ(eventos[2].evento, EventoRaton::MouseUp);
    EXPECT_EQ(eventos[2].asa, kVentana);
    EXPECT_EQ(eventosHoja, 0);
    EXPECT_FALSE(d.Vector.Leer().Visible); // no pan
}

TEST_F(Asas, ElPunteroSinBotonVaAlAsaQueTieneDebajo) {
    Apuntar(w.Picture1(), Px(1515, 1515));
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].asa, kPared);
    EXPECT_EQ(eventos[0].Button, 0);
    EXPECT_EQ(eventos[0].X, 15);
    Apuntar(w.Picture1(), Px(300, 300));
    EXPECT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventosHoja, 1);
}

TEST_F(Asas, DobleClicEnUnAsa) {
    QTest::mouseDClick(ventana(), Qt::LeftButton, {}, EnVentana(Px(1515, 1515)));
    std::vector<EventoRaton> tipos;
    for (const Evento& e : eventos)
        if (e.evento != EventoRaton::MouseMove)
            tipos.push_back(e.evento);
    const std::vector<EventoRaton> esperados{EventoRaton::MouseDown, EventoRaton::MouseUp,
                                             EventoRaton::DblClick, EventoRaton::MouseUp};
    EXPECT_EQ(tipos, esperados);
    for (const Evento& e : eventos)
        EXPECT_EQ(e.asa, kPared);
    EXPECT_EQ(d.Regla.Leer().Orientacion, OrientacionRegla::VAB); // not the sheet's
}

TEST_F(Asas, UnAsaQueDesapareceSueltaLaCaptura) {
    Hoja* h = w.Picture1();
    QTest::mousePress(h, Qt::LeftButton, {}, Px(1560, 1560));
    d.VentanaPick.Descargar(2);
    QTest::mouseMove(h, Px(1800, 1800));
    QTest::mouseRelease(h, Qt::LeftButton, {}, Px(1800, 1800));
    EXPECT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventosHoja, 1); // the release goes to what lies under the pointer
}

TEST_F(Asas, LaHojaPintaLasAsas) {
    d.ParedPick(3).BackColor = kRojo;
    const QImage im = w.Picture1()->grab(QRect(95, 95, 20, 20)).toImage();
    EXPECT_EQ(im.pixelColor(7, 7), QColor(Qt::red)); // 1530 twips: the wall's handle alone
}

namespace {

struct Simbolo : QWidget, ControlPrueba {
    using QWidget::QWidget;
};

} // namespace

TEST_F(Ventana, SoltarUnControlLoDejaConSuAgarreEnElPunto) {
    auto* s = new Simbolo(w.Picture1());
    d.AgarreX = 120;
    d.AgarreY = 45;
    w.Picture1_DragDrop(s, 3000, 1500);
    EXPECT_EQ(s->left, 2880);
    EXPECT_EQ(s->top, 1455);
    w.Picture1_DragDrop(w.Picture1(), 10, 10); // not a movable control: nothing
}
