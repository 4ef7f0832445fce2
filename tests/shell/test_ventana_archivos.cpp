// "Guardar" and "Abrir" on the main window's toolbar: the file written from the
// sketch, the sketch rebuilt with its controls, and the title naming the file.
#include "VentanaPrueba.h"
#include "files/EscrituraDibujo.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ui/BotonImagen.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/PanelPaletas.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class VentanaArchivos : public VentanaMostrada<Planzor> {
protected:
    QTemporaryDir dir;

    BotonImagen* Paleta(const char* nombre) {
        return w.findChild<BotonImagen*>(QString::fromLatin1(nombre));
    }
    // "Guardar", "Nuevo" and "Abrir" on the same file; the bytes saved.
    QByteArray GuardarNuevoYAbrir() {
        const QString ruta = dir.filePath(QStringLiteral("pendiente.plv"));
        servicios.archivos.push_back(ruta);
        Orden(2);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray guardado = f.readAll();
        servicios.respuestas.push_back(vbYes);
        Orden(0);
        servicios.archivos.push_back(ruta);
        Orden(1);
        return guardado;
    }
};

} // namespace

TEST_F(VentanaArchivos, GuardarYAbrirDesdeLaBarra) {
    NuevaPared();
    ElementoMueble& m = d.Mueble(TipoMueble::Banera).Cargar(d.Num(TipoElemento::MblBanera)++);
    m.Left = 3000;
    m.Visible = true;
    ElementoTextoLibre& t = d.TextoLibre.Cargar(d.NumTexto++);
    t.Text = QStringLiteral("Baño");
    t.Visible = true;
    w.AplicarVista();
    Quieto();

    const QString ruta = dir.filePath(QStringLiteral("Baño.plv"));
    servicios.archivos.push_back(ruta);
    Orden(2); // "Guardar"
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Baño.plv - Planzor Zelvio"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray guardado = f.readAll();
    EXPECT_EQ(guardado, BytesDibujo(d));

    // "Nuevo", then "Abrir" on the name the dialog offers.
    servicios.respuestas.push_back(vbYes);
    Orden(0);
    EXPECT_FALSE(d.Pared.Existe(1));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuevo.plv - Planzor Zelvio"));
    servicios.archivos.push_back(ruta);
    Orden(1);
    ASSERT_EQ(servicios.peticiones.size(), 2u);
    EXPECT_EQ(servicios.peticiones[1].nombre, ruta);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Baño.plv - Planzor Zelvio"));
    EXPECT_TRUE(d.LineaPared.Existe(1, 1));
    // Under the pointer, each gets its control back.
    ControlMueble* banera = SobreMueble(*w.Picture1(), d, TipoMueble::Banera, 1);
    ASSERT_NE(banera, nullptr);
    EXPECT_TRUE(banera->isVisible());
    ControlTextoLibre* texto = SobreTexto(*w.Picture1(), d, 1);
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isVisible());
    EXPECT_EQ(BytesDibujo(d), guardado);
    EXPECT_EQ(servicios.mensajes.size(), 1u); // the question of "Nuevo" only
}

TEST_F(VentanaArchivos, UnArchivoQueNoSeAbreNoCambiaElTitulo) {
    servicios.archivos.push_back(dir.filePath(QStringLiteral("falta.plv")));
    servicios.respuestas.push_back(vbOK);
    Orden(1);
    EXPECT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuevo.plv - Planzor Zelvio"));
}

