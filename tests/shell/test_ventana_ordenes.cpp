// Zoom, "Definir", "Eliminar", the Delete key, "Opciones", "Nuevo", "Bitmap" and Timer2 in
// the real main window, driven by clicks and keys on its controls.
#include "VentanaPrueba.h"
#include "export/ui/ImageCrop.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ui/BotonImagen.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/PanelPaletas.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class VentanaOrdenes : public VentanaMostrada<Planzor> {
protected:
    void SetUp() override {
        VentanaMostrada::SetUp();
        Activar();
        w.Elementos()->IniciarArrastre = [](QWidget&) {};
        Quieto();
    }

    void Pulsar(BotonImagen* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // A symbol from its palette, selected and focused as the palette leaves it:
    // its control, while it keeps the focus.
    ControlMueble* NuevoSimbolo(int paleta, BotonImagen* (PanelPaletas::*boton)(int) const, int i,
                                TipoMueble tipo) {
        Pulsar(w.Paletas()->BttTipo(paleta));
        Pulsar((w.Paletas()->*boton)(i));
        Quieto();
        return Prestado(*w.Picture1(), tipo, int16_t(d.Num(ElementoDe(tipo)) - 1));
    }

    // Presses and releases a wall's start handle: the wall is selected, red.
    void PulsarPared(int16_t n) {
        const Asa& a = d.ParedPick.Leer(n);
        const QPoint p(int((a.Left + a.Width / 2) / 15), int((a.Top + a.Height / 2) / 15));
        QTest::mouseMove(w.Picture1(), p);
        QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, p);
        Quieto();
    }
};

TEST_F(VentanaOrdenes, ZoomEscalaLosControlesYConservaLaSeleccion) {
    ControlMueble* cocina = NuevoSimbolo(2, &PanelPaletas::BttCocina, 0, TipoMueble::Nevera);
    ASSERT_NE(cocina, nullptr);
    cocina->Move(600, 900);
    const float ancho = cocina->Width();
    Pulsar(w.Paletas()->BttTipo(3));
    Pulsar(w.Paletas()->BttUsuario(3));
    // Once it had the focus, the text keeps its control.
    ControlTextoLibre* texto = PrestadoTexto(*w.Picture1(), 1);
    ASSERT_NE(texto, nullptr);
    QTest::keyClicks(texto, QStringLiteral("Cocina"));
    texto->Move(300, 1500);
    const int16_t pared = NuevaPared(1500, 3000);
    // The fridge gave its control back with the focus: the pointer gets it again.
    cocina = SobreMueble(*w.Picture1(), d, TipoMueble::Nevera, 1);
    ASSERT_NE(cocina, nullptr);
    QTest::mouseClick(cocina, Qt::LeftButton, {}, QPoint(2, 2));
    Quieto();
    ASSERT_EQ(d.ElementoActivo, TipoElemento::MblNevera);

    Orden(4);
    EXPECT_EQ(d.FactorZoomActual, 1.0);
    EXPECT_EQ(cocina->Left(), 1200);
    EXPECT_EQ(cocina->geometry().topLeft(), QPoint(80, 120));
    EXPECT_GT(cocina->Width(), 1.9 * ancho);
    EXPECT_EQ(texto->font().pointSizeF(), 12);
    EXPECT_EQ(texto->Left(), 600);
    EXPECT_EQ(d.LineaPared.Leer(pared, 1).X1, 3000);
    EXPECT_NEAR(w.Picture1()->width(), 20000 / 15, 1);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblNevera);
    // The toolbar takes no focus: the symbol keeps it, and its frame follows it.
    EXPECT_TRUE(cocina->hasFocus());
    EXPECT_TRUE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.RectSel.Leer().Left, 1200 - 15);
    EXPECT_EQ(d.RectSel.Leer().Width, cocina->Width() + 30);

    Orden(4);
    Orden(4);
    EXPECT_EQ(d.FactorZoomActual, 0.5);
    EXPECT_EQ(cocina->Left(), 600);
    EXPECT_EQ(cocina->Width(), ancho);
    EXPECT_EQ(texto->font().pointSizeF(), 6);
    EXPECT_EQ(d.LineaPared.Leer(pared, 1).X1, 1500);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblNevera);
}

