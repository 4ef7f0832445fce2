// The whole road of a window or a door in the real main window, with real mouse
// events: the palette button, a click on a wall, the dialog, "Aplicar", the
// opening drawn on the sheet; "Definir" on it; with immediate drag on and off.
#include "VentanaPrueba.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/ui/BotonImagen.h"
#include "shell/Hoja.h"
#include "shell/PanelPaletas.h"
#include "shell/Planzor.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ColocarEnVentana : public VentanaMostrada<Planzor> {
protected:
    void SetUp() override {
        VentanaMostrada::SetUp();
        Activar();
    }

    // The palette button, then a click on the wall's centre handle, the pointer
    // brought there first as a user's hand does.
    void ColocarCon(int boton, int16_t pared) {
        QTest::mouseClick(w.Paletas()->BttUsuario(boton), Qt::LeftButton, {}, QPoint(10, 10));
        Hoja* hoja = w.Picture1();
        const QPoint centro = Centro(d.ParedPickCentro.Leer(pared));
        QTest::mouseMove(hoja, centro);
        QTest::mouseClick(hoja, Qt::LeftButton, {}, centro);
        Quieto();
    }
    // The dialog expected, its length box set and the button of that name pressed.
    void Responder(const char* dialogo, const char* longitud, const char* boton) {
        servicios.dialogos.push_back([=](QDialog& dlg) {
            EXPECT_EQ(dlg.objectName(), QString::fromLatin1(dialogo));
            if (longitud)
                dlg.findChild<QLineEdit*>(QStringLiteral("txtLongitud"))
                    ->setText(QString::fromLatin1(longitud));
            QTest::mouseClick(dlg.findChild<QPushButton*>(QString::fromLatin1(boton)),
                              Qt::LeftButton);
        });
    }
    // Whether the sheet shows ink at a point of a segment, halfway along it.
    bool Tinta(const Segmento& s) {
        const QImage imagen = w.Picture1()->grab().toImage();
        const int x = int(std::lround((s.X1 + s.X2) / 30));
        const int y = int(std::lround((s.Y1 + s.Y2) / 30));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(imagen.pixel(x + dx, y + dy)) < 100)
                    return true;
        return false;
    }
};

TEST_F(ColocarEnVentana, UnaVentanaDesdeLaPaletaHastaLaHojaConArrastreONo) {
    for (bool NoDrag : {true, false}) {
        SCOPED_TRACE(NoDrag);
        d.NoDrag = NoDrag;
        const int16_t p = NuevaPared(1500, NoDrag ? 1500 : 3000, 0, "Muro");
        Responder("VentanaProp", "1,5", "Command1");
        ColocarCon(5, p); // "Ventana"
        EXPECT_TRUE(servicios.dialogos.empty());
        const int16_t n = int16_t(d.NumVentana - 1);
        ASSERT_TRUE(d.Ventana.Existe(n));
        const ElementoVentana& v = d.Ventana.Leer(n);
        EXPECT_EQ(v.Estado, EstadoElemento::Edicion);
        EXPECT_EQ(v.NumeroPared, p);
        EXPECT_EQ(v.Tipo, TipoPared::Muro);
        EXPECT_DOUBLE_EQ(v.Longitud, 1500);
        EXPECT_EQ(d.ModoActual, Modo::Aspa);
        EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, d.TotalGrupos);
        ASSERT_TRUE(d.LineaVentana.Existe(n, kJamba1));
        EXPECT_TRUE(Tinta(d.LineaVentana.Leer(n, kJamba1)));
        EXPECT_TRUE(Tinta(d.LineaVentana.Leer(n, kJamba2)));
        EXPECT_EQ(d.VentanaPick.Leer(n).BackColor, kRojo);
    }
    EXPECT_EQ(d.TotalGrupos, 2);
}

TEST_F(ColocarEnVentana, UnaPuertaCanceladaNoQuedaYUnaAplicadaSeDibuja) {
    const int16_t p = NuevaPared(1500, 1500, 0, "Tabique");
    Responder("PuertaProp", nullptr, "Command2");
    ColocarCon(4, p); // "Puerta"
    EXPECT_FALSE(d.Puerta.Existe(1));
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 0);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);

    servicios.dialogos.push_back([](QDialog& dlg) {
        QTest::mouseClick(dlg.findChild<QRadioButton*>(QStringLiteral("optHojas(1)")),
                          Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    ColocarCon(4, p);
    ASSERT_TRUE(d.Puerta.Existe(2));
    EXPECT_EQ(d.Puerta.Leer(2).OrientacionLateral, LadoPuerta::Doble);
    EXPECT_EQ(d.Pared.Leer(p).NumeroGrupo, 1);
    EXPECT_TRUE(Tinta(d.LineaPuerta.Leer(2, kHoja1)));
    EXPECT_TRUE(Tinta(d.LineaPuerta.Leer(2, kHoja2)));
}

// The opening just drawn is the selection: "Definir" opens its dialog.
TEST_F(ColocarEnVentana, DefinirAbreElDialogoDeLaVentanaYDeLaPuerta) {
    const int16_t p = NuevaPared(1500, 1500, 0, "Muro");
    Responder("VentanaProp", nullptr, "Command1");
    ColocarCon(5, p);
    Responder("VentanaProp", "2", "Command1");
    QTest::mouseClick(w.BttPrincipal(5), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(d.Ventana.Leer(1).Longitud, 2000);

    Responder("PuertaProp", nullptr, "Command1");
    ColocarCon(4, p);
    Responder("PuertaProp", "0,9", "Command1");
    QTest::mouseClick(w.BttPrincipal(5), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(d.Puerta.Leer(1).Longitud, 900);
    EXPECT_TRUE(servicios.dialogos.empty());
}

} // namespace
