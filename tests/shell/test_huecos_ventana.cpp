// Windows and doors in the real main window: their handles reached with the
// mouse on the sheet, "Eliminar" and the Delete key, a zoom step, and the
// sheet's painting of their segments.
#include "HuecosPrueba.h"
#include "VentanaPrueba.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "openings/ui/PuertaProp.h"
#include "openings/ui/VentanaProp.h"
#include "platform/ui/BotonImagen.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class ConHuecos : public VentanaMostrada<Planzor> {
protected:
    void SetUp() override {
        VentanaMostrada::SetUp();
        Activar();
        Dibujar();
    }

    // Wall 1 drawn by its kernel at zoom 0.5 from (1500, 1500), windows 1 and 2
    // and doors 1 and 2 in it drawn by theirs, their handles white as opening a
    // drawing leaves them.
    void Dibujar() {
        ElementoPared& p = d.Pared.Cargar(1);
        p.InicialX = 1500;
        p.InicialY = 1500;
        p.Tipo = TipoPared::Muro;
        p.Longitud = 8000;
        p.Estado = EstadoElemento::Edicion;
        PintarPared(d, 1, false);
        d.NumPared = 2;
        for (int16_t n : {int16_t(1), int16_t(2)}) {
            ElementoVentana& v = CargarVentana(d, n, 1);
            v.Alineacion = AlineacionHueco::Izquierda;
            v.Distancia = 1500 * n - 1100;
            PintarVentana(d, n);
            ElementoPuerta& e = CargarPuerta(d, n, 1);
            e.Alineacion = AlineacionHueco::Derecha;
            e.Distancia = 2000 * n - 1600;
            e.OrientacionLateral = n == 1 ? LadoPuerta::Doble : LadoPuerta::Izquierda;
            PintarPuerta(d, n);
            d.VentanaPick(n).BackColor = kBlanco;
            d.PuertaPick(n).BackColor = kBlanco;
        }
        d.ElementoActivo = Activo::Ninguno();
        w.AplicarVista();
        Quieto();
    }

    // The pointer onto a point of the sheet, from a point of the bare sheet.
    void Apuntar(QPoint p) {
        QTest::mouseMove(w.Picture1(), QPoint(2, 2));
        QTest::mouseMove(w.Picture1(), p);
        Quieto();
    }
    void Pulsar(const Asa& a) {
        Apuntar(Centro(a));
        QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, Centro(a));
        Quieto();
    }
};

struct Clase {
    const char* nombre;
    bool puerta;
    Modo colocar; // the mode in which a new one waits for its wall
};

class HuecosEnVentana : public ConHuecos, public ::testing::WithParamInterface<Clase> {
protected:
    bool Puerta() const { return GetParam().puerta; }
    const Asa& Pick(int16_t n = 1) const {
        return Puerta() ? d.PuertaPick.Leer(n) : d.VentanaPick.Leer(n);
    }
    bool Existe(int16_t n) const { return Puerta() ? d.Puerta.Existe(n) : d.Ventana.Existe(n); }
};

} // namespace

TEST_P(HuecosEnVentana, PasarPulsarYSoltarSobreElAsa) {
    const QPoint p = Centro(Pick());
    Apuntar(p);
    EXPECT_EQ(Pick().BackColor, kResaltado);
    EXPECT_EQ(d.ModoActual, Modo::Flecha);
    EXPECT_EQ(w.Picture1()->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, p);
    EXPECT_EQ(Pick().BackColor, kRojo);
    EXPECT_EQ(d.ElementoActivo, Puerta() ? TipoElemento::Puerta : TipoElemento::Ventana);
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_TRUE(w.Picture1()->hasFocus());

    // Onto the other handle: the red one stays red.
    Apuntar(Centro(Pick(2)));
    EXPECT_EQ(Pick(2).BackColor, kResaltado);
    EXPECT_EQ(Pick().BackColor, kRojo);

    // Off the handles onto the bare sheet: back to "Aspa", the hover cleared.
    QTest::mouseMove(w.Picture1(), QPoint(2, 2));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(Pick(2).BackColor, kBlanco);
    EXPECT_EQ(Pick().BackColor, kRojo);

    // A press on the bare sheet sets the selection back to white.
    QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Pick().BackColor, kBlanco);
}

