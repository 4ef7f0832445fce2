// Walls worked with the real mouse on the real sheet: the sheet's handle events
// reach the wall handlers as the main window passes them, and its own release in
// mode "Pared" opens the wall dialog for the new wall.
#include "walls/InteraccionParedes.h"
#include "walls/ui/Paralelas.h"
#include "walls/ui/ParedProp.h"

#include "Esperas.h"
#include "ServiciosPrueba.h"
#include "sheet/Movimiento.h"
#include "shell/Hoja.h"
#include "walls/KernelPared.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// The main window's side of the wall interaction, on the shell's own routines.
class EntornoHoja : public EntornoParedes {
public:
    EntornoHoja(Dibujo& d, QWidget& principal) : d_(d), principal_(principal) {}
    void Movimiento(Asa& ObjetoMovido, float X, float Y) override {
        movida_ = AsaMovible(ObjetoMovido);
        d_.ObjetoMovido = &movida_;
        ::Movimiento(d_, X, Y);
    }
    void IniciarArrastre(int16_t) override {}
    void EnfocarHoja() override {}
    void PunteroFlecha() override {}
    void PunteroCruz() override {}
    QWidget* VentanaPrincipal() override { return &principal_; }
    void DesmarcarVentana(int16_t) override {}
    void DesmarcarPuerta(int16_t) override {}
    void EliminarHuecosPared(int16_t) override {}

private:
    Dibujo& d_;
    QWidget& principal_;
    Asa nada_;
    AsaMovible movida_{nada_};
};

class RatonParedes : public ::testing::Test {
protected:
    void SetUp() override {
        d.FactorZoomActual = 1.0;
        ventana.resize(720, 520);
        hoja = new Hoja(d, &ventana);
        hoja->setGeometry(0, 0, 700, 500);
        // The handle events as the main window hands them to the walls.
        QObject::connect(hoja, &Hoja::EventoAsa, hoja,
                         [this](EventoRaton ev, AsaEnPunto a, int B, int S, float X, float Y) {
                             AsaPared asa = AsaPared::Inicio;
                             if (a.Tipo == TipoAsa::ParedPickBIS)
                                 asa = AsaPared::Fin;
                             else if (a.Tipo == TipoAsa::ParedPickCentro)
                                 asa = AsaPared::Centro;
                             else if (a.Tipo != TipoAsa::ParedPick)
                                 return;
                             switch (ev) {
                             case EventoRaton::MouseDown:
                                 w.MouseDown(asa, a.Index, B, S, X, Y);
                                 break;
                             case EventoRaton::MouseMove:
                                 w.MouseMove(asa, a.Index, B, S, X, Y);
                                 break;
                             case EventoRaton::MouseUp:
                                 w.ParedPick_MouseUp(a.Index, B, S, X, Y);
                                 break;
                             case EventoRaton::DblClick:
                                 w.DblClick(asa, a.Index);
                                 break;
                             }
                         });
        // Pressing the sheet sets the selected wall's handles back to white.
        QObject::connect(hoja, &Hoja::MouseDown, hoja, [this](int, int, float, float) {
            if (d.ElementoActivo == TipoElemento::Pared)
                DesmarcarPared(d, d.IndiceActivo);
        });
        // The sheet's release in mode "Pared" gives the new wall its start point.
        QObject::connect(hoja, &Hoja::MouseUp, hoja, [this](int, int, float X, float Y) {
            if (d.ModoActual != Modo::Pared)
                return;
            const int16_t nueva = int16_t(d.NumPared - 1);
            d.Pared(nueva).InicialX = X;
            d.Pared(nueva).InicialY = Y;
            d.ModoActual = Modo::Aspa;
            MostrarParedProp(d, &ventana, nueva);
        });
        ventana.show();
        ASSERT_TRUE(VentanaExpuesta(&ventana));
    }

    // The palette button "Muro", "Tabique" or "Pilar".
    void BotonPared(const QString& tipo) {
        const int16_t n = d.NumPared;
        ElementoPared& p = d.Pared.Cargar(n);
        p.Tipo = Codigo<TipoPared>::DeTexto(tipo);
        if (p.Tipo == TipoPared::Pilar) {
            p.AnchoMuro = p.AnchoTabique = p.Longitud = 300;
        }
        p.NumeroGrupo = 0;
        p.Estado = EstadoElemento::Nuevo;
        ++d.NumPared;
        d.ModoActual = Modo::Pared;
    }