TEST_F(VentanaOrdenes, SuprEliminaElSimboloSeleccionadoUnaSolaVez) {
    ControlMueble* lavabo = NuevoSimbolo(1, &PanelPaletas::BttBano, 1, TipoMueble::Lavabo);
    ASSERT_NE(lavabo, nullptr);
    ASSERT_TRUE(d.RectSel.Leer().Visible);
    QTest::keyClick(lavabo, Qt::Key_Delete);
    Quieto();
    EXPECT_FALSE(d.Mueble(TipoMueble::Lavabo).Existe(1));
    EXPECT_EQ(Prestado(*w.Picture1(), TipoMueble::Lavabo, 1), nullptr);
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblLavabo);
    // Again: the slot is empty, nothing happens.
    QTest::keyClick(&w, Qt::Key_Delete);
    Orden(7);
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(d.Num(TipoElemento::MblLavabo), 2);
}

TEST_F(VentanaOrdenes, SuprBorraElTextoQueSeEstaEscribiendo) {
    Pulsar(w.Paletas()->BttTipo(3));
    Pulsar(w.Paletas()->BttUsuario(3));
    ControlTextoLibre* texto = PrestadoTexto(*w.Picture1(), 1);
    ASSERT_NE(texto, nullptr);
    QTest::keyClicks(texto, QStringLiteral("Aseo"));
    QTest::keyClick(texto, Qt::Key_Delete);
    Quieto();
    EXPECT_FALSE(d.TextoLibre.Existe(1));
    EXPECT_EQ(PrestadoTexto(*w.Picture1(), 1), nullptr);
}

TEST_F(VentanaOrdenes, EliminarUnaParedDeUnGrupoConSuPregunta) {
    const int16_t a = NuevaPared(1500, 1500, 2);
    const int16_t b = NuevaPared(1500, 3000, 2);
    const int16_t c = NuevaPared(1500, 4500);
    PulsarPared(b);
    ASSERT_EQ(d.ElementoActivo, TipoElemento::Pared);
    ASSERT_EQ(d.IndiceActivo, b);
    servicios.respuestas.push_back(vbYes);
    Orden(7);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Eliminar Pared"));
    EXPECT_FALSE(d.Pared.Existe(a));
    EXPECT_FALSE(d.Pared.Existe(b));
    EXPECT_TRUE(d.Pared.Existe(c));
    // The selection names an empty slot: Delete asks nothing and takes nothing.
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_TRUE(d.Pared.Existe(c));
    EXPECT_TRUE(d.ParedPick.Existe(c));
}

TEST_F(VentanaOrdenes, DefinirAbreElDialogoDeLaParedConArrastreONo) {
    const int16_t n = NuevaPared(1500, 1500);
    for (bool NoDrag : {true, false}) {
        d.NoDrag = NoDrag;
        PulsarPared(n);
        QString visto;
        servicios.dialogos.push_back([&](QDialog& dialogo) {
            visto = dialogo.objectName();
            QTest::mouseClick(dialogo.findChild<QPushButton*>(QStringLiteral("Botones(0)")),
                              Qt::LeftButton);
        });
        Orden(5);
        EXPECT_EQ(visto, QStringLiteral("ParedProp")) << NoDrag;
        EXPECT_TRUE(d.Pared.Existe(n));
    }
}