TEST_P(HuecosEnVentana, EnSuColocacionElAsaNoSeResalta) {
    d.ModoActual = GetParam().colocar;
    Apuntar(Centro(Pick()));
    EXPECT_EQ(Pick().BackColor, kBlanco);
    EXPECT_EQ(d.ModoActual, GetParam().colocar);
}

TEST_P(HuecosEnVentana, DobleClicAbreSuDialogo) {
    QString abierto;
    servicios.dialogos.push_back([&](QDialog& dlg) {
        abierto = dlg.metaObject()->className();
        dlg.reject();
    });
    const QPoint p = Centro(Pick(2));
    Apuntar(p);
    QTest::mouseDClick(w.Picture1(), Qt::LeftButton, {}, p);
    Quieto();
    EXPECT_EQ(abierto, Puerta() ? QStringLiteral("PuertaProp") : QStringLiteral("VentanaProp"));
    EXPECT_EQ(d.IndiceActivo, 2);
}

// The Delete key takes opening 1 and "Eliminar" opening 2; nothing else goes,
// and a second Delete finds an empty slot.
TEST_P(HuecosEnVentana, SuprYEliminarBorranElHuecoSeleccionado) {
    Pulsar(Pick(1));
    QTest::keyClick(w.Picture1(), Qt::Key_Delete);
    Quieto();
    EXPECT_FALSE(Existe(1));
    EXPECT_EQ(d.ElementoActivo, Puerta() ? TipoElemento::Puerta : TipoElemento::Ventana);
    EXPECT_EQ(d.IndiceActivo, 1);
    // The selection names the empty slot: a second Delete takes nothing else
    // and asks nothing.
    QTest::keyClick(w.Picture1(), Qt::Key_Delete);
    Quieto();
    EXPECT_TRUE(Existe(2));
    EXPECT_TRUE((Puerta() ? d.PuertaPick : d.VentanaPick).Existe(2));
    EXPECT_TRUE(d.Pared.Existe(1));
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_TRUE(servicios.mensajes.empty());

    Pulsar(Pick(2));
    QTest::mouseClick(w.BttPrincipal(7), Qt::LeftButton);
    Quieto();
    EXPECT_FALSE(Existe(2));
    for (int16_t n : {int16_t(1), int16_t(2)}) {
        EXPECT_FALSE((Puerta() ? d.PuertaPick : d.VentanaPick).Existe(n));
        EXPECT_FALSE(Puerta() ? d.LineaPuerta.Existe(n, 1) : d.LineaVentana.Existe(n, 1));
        EXPECT_TRUE(Puerta() ? d.Ventana.Existe(n) : d.Puerta.Existe(n));
    }
    EXPECT_TRUE(d.Pared.Existe(1));
    EXPECT_TRUE(servicios.mensajes.empty());
    // Nothing is left to hit where the handles were.
    Apuntar(QPoint(2, 2));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

INSTANTIATE_TEST_SUITE_P(Huecos, HuecosEnVentana,
                         ::testing::Values(Clase{"Ventana", false, Modo::Ventana},
                                           Clase{"Puerta", true, Modo::Puerta}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A zoom step redraws every window and door from its wall's new face and leaves
// every handle white but the selection's, which is kept red.
TEST_F(ConHuecos, ElZoomLosRedibujaYElSeleccionadoSigueRojo) {
    const float jamba = d.LineaVentana.Leer(2, 1).X1;
    const float hoja = d.LineaPuerta.Leer(1, 5).Y2;
    Pulsar(d.VentanaPick.Leer(1));
    ASSERT_EQ(d.VentanaPick.Leer(1).BackColor, kRojo);
    QTest::mouseClick(w.BttPrincipal(4), Qt::LeftButton);
    Quieto();
    ASSERT_EQ(d.FactorZoomActual, 1.0);
    EXPECT_EQ(d.LineaVentana.Leer(2, 1).X1, 2 * jamba);
    EXPECT_EQ(d.LineaPuerta.Leer(1, 5).Y2, 2 * hoja);
    EXPECT_EQ(d.VentanaPick.Leer(1).Width, 200);
    EXPECT_EQ(d.PuertaPick.Leer(2).Width, 200);
    for (int16_t n : {int16_t(1), int16_t(2)}) {
        EXPECT_EQ(d.VentanaPick.Leer(n).BackColor, n == 1 ? kRojo : kBlanco) << n;
        EXPECT_EQ(d.PuertaPick.Leer(n).BackColor, kBlanco) << n;
    }
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Ventana);
    EXPECT_EQ(d.IndiceActivo, 1);
    // Delete acts on the one shown red.
    QTest::keyClick(w.Picture1(), Qt::Key_Delete);
    EXPECT_FALSE(d.Ventana.Existe(1));

    // A door likewise.
    Pulsar(d.PuertaPick.Leer(2));
    ASSERT_EQ(d.PuertaPick.Leer(2).BackColor, kRojo);
    QTest::mouseClick(w.BttPrincipal(4), Qt::LeftButton);
    Quieto();
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Puerta);
    EXPECT_EQ(d.IndiceActivo, 2);
    EXPECT_EQ(d.PuertaPick.Leer(2).BackColor, kRojo);
    EXPECT_EQ(d.PuertaPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(d.VentanaPick.Leer(2).BackColor, kBlanco);

    // A selected wall keeps its red handles through the step.
    const Asa& pared = d.ParedPickCentro.Leer(1);
    Pulsar(pared);
    QTest::mouseClick(w.BttPrincipal(4), Qt::LeftButton);
    Quieto();
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kRojo);
    EXPECT_EQ(d.PuertaPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(d.PuertaPick.Leer(2).BackColor, kBlanco);
}

namespace {

// How much of segment s is inked in the sheet's picture: dark pixels within
// 0.75 pixel of its middle 70 %, over its length along its longer axis.
double Tinta(const QImage& img, const Segmento& s) {
    const double x1 = s.X1 / 15, y1 = s.Y1 / 15, x2 = s.X2 / 15, y2 = s.Y2 / 15;
    const double dx = x2 - x1, dy = y2 - y1, largo = std::hypot(dx, dy);
    int oscuros = 0;
    for (int y = int(std::min(y1, y2)) - 1; y <= int(std::max(y1, y2)) + 1; ++y)
        for (int x = int(std::min(x1, x2)) - 1; x <= int(std::max(x1, x2)) + 1; ++x) {
            const double t = ((x - x1) * dx + (y - y1) * dy) / (largo * largo);
            const double dist = std::fabs((x - x1) * dy - (y - y1) * dx) / largo;
            if (t > 0.15 && t < 0.85 && dist <= 0.75 && img.valid(x, y) &&
                qGray(img.pixel(x, y)) < 128)
                ++oscuros;
        }
    return oscuros / (0.7 * std::max(std::fabs(dx), std::fabs(dy)));
}

} // namespace

// The swing lines are dotted, the leaves solid.
TEST_F(ConHuecos, LaHojaContinuaYSuGiroPunteado) {
    d.Puerta(2).Longitud = 2000;
    PintarPuerta(d, 2);
    w.AplicarVista();
    const QImage img = w.Picture1()->grab().toImage();
    EXPECT_GT(Tinta(img, d.LineaPuerta.Leer(2, 5)), 0.9);
    const double giro = Tinta(img, d.LineaPuerta.Leer(2, 8));
    EXPECT_GT(giro, 0.25);
    EXPECT_LT(giro, 0.75);
}