    // A wall from the palette, placed by a click and set in its dialog.
    int16_t DibujarPared(const QString& tipo, QPoint inicio, const char* angulo,
                         const char* longitud, const char* ancho = nullptr) {
        BotonPared(tipo);
        const int16_t n = int16_t(d.NumPared - 1);
        s.dialogos.push_back([=](QDialog& dlg) {
            auto escribir = [&](const char* caja, const char* texto) {
                QLineEdit* c = dlg.findChild<QLineEdit*>(QString::fromUtf8(caja));
                ASSERT_NE(c, nullptr);
                c->selectAll();
                QTest::keyClicks(c, QString::fromUtf8(texto));
            };
            if (angulo)
                escribir("TxtAngulo", angulo);
            escribir("txtLongitud", longitud);
            if (ancho)
                escribir(tipo == QLatin1String("Tabique") ? "TxtAnchoTabique" : "TxtAnchoMuro",
                         ancho);
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("Botones(1)")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(hoja, Qt::LeftButton, {}, inicio);
        EXPECT_EQ(d.Pared(n).Estado, EstadoElemento::Edicion);
        return n;
    }

    // The pixel at the middle of a handle.
    QPoint En(const ArregloGrafico<Asa, 1>& asas, int16_t n) const {
        const Asa& a = asas(n);
        return QPoint(int(std::floor((a.Left + a.Width / 2) / 15)),
                      int(std::floor((a.Top + a.Height / 2) / 15)));
    }

    // The pointer onto p from elsewhere: one already resting there would not move.
    void Apuntar(QPoint p) {
        QTest::mouseMove(hoja, QPoint(1, 1));
        QTest::mouseMove(hoja, p);
    }

    void Clic(const ArregloGrafico<Asa, 1>& asas, int16_t n, Qt::MouseButton b = Qt::LeftButton) {
        const QPoint p = En(asas, n);
        Apuntar(p);
        QTest::mouseClick(hoja, b, {}, p);
    }

    Dibujo d;
    ServiciosPrueba s;
    QWidget ventana;
    Hoja* hoja = nullptr;
    EntornoHoja e{d, ventana};
    InteraccionParedes w{d, e};
};

TEST_F(RatonParedes, PasarPorEncimaMarcaLaPared) {
    const int16_t a = DibujarPared(QStringLiteral("Muro"), {100, 100}, "0", "4");
    const int16_t b = DibujarPared(QStringLiteral("Muro"), {100, 300}, "0", "4");
    Apuntar(En(d.ParedPick, a));
    EXPECT_EQ(d.ModoActual, Modo::Flecha);
    EXPECT_EQ(d.ParedPick(a).BackColor, kResaltado);
    QTest::mouseMove(hoja, En(d.ParedPickBIS, b)); // b is selected: it stays red
    EXPECT_EQ(d.ParedPick(a).BackColor, kBlanco);
    EXPECT_EQ(d.ParedPick(b).BackColor, kRojo);
}

// Pressing the centre handle and moving drags the whole wall; the release snaps it.
TEST_F(RatonParedes, ArrastrarPorElCentroYAlinear) {
    d.Iman = true;
    const int16_t a = DibujarPared(QStringLiteral("Tabique"), {100, 100}, "0", "3");
    const Segmento antes = d.LineaPared(a, kCara3);
    const QPoint p = En(d.ParedPickCentro, a);
    Apuntar(p);
    QTest::mousePress(hoja, Qt::LeftButton, {}, p);
    QTest::mouseMove(hoja, p + QPoint(10, 6));
    QTest::mouseMove(hoja, p + QPoint(21, 13));
    EXPECT_FLOAT_EQ(d.LineaPared(a, kCara3).X2, antes.X2 + 315);
    EXPECT_FLOAT_EQ(d.LineaPared(a, kCara3).Y2, antes.Y2 + 195);
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, p + QPoint(21, 13));
    // Start (1815, 1695) onto the grid of 100 twips.
    EXPECT_FLOAT_EQ(d.LineaPared(a, kCara1).X1, 1800);
    EXPECT_FLOAT_EQ(d.LineaPared(a, kCara1).Y1, 1600);
    EXPECT_FLOAT_EQ(d.Pared(a).InicialX, 1800);
    EXPECT_EQ(d.ParedPick(a).BackColor, kRojo);
}

TEST_F(RatonParedes, UnaParedAgrupadaNoSeArrastra) {
    const int16_t a = DibujarPared(QStringLiteral("Muro"), {100, 100}, "0", "4");
    d.Pared(a).NumeroGrupo = 1;
    const Segmento antes = d.LineaPared(a, kCara1);
    const QPoint p = En(d.ParedPick, a);
    Apuntar(p);
    QTest::mousePress(hoja, Qt::LeftButton, {}, p);
    QTest::mouseMove(hoja, p + QPoint(30, 30));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, p + QPoint(30, 30));
    EXPECT_EQ(d.LineaPared(a, kCara1).X1, antes.X1);
    EXPECT_EQ(d.ModoActual, Modo::Flecha);
}

