// "Guardar" and "Abrir" on the main window's toolbar: the file written from the
// sketch, the sketch rebuilt with its controls, and the title naming the file.
#include "VentanaPrueba.h"
#include "files/EscrituraDibujo.h"
#include "furniture/ControlMueble.h"
#include "platform/BotonImagen.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"
#include "walls/KernelPared.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VentanaArchivos : public VentanaMostrada<Planzor> {
protected:
    QTemporaryDir dir;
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
    QCoreApplication::processEvents();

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
    ControlMueble* banera = w.Elementos()->Mueble(TipoMueble::Banera, 1);
    ASSERT_NE(banera, nullptr);
    EXPECT_TRUE(banera->isVisible());
    ControlTextoLibre* texto = w.Elementos()->Texto(1);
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