// A wall asked for and then replaced by another before any click on the sheet, as
// the user changes his mind: only the wall placed reaches the file and comes back.
TEST_F(VentanaArchivos, UnaParedQueNuncaSeColocoNoVuelveAlAbrir) {
    const struct {
        const char* nombre;
        std::function<void()> pedir;
    } casos[] = {
        {"Muro y luego Tabique",
         [&] {
             QTest::mouseClick(Paleta("BttUsuario0"), Qt::LeftButton, {}, QPoint(10, 10));
             QTest::mouseClick(Paleta("BttUsuario1"), Qt::LeftButton, {}, QPoint(10, 10));
         }},
        {"doble clic en Muro",
         [&] {
             // Through the window, as the platform sends it: press, release, and a
             // second press that arrives as the double-click.
             const QPoint p = Paleta("BttUsuario0")->mapTo(&w, QPoint(10, 10));
             QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, p);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        servicios.respuestas.push_back(vbYes);
        Orden(0); // "Nuevo"
        c.pedir();
        ASSERT_EQ(d.NumPared, 3); // two walls asked for
        servicios.dialogos.push_back([](QDialog& dialogo) {
            QTest::mouseClick(dialogo.findChild<QPushButton*>(QStringLiteral("Botones(1)")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(300, 300));
        ASSERT_TRUE(d.LineaPared.Existe(2, 1));
        // A window asked for once there is a wall, left waiting for its wall.
        QTest::mouseClick(Paleta("BttUsuario5"), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(d.NumVentana, 2);

        const QByteArray guardado = GuardarNuevoYAbrir();
        EXPECT_FALSE(guardado.contains("[Pared(1)]"));
        EXPECT_TRUE(guardado.contains("[Pared(2)]"));
        EXPECT_FALSE(guardado.contains("[Ventana("));
        EXPECT_FALSE(d.Pared.Existe(1));
        EXPECT_FALSE(d.LineaPared.Existe(1, 1));
        EXPECT_FALSE(d.Ventana.Existe(1));
        ASSERT_TRUE(d.Pared.Existe(2));
        EXPECT_EQ(d.LineaPared.Leer(2, 1).X1, 300 * 15);
        EXPECT_EQ(d.NumPared, 3);
    }
}

// A counter far above the sections stored: every slot below it is loaded as a
// hidden copy of the template, which gets no control until it is shown and is not
// written back.
TEST_F(VentanaArchivos, LasCopiasOcultasDeUnContadorAltoNoTienenControlNiSeGuardan) {
    const QString ruta = dir.filePath(QStringLiteral("contador.plv"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Cabecera]\r\nNumSilla=32767\r\n[Silla(0)]\r\nOrientacion=Este\r\n[Silla(5)]\r\n"
            "Left=600\r\nTop=600\r\nVisible=Verdadero\r\n[Silla(9)]\r\nLeft=900\r\n");
    f.close();
    servicios.archivos.push_back(ruta);
    Orden(1); // "Abrir"
    Quieto();

    const auto& sillas = d.Mueble(TipoMueble::Silla);
    ASSERT_TRUE(sillas.Existe(32766));
    EXPECT_EQ(sillas.Leer(32766).Orientacion.Texto(), QStringLiteral("Este"));
    Hoja& hoja = *w.Picture1();
    // A hidden copy gets no control, not even where the pointer would find it.
    for (const int16_t n : {int16_t(1), int16_t(32766)}) {
        SCOPED_TRACE(n);
        const std::optional<QPoint> p = PuntoDe(hoja, d, TipoMueble::Silla, n);
        ASSERT_TRUE(p);
        PunteroA(hoja, *p);
        Quieto();
        EXPECT_EQ(Prestado(hoja, TipoMueble::Silla, n), nullptr);
        EXPECT_EQ(w.Elementos()->Controles(), 0);
    }
    ControlMueble* silla = SobreMueble(hoja, d, TipoMueble::Silla, 5);
    ASSERT_NE(silla, nullptr);
    EXPECT_TRUE(silla->isVisible());
    EXPECT_EQ(w.Elementos()->Controles(), 1);

    // Saved again: the shown chair and the hidden one the file held, nothing more.
    const QString copia = dir.filePath(QStringLiteral("copia.plv"));
    servicios.archivos.push_back(copia);
    Orden(2);
    QFile guardado(copia);
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    const QByteArray bytes = guardado.readAll();
    EXPECT_TRUE(bytes.contains("[Silla(5)]"));
    EXPECT_TRUE(bytes.contains("[Silla(9)]"));
    EXPECT_FALSE(bytes.contains("[Silla(1)]"));
    EXPECT_FALSE(bytes.contains("[Silla(32766)]"));
    EXPECT_TRUE(bytes.contains("NumSilla=32767"));

    // A hidden copy shown gets its control then.
    d.Mueble(TipoMueble::Silla)(7).Visible = true;
    Quieto();
    ControlMueble* siete = SobreMueble(hoja, d, TipoMueble::Silla, 7);
    ASSERT_NE(siete, nullptr);
    EXPECT_TRUE(siete->isVisible());

    servicios.respuestas.push_back(vbYes);
    Orden(0); // "Nuevo"
    Quieto();
    EXPECT_FALSE(d.Mueble(TipoMueble::Silla).Existe(1));
}

// "Abrir" over a sketch in use: a symbol the palette left with the focus and
// its frame, a text holding its control under the pointer, a wall. The sheet
// then shows what it shows when the file is opened after "Nuevo": the same
// pixels and the same drawing, nothing left of the old sketch's controls, and
// each new element gets its control under the pointer.
TEST_F(VentanaArchivos, AbrirSobreUnBocetoEnUsoMuestraLoMismoQueTrasNuevo) {
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(VentanaActiva(&w));
    w.resize(1000, 760);
    Quieto();
    Hoja& hoja = *w.Picture1();
    // The file: two walls, a bath and a text.
    NuevaPared(1500, 1500);
    NuevaPared(1500, 4500, 0, "Muro");
    ElementoMueble& m = d.Mueble(TipoMueble::Banera).Cargar(d.Num(TipoElemento::MblBanera)++);
    m.Left = 3000;
    m.Top = 2400;
    m.Visible = true;
    ElementoTextoLibre& t = d.TextoLibre.Cargar(d.NumTexto++);
    t.Text = QStringLiteral("Baño");
    t.Left = 600;
    t.Top = 6000;
    t.Visible = true;
    w.AplicarVista();
    Quieto();
    const QString ruta = dir.filePath(QStringLiteral("archivo.plv"));
    servicios.archivos.push_back(ruta);
    Orden(2);

    // What the file shows when opened over the sheet "Nuevo" leaves.
    const auto abrir = [&] {
        servicios.archivos.push_back(ruta);
        Orden(1);
        // The pointer off the sheet, where it rests in both cases.
        QCursor::setPos(w.mapToGlobal(QPoint(w.width() - 1, w.height() - 1)));
        Quieto();
    };
    servicios.respuestas.push_back(vbYes);
    Orden(0);
    abrir();
    const QImage trasNuevo = hoja.grab().toImage();
    const QByteArray bytes = BytesDibujo(d);

    // The sketch in use.
    servicios.respuestas.push_back(vbYes);
    Orden(0);
    NuevaPared(4500, 3000);
    ElementoTextoLibre& cocina = d.TextoLibre.Cargar(d.NumTexto++);
    cocina.Text = QStringLiteral("Cocina");
    cocina.Left = 600;
    cocina.Top = 6100;
    cocina.Visible = true;
    TextoLibre_Change(d, w.Elementos()->Entorno(), 1);
    w.AplicarVista();
    Quieto();
    ASSERT_NE(SobreTexto(hoja, d, 1), nullptr);
    QTest::mouseClick(w.Paletas()->BttTipo(1), Qt::LeftButton);
    QTest::mouseClick(w.Paletas()->BttBano(4), Qt::LeftButton);
    ControlMueble* ducha = Prestado(hoja, TipoMueble::Ducha, 1);
    ASSERT_NE(ducha, nullptr);
    ASSERT_TRUE(ducha->hasFocus());
    ASSERT_TRUE(d.RectSel.Leer().Visible);

    abrir();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("archivo.plv - Planzor Zelvio"));
    EXPECT_EQ(BytesDibujo(d), bytes);
    EXPECT_EQ(hoja.grab().toImage(), trasNuevo);
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.ObjetoMovido, nullptr);
    EXPECT_EQ(Prestado(hoja, TipoMueble::Ducha, 1), nullptr);
    EXPECT_EQ(w.Elementos()->Controles(), 0);
    ControlMueble* banera = SobreMueble(hoja, d, TipoMueble::Banera, 1);
    ASSERT_NE(banera, nullptr);
    EXPECT_TRUE(banera->isVisible());
    ControlTextoLibre* bano = SobreTexto(hoja, d, 1);
    ASSERT_NE(bano, nullptr);
    EXPECT_EQ(bano->text(), QStringLiteral("Baño"));
    EXPECT_EQ(servicios.mensajes.size(), 2u); // the questions of "Nuevo" only
}
