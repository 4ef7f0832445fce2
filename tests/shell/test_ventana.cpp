#include "VentanaPrueba.h"

#include "platform/ui/BotonImagen.h"
#include "platform/ui/SSPanel.h"
#include "shell/Regla.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

TEST_F(Ventana, AlEmpezar) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuevo.plv - Planzor Zelvio"));
    EXPECT_EQ(w.size(), QSize(631, 424)); // 9465 × 6360 twips
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(d.Picture1.Leer().Width, 10000);
    EXPECT_EQ(w.ContImagen()->geometry(), QRect(0, 56, 515, 351));
    EXPECT_EQ(w.VScroll1()->geometry(), QRect(515, 56, 17, 351));
    EXPECT_EQ(w.HScroll1()->geometry(), QRect(0, 407, 515, 17));
    EXPECT_EQ(w.SSPanel2()->geometry(), QRect(532, 57, 99, 367));
    EXPECT_EQ(w.Picture1()->geometry(), QRect(0, 0, 667, 667));
    EXPECT_TRUE(w.HScroll1()->isEnabled());
    EXPECT_TRUE(w.VScroll1()->isEnabled());
    EXPECT_EQ(w.ReglaControl()->geometry().topLeft(), QPoint(490, 0)); // 7345 twips
    EXPECT_TRUE(w.ReglaControl()->isVisible());
    const char* captions[] = {"Nuevo",   "Abrir",    "Guardar",  "Ayuda",  "Zoom",
                              "Definir", "Opciones", "Eliminar", "Bitmap", "Salir"};
    const int lefts[] = {4, 58, 108, 458, 224, 286, 396, 342, 166, 572};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.BttPrincipal(i)->Caption(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(w.BttPrincipal(i)->geometry().left(), lefts[i]) << i;
        EXPECT_EQ(w.BttPrincipal(i)->geometry().top(), 2);
        EXPECT_EQ(w.BttPrincipal(i)->height(), 53);
    }
}

TEST_F(Ventana, ElRedimensionadoColocaTodoYAcoplaLaRegla) {
    d.Regla().Visible = false;
    d.Regla().Left = -100;
    w.resize(800, 600);
    Quieto();
    EXPECT_EQ(d.ContImagen.Leer().Width, 12000 + 120 - 1860);
    EXPECT_EQ(d.ContImagen.Leer().Height, 9000 + 505 - 1600);
    EXPECT_EQ(w.BttPrincipal(9)->geometry().left(), 741); // (12000 + 120 - 1000) / 15
    EXPECT_TRUE(w.ReglaControl()->isVisible());
    EXPECT_EQ(d.Regla.Leer().Left, 12000 + 120 - 1860 - 380);
}

TEST_F(Ventana, BordeElevadoSoloSobreUnBoton) {
    Apuntar(w.BttPrincipal(2), QPoint(20, 20));
    EXPECT_TRUE(w.BttPrincipal(2)->BordeElevado());
    Apuntar(w.BttPrincipal(5), QPoint(20, 20));
    EXPECT_TRUE(w.BttPrincipal(5)->BordeElevado());
    EXPECT_FALSE(w.BttPrincipal(2)->BordeElevado());
    Apuntar(w.SSPanel1(), QPoint(520, 20)); // between "Ayuda" and "Salir"
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(w.BttPrincipal(i)->BordeElevado()) << i;
}

TEST_F(Ventana, ElPunteroSobreLaHojaQuitaElBorde) {
    Apuntar(w.BttPrincipal(0), QPoint(20, 20));
    ASSERT_TRUE(w.BttPrincipal(0)->BordeElevado());
    Apuntar(w.Picture1(), QPoint(100, 100));
    EXPECT_FALSE(w.BttPrincipal(0)->BordeElevado());
}