TEST_F(RatonParedes, DobleClicAbreElDialogo) {
    const int16_t a = DibujarPared(QStringLiteral("Muro"), {100, 100}, "0", "4");
    const QPoint p = En(d.ParedPickBIS, a);
    Apuntar(p);
    int16_t abierto = 0;
    s.dialogos.push_back([&](QDialog& dlg) {
        abierto = static_cast<ParedProp&>(dlg).VarPared;
        QTest::mouseDClick(dlg.findChild<QWidget*>(QStringLiteral("EtiquetaAngulo(4)")),
                           Qt::LeftButton);
    });
    QTest::mouseClick(hoja, Qt::LeftButton, {}, p);
    QTest::mouseDClick(hoja, Qt::LeftButton, {}, p);
    EXPECT_EQ(abierto, a);
    EXPECT_EQ(d.Pared(a).Angulo, 45);
}

TEST_F(RatonParedes, ParalelaConElRaton) {
    const int16_t a = DibujarPared(QStringLiteral("Tabique"), {100, 100}, "0", "3");
    d.ModoActual = Modo::Seleccion;
    s.dialogos.push_back([](QDialog& dlg) {
        QTest::mouseClick(dlg.findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    Clic(d.ParedPickCentro, a);
    ASSERT_TRUE(d.Pared.Existe(a + 1));
    EXPECT_FLOAT_EQ(d.Pared(a + 1).InicialY, 1500 + 100 + 1000);
}

// A small flat: four outer walls joined at the corners, a partition in a T with
// the top wall, and a pillar, all with the mouse. PLANZOR_CAPTURA names a file
// for a picture of the sheet.
TEST_F(RatonParedes, UnPisoPequeno) {
    const int16_t arriba = DibujarPared(QStringLiteral("Muro"), {100, 100}, "0", "6");
    const int16_t izquierda = DibujarPared(QStringLiteral("Muro"), {100, 393}, "90", "4,4");
    const int16_t derecha = DibujarPared(QStringLiteral("Muro"), {487, 393}, "90", "4,4");
    const int16_t abajo = DibujarPared(QStringLiteral("Muro"), {100, 380}, "0", "6");
    const int16_t tabique = DibujarPared(QStringLiteral("Tabique"), {300, 113}, "-90", "2", "0,1");
    const int16_t pilar = DibujarPared(QStringLiteral("Pilar"), {200, 250}, nullptr, "0,3");

    const std::pair<int16_t, int16_t> esquinas[] = {
        {arriba, izquierda}, {arriba, derecha}, {abajo, izquierda}, {abajo, derecha}};
    for (auto [p, q] : esquinas) {
        d.ModoActual = Modo::PrimeraPared;
        Clic(d.ParedPickCentro, p);
        Clic(d.ParedPickCentro, q, Qt::RightButton);
        EXPECT_EQ(d.ModoActual, Modo::Aspa);
    }
    d.ModoActual = Modo::Union1;
    Clic(d.ParedPickCentro, arriba);
    Clic(d.ParedPickBIS, tabique);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    QTest::mouseMove(hoja, {650, 480});

    const int16_t grupo = d.Pared(arriba).NumeroGrupo;
    EXPECT_NE(grupo, 0);
    for (int16_t n : {izquierda, derecha, abajo, tabique})
        EXPECT_EQ(d.Pared(n).NumeroGrupo, grupo) << n;
    EXPECT_EQ(d.Pared(pilar).NumeroGrupo, 0);
    EXPECT_TRUE(s.mensajes.empty());
    // The corners close the outline: each outer wall's caps are hidden.
    for (int16_t n : {izquierda, derecha, abajo}) {
        EXPECT_FALSE(d.LineaPared(n, kExtremo1).Visible) << n;
        EXPECT_FALSE(d.LineaPared(n, kExtremo2).Visible) << n;
    }
    // The partition's stem meets the top wall's inner face.
    EXPECT_FLOAT_EQ(d.LineaPared(tabique, kCara1).Y1, 1700);

    if (const char* ruta = std::getenv("PLANZOR_CAPTURA"))
        hoja->grab().save(QString::fromLocal8Bit(ruta));
}

} // namespace