TEST_F(VentanaOrdenes, BitmapMuestraElRecorteConLaHojaDibujadaYNoCambiaNada) {
    const int16_t n = NuevaPared(1500, 1500);
    const Segmento cara = d.LineaPared.Leer(n, 1);
    const Modo modo = d.ModoActual;
    QString visto;
    servicios.dialogos.push_back([&](QDialog& dialogo) {
        visto = dialogo.objectName();
        auto& recorte = dynamic_cast<ImageCrop&>(dialogo);
        const Lamina& hoja = d.Picture1.Leer();
        EXPECT_EQ(recorte.Imagen().size(),
                  QSize(int(std::ceil(hoja.Width / 15)), int(std::ceil(hoja.Height / 15))));
        // The wall's first face, halfway along it.
        const QPoint medio(int(std::lround((cara.X1 + cara.X2) / 30)),
                           int(std::lround((cara.Y1 + cara.Y2) / 30)));
        EXPECT_EQ(qGray(recorte.Imagen().pixel(medio)), 0);
        EXPECT_FALSE(dialogo.parent());
    });
    Orden(8);
    EXPECT_EQ(visto, QStringLiteral("ImageCrop"));
    EXPECT_EQ(d.ModoActual, modo);
    EXPECT_EQ(d.LineaPared.Leer(n, 1).X1, cara.X1);
}

TEST_F(VentanaOrdenes, DefinirConUnTextoOLaHojaNoAbreNada) {
    Pulsar(w.Paletas()->BttTipo(3));
    Pulsar(w.Paletas()->BttUsuario(3));
    Orden(5);
    QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(300, 300));
    Orden(5);
    EXPECT_TRUE(servicios.mensajes.empty());
}