TEST_F(Ventana, NuevoRespondidoNoSoloTerminaElModo) {
    d.Pared.Cargar(1); // a new wall waiting for its start point
    d.NumPared = 2;
    d.ModoActual = Modo::Pared;
    d.NumTexto = 4;
    servicios.respuestas = {vbNo};
    QTest::mouseClick(w.BttPrincipal(0), Qt::LeftButton);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              QStringLiteral("Esta orden borrará todo el contenido actual del área de dibujo"
                             "\r\n¿Desea continuar"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbYesNo + vbQuestion);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(w.llamadas.empty());
    EXPECT_EQ(d.NumTexto, 4);
    EXPECT_FALSE(d.Pared.Existe(1));
    EXPECT_EQ(d.NumPared, 2);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST_F(Ventana, NuevoRespondidoSiBorraYReinicia) {
    d.NumTexto = 4;
    d.FactorZoomActual = 1.5;
    w.setWindowTitle(QStringLiteral("casa - Planzor Zelvio"));
    servicios.respuestas = {vbYes};
    QTest::mouseClick(w.BttPrincipal(0), Qt::LeftButton);
    EXPECT_EQ(w.llamadas, std::vector<QString>{QStringLiteral("EliminarTodos")});
    EXPECT_EQ(d.NumTexto, 1);
    EXPECT_EQ(d.FactorZoomActual, 0.5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuevo.plv - Planzor Zelvio"));
}

namespace {

// The one question asked before the program ends unsaved.
void ComprobarPreguntaDeSalida(const ServiciosPrueba& servicios) {
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto,
              QStringLiteral("Si sale del programa sin guardar los datos se perderán\r\r"
                             "¿Desea abandonar el programa ahora?"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbYesNo + vbQuestion);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Salir del programa"));
}

} // namespace

TEST_F(Ventana, SalirRespondidoNoSigue) {
    servicios.respuestas = {vbNo};
    QTest::mouseClick(w.BttPrincipal(9), Qt::LeftButton);
    ComprobarPreguntaDeSalida(servicios);
    EXPECT_TRUE(w.llamadas.empty());
}

TEST_F(Ventana, SalirRespondidoSiTermina) {
    servicios.respuestas = {vbYes};
    QTest::mouseClick(w.BttPrincipal(9), Qt::LeftButton);
    EXPECT_EQ(w.llamadas, std::vector<QString>{QStringLiteral("TerminarPrograma")});
}

namespace {

// The two ways a window is asked to close: the program's own close(), and the
// window system's close event, as the close box and the desktop's close command send it.
const std::pair<const char*, bool (*)(Planzor&)> kCierres[] = {
    {"close", [](Planzor& v) { return v.close(); }},
    {"sistema", [](Planzor& v) { return v.windowHandle()->close(); }},
};

} // namespace

// The window's close box, and the desktop's close command, ask what "Salir" asks.
TEST_F(Ventana, LaCasillaDeCierreRespondidaNoSigue) {
    const int16_t pared = NuevaPared();
    for (const auto& [nombre, cerrar] : kCierres) {
        SCOPED_TRACE(nombre);
        servicios.mensajes.clear();
        servicios.respuestas = {vbNo};
        EXPECT_FALSE(cerrar(w));
        ComprobarPreguntaDeSalida(servicios);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(d.Pared.Existe(pared));
        Quieto();
        EXPECT_TRUE(w.llamadas.empty());
    }
}

// "Sí" lets the window close, and the program ends once the close is over: ending it
// inside the close would close its windows while this one is still closing.
TEST_F(Ventana, LaCasillaDeCierreRespondidaSiCierraYLuegoTermina) {
    for (const auto& [nombre, cerrar] : kCierres) {
        SCOPED_TRACE(nombre);
        PlanzorPrueba v;
        v.show();
        ASSERT_TRUE(VentanaExpuesta(&v));
        servicios.mensajes.clear();
        servicios.respuestas = {vbYes};
        EXPECT_TRUE(cerrar(v));
        ComprobarPreguntaDeSalida(servicios);
        EXPECT_FALSE(v.isVisible());
        EXPECT_TRUE(v.llamadas.empty());
        EXPECT_TRUE(Llega([&] { return !v.llamadas.empty(); }));
        EXPECT_EQ(v.llamadas, std::vector<QString>{QStringLiteral("TerminarPrograma")});
        // The user has answered: closing again asks nothing more.
        EXPECT_TRUE(v.close());
        EXPECT_EQ(servicios.mensajes.size(), 1u);
    }
}

// Ending the program closes the window without asking a second time.
TEST(VentanaReal, TerminarProgramaCierraSinPreguntar) {
    ServiciosPrueba servicios;
    Planzor w;
    w.show();
    ASSERT_TRUE(VentanaExpuesta(&w));
    w.TerminarPrograma();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(servicios.mensajes.empty());
}

// The real window answered "Sí" at its close box ends the program's event loop
// itself, not only by being the last window that closed.
TEST(VentanaReal, LaCasillaDeCierreRespondidaSiTerminaElPrograma) {
    ServiciosPrueba servicios;
    servicios.respuestas = {vbYes};
    Planzor w;
    w.show();
    ASSERT_TRUE(VentanaExpuesta(&w));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer cerrar;
    cerrar.setSingleShot(true);
    QObject::connect(&cerrar, &QTimer::timeout, &w, [&] { EXPECT_TRUE(w.close()); });
    cerrar.start(0);
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    plazo.start(int(PlazoPrueba().remainingTime()));
    const int fin = QCoreApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(fin, 0) << "the event loop had not ended at the test's deadline";
    EXPECT_FALSE(w.isVisible());
    ComprobarPreguntaDeSalida(servicios);
}

TEST_F(Ventana, AyudaAbreElArchivoDeLaCarpetaDelPrograma) {
    // The program's folder is the services' answer: here the test's own folder.
    QTemporaryDir carpeta;
    servicios.carpeta = carpeta.path();
    const QString ruta = carpeta.filePath(QStringLiteral("Planzor.chm"));
    ASSERT_EQ(CarpetaPrograma(), carpeta.path());

    // Not installed: the user is told which file is missing and where.
    servicios.respuestas.push_back(vbOK);
    QTest::mouseClick(w.BttPrincipal(3), Qt::LeftButton);
    EXPECT_TRUE(servicios.ayudas.empty());
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(servicios.mensajes[0].estilo, vbExclamation);
    EXPECT_TRUE(servicios.mensajes[0].texto.contains(QStringLiteral("Planzor.chm")));
    EXPECT_TRUE(servicios.mensajes[0].texto.contains(QDir::toNativeSeparators(carpeta.path())));

    // Installed: the viewer gets it, and nothing is said.
    {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(w.BttPrincipal(3), Qt::LeftButton);
    EXPECT_EQ(servicios.ayudas, std::vector<QString>{ruta});
    EXPECT_EQ(servicios.mensajes.size(), 1u);
}

TEST_F(Ventana, CadaBotonLlamaASuOperacion) {
    const std::pair<int, const char*> casos[] = {
        {1, "AbrirDibujo"},     {2, "GuardarDibujo"},
        {4, "EjecutarZOOM"},    {5, "MostrarPropiedades"},
        {6, "MostrarOpciones"}, {7, "EliminarElemento(0)"},
        {8, "EnviarA"},
    };
    for (const auto& [indice, operacion] : casos) {
        w.llamadas.clear();
        d.Ventana.Cargar(indice); // a window that waits for its wall
        d.ModoActual = Modo::Ventana;
        QTest::mouseClick(w.BttPrincipal(indice), Qt::LeftButton);
        EXPECT_EQ(w.llamadas, std::vector<QString>{QString::fromUtf8(operacion)});
        EXPECT_EQ(d.ModoActual, Modo::Aspa);
        EXPECT_TRUE(d.Ventana.Existe(indice));
    }
}

TEST_F(Ventana, SuprLlegaAEliminarAunqueUnTextoTengaElFoco) {
    auto* texto = new QLineEdit(QStringLiteral("Cocina"), w.Picture1());
    texto->show();
    texto->setFocus();
    texto->setCursorPosition(0);
    d.RectSel() = Marco{0, 0, 100, 100, true};
    d.Pared.Cargar(1);
    d.NumPared = 2;
    d.ModoActual = Modo::Pared;
    QTest::keyClick(texto, Qt::Key_Delete);
    EXPECT_EQ(w.llamadas, std::vector<QString>{QStringLiteral("EliminarElemento(0)")});
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_FALSE(d.Pared.Existe(1)); // the pending placement ended first
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
    EXPECT_EQ(texto->text(), QStringLiteral("Cocina"));
    // Other keys reach the control.
    QTest::keyClick(texto, Qt::Key_X);
    EXPECT_EQ(texto->text(), QStringLiteral("xCocina"));
    EXPECT_EQ(w.llamadas.size(), 1u);
    QTest::keyClick(texto, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(w.llamadas.size(), 2u);
}

TEST_F(Ventana, SuprEnLaHojaYEnUnBoton) {
    QTest::keyClick(w.Picture1(), Qt::Key_Delete);
    QTest::keyClick(w.BttPrincipal(4), Qt::Key_Delete);
    EXPECT_EQ(w.llamadas.size(), 2u);
}