TEST_F(VentanaOrdenes, ElDobleClicEnUnaMesaAbreSuDialogoUnaVezTrasElTimer2) {
    ControlMueble* mesa = NuevoSimbolo(0, &PanelPaletas::BttMueble, 0, TipoMueble::Mesa);
    ASSERT_NE(mesa, nullptr);
    QSignalSpy pedidos(&w.Elementos()->Entorno(), &EntornoVista::DialogoMueblePedido);
    servicios.dialogos.push_back([](QDialog& dialogo) {
        EXPECT_EQ(dialogo.objectName(), QStringLiteral("MesaProp"));
        dialogo.close();
    });
    QTest::mouseDClick(mesa, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(mesa, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(w.Timer2().isActive());
    EXPECT_EQ(pedidos.count(), 0); // not inside the double-click
    ASSERT_TRUE(Llega([&] { return pedidos.count() > 0; }));
    // Stopped, Timer2 can tick no more.
    EXPECT_FALSE(w.Timer2().isActive());
    Quieto();
    ASSERT_EQ(pedidos.count(), 1);
    EXPECT_EQ(pedidos[0][0].value<TipoMueble>(), TipoMueble::Mesa);
    EXPECT_EQ(pedidos[0][1].value<int16_t>(), 1);
    EXPECT_FALSE(w.Timer2().isActive());
}

TEST_F(VentanaOrdenes, OpcionesCambiaLaHojaEnPantalla) {
    servicios.dialogos.push_back([&](QDialog& dialogo) {
        EXPECT_EQ(dialogo.objectName(), QStringLiteral("Opciones"));
        auto* ancho = dialogo.findChild<QLineEdit*>(QStringLiteral("TxtAnchoHoja"));
        ancho->selectAll();
        QTest::keyClicks(ancho, QStringLiteral("150"));
        QTest::mouseClick(dialogo.findChild<QPushButton*>(QStringLiteral("BttAplicar")),
                          Qt::LeftButton);
    });
    Orden(6);
    EXPECT_EQ(d.AnchoArea, 15000);
    EXPECT_EQ(w.Picture1()->width(), 7500 / 15);
}

TEST_F(VentanaOrdenes, NuevoBorraTodoYDejaLasPlantillas) {
    NuevoSimbolo(0, &PanelPaletas::BttMueble, 4, TipoMueble::Armario);
    d.Mueble(TipoMueble::Armario)(0).DimX = 2400; // "Guardar como modelo"
    NuevaPared(1500, 1500, 1);
    Pulsar(w.Paletas()->BttTipo(3));
    Pulsar(w.Paletas()->BttUsuario(3));
    servicios.respuestas.push_back(vbYes);
    Orden(0);
    Quieto();
    EXPECT_TRUE(servicios.mensajes.size() == 1u);
    EXPECT_FALSE(d.Mueble(TipoMueble::Armario).Existe(1));
    EXPECT_FALSE(d.TextoLibre.Existe(1));
    EXPECT_EQ(Prestado(*w.Picture1(), TipoMueble::Armario, 1), nullptr);
    EXPECT_EQ(PrestadoTexto(*w.Picture1(), 1), nullptr);
    EXPECT_FALSE(d.Pared.Existe(1));
    EXPECT_FALSE(d.LineaPared.Existe(1, 1));
    EXPECT_EQ(d.NumPared, 1);
    ControlMueble* otro = NuevoSimbolo(0, &PanelPaletas::BttMueble, 4, TipoMueble::Armario);
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(d.Mueble(TipoMueble::Armario).Leer(1).DimX, 2400);
}

// Through a whole zoom cycle in a window that holds the 0.5 sheet whole, each
// scroll bar's thumb shows the part of the sheet in view after every step.
TEST_F(VentanaOrdenes, TrasCadaZoomLasBarrasMuestranLaParteDeLaHojaALaVista) {
    w.resize(1000, 760);
    Quieto();
    ASSERT_LE(d.Picture1.Leer().Width, d.ContImagen.Leer().Width);
    ASSERT_LE(d.Picture1.Leer().Height, d.ContImagen.Leer().Height);
    for (int paso = 1; paso <= 3; ++paso) {
        Orden(4);
        const Lamina& p = d.Picture1.Leer();
        const Visor& v = d.ContImagen.Leer();
        struct Eje {
            QScrollBar* barra;
            float hoja, visor, posicion;
            int enPantalla;
        } const ejes[] = {{w.HScroll1(), p.Width, v.Width, p.Left, w.Picture1()->x()},
                          {w.VScroll1(), p.Height, v.Height, p.Top, w.Picture1()->y()}};
        for (const Eje& e : ejes) {
            SCOPED_TRACE(testing::Message() << paso << " " << e.barra->objectName().toStdString());
            const double sobrante = double(e.hoja) - e.visor;
            EXPECT_EQ(e.barra->isEnabled(), sobrante > 0);
            EXPECT_EQ(e.enPantalla, std::lround(e.posicion / 15));
            const int esperado = sobrante > 0 ? int(std::lround(-e.posicion * 100 / sobrante)) : 0;
            EXPECT_EQ(e.barra->value(), esperado);
        }
    }
    EXPECT_EQ(d.FactorZoomActual, 0.5);
}

// After a zoom step, "Nuevo" puts the sheet back at 0.5: a new symbol comes out at
// the size it had on the 0.5 sheet before, not at the old zoom's.
TEST_F(VentanaOrdenes, TrasUnZoomYNuevoUnSimboloNuevoTieneSuTamano) {
    ControlMueble* antes = NuevoSimbolo(0, &PanelPaletas::BttMueble, 4, TipoMueble::Armario);
    ASSERT_NE(antes, nullptr);
    const QSize tamano = antes->size();
    for (int pasos = 1; pasos <= 2; ++pasos) {
        for (int i = 0; i < pasos; ++i)
            Orden(4); // to 1.0, then to 1.0 and 1.5
        ASSERT_NE(d.FactorZoomActual, 0.5);
        servicios.respuestas.push_back(vbYes);
        Orden(0);
        Quieto();
        ASSERT_EQ(d.FactorZoomActual, 0.5);
        ControlMueble* nuevo = NuevoSimbolo(0, &PanelPaletas::BttMueble, 4, TipoMueble::Armario);
        ASSERT_NE(nuevo, nullptr);
        EXPECT_EQ(d.Mueble(TipoMueble::Armario).Leer(1).FactorZOOM, 0.5) << pasos;
        EXPECT_EQ(nuevo->size(), tamano) << pasos;
    }
}

} // namespace
