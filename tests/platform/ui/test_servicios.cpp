#include "Esperas.h"
#include "ServiciosPrueba.h"

#include "platform/ui/BotonImagen.h"
#include "platform/ui/SSRibbon.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

TEST(ServiciosPrueba, RespondeMensajesYDialogos) {
    ServiciosPrueba s;
    s.respuestas = {vbYes, vbCancel};
    EXPECT_EQ(servicios().MsgBox("¿Seguro?", vbYesNo + vbQuestion, "Aviso"), vbYes);
    EXPECT_EQ(servicios().MsgBox("¿Y ahora?", vbYesNoCancel, "Aviso"), vbCancel);
    ASSERT_EQ(s.mensajes.size(), 2u);
    EXPECT_EQ(s.mensajes[0].estilo, 36);

    QDialog dialogo;
    auto* aplicar = new QPushButton("Aplicar", &dialogo);
    QObject::connect(aplicar, &QPushButton::clicked, &dialogo, &QDialog::accept);
    s.dialogos.push_back(
        [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton); });
    servicios().MostrarModal(dialogo);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_FALSE(dialogo.isVisible());

    s.archivos = {QString("/tmp/a.plv"), QString()};
    EXPECT_EQ(servicios().ElegirArchivo({}), "/tmp/a.plv");
    EXPECT_FALSE(servicios().ElegirArchivo({}).has_value()); // cancelled
}

TEST(BotonImagen, AccionConSuIndiceYBordeElevado) {
    BotonImagen boton(3);
    boton.setCaption("Muro");
    boton.resize(60, 50);
    boton.show();
    QSignalSpy accion(&boton, &BotonImagen::Accion);
    QSignalSpy encima(&boton, &BotonImagen::MouseOver);
    QTest::mouseMove(&boton, {20, 20}); // a pointer already resting there would not move
    QTest::mouseMove(&boton, {10, 10});
    QTest::mouseClick(&boton, Qt::LeftButton);
    ASSERT_EQ(accion.count(), 1);
    EXPECT_EQ(accion.at(0).at(0).toInt(), 3);
    EXPECT_GE(encima.count(), 1);
    boton.setBordeElevado(true);
    EXPECT_TRUE(boton.BordeElevado());
}

TEST(SSRibbon, UnoDelGrupoPulsado) {
    QWidget marco;
    auto* a = new SSRibbon(0, &marco);
    auto* b = new SSRibbon(1, &marco);
    auto* otro = new SSRibbon(0, &marco);
    otro->setGrupo(2);
    otro->setPulsado(true);
    a->setPulsado(true);
    marco.show();
    QSignalSpy click(b, &SSRibbon::Click);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->Pulsado());
    EXPECT_FALSE(a->Pulsado());
    EXPECT_TRUE(otro->Pulsado()); // another group is left alone
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click.at(0).at(0).toInt(), 1);
}

// The runtime's own dialogs, such as the file dialogs, are in Spanish too.
TEST(Aplicacion, LosDialogosDeLaPlataformaHablanEspanol) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Abrir"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("&Nombre de fichero:"));
}

namespace {

// Opens the real dialog on a folder and reads its list's type column for the
// given names, then closes it.
std::map<QString, QString> TiposEnLaLista(const QString& carpeta, const QStringList& nombres) {
    InstalarServicios(nullptr);
    std::map<QString, QString> tipos;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* modelo = dialogo->findChild<QFileSystemModel*>();
        ASSERT_NE(modelo, nullptr);
        const auto tipo = [&](const QString& nombre) {
            const QModelIndex i = modelo->index(QDir(carpeta).filePath(nombre));
            return i.isValid() ? modelo->type(i) : QString();
        };
        EXPECT_TRUE(Llega([&] {
            return std::all_of(nombres.begin(), nombres.end(),
                               [&](const QString& n) { return !tipo(n).isEmpty(); });
        })) << "la lista no llegó a dar los tipos";
        for (const QString& nombre : nombres)
            tipos[nombre] = tipo(nombre);
        dialogo->reject();
    });
    PeticionArchivo p;
    p.titulo = "Abrir";
    p.filtro = "Dibujos Planzor Zelvio(*.plv)|*.plv";
    p.carpeta = carpeta;
    EXPECT_FALSE(servicios().ElegirArchivo(p).has_value());
    return tipos;
}

// A file that, like /proc/kmsg, never answers a read: while it holds a write
// lease, every open of the file waits until the lease is given up.
class ArchivoQueNoResponde {
public:
    explicit ArchivoQueNoResponde(const QString& ruta)
        : senal_(std::signal(SIGIO, SIG_IGN)), // the holder is told of each open
          fd_(::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644)),
          retenido_(fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0) {}
    ~ArchivoQueNoResponde() {
        Soltar();
        if (fd_ >= 0)
            ::close(fd_);
        std::signal(SIGIO, senal_);
    }
    bool Retenido() const { return retenido_; }
    // Whether an open of the file waits for the lease: the kernel has begun to
    // break it.
    bool Esperado() const { return retenido_ && ::fcntl(fd_, F_GETLEASE) != F_WRLCK; }
    void Soltar() {
        if (retenido_)
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
    }

private:
    void (*senal_)(int);
    int fd_;
    bool retenido_;
};

} // namespace

// The real file dialog: its list names a folder's type in Spanish.
TEST(ServiciosQt, ElDialogoDeArchivosNombraLasCarpetasEnEspanol) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("planos"));
    EXPECT_EQ(TiposEnLaLista(dir.path(), {"planos"})["planos"], "Carpeta");
}

// A drawing is named as the program's, whatever its content looks like.
TEST(ServiciosQt, ElDialogoDeArchivosNombraLosDibujosDelPrograma) {
    QTemporaryDir dir;
    const QStringList dibujos = {"casa.plv", "PISO.PLV", "vacio.plv"};
    for (const QString& nombre : dibujos) {
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (nombre != "vacio.plv")
            f.write("[Cabecera]\r\nNumPared=1\r\n");
    }
    const auto tipos = TiposEnLaLista(dir.path(), dibujos);
    for (const QString& nombre : dibujos)
        EXPECT_EQ(tipos.at(nombre).toStdString(), "Dibujo Planzor Zelvio") << nombre.toStdString();
}

// Listing a folder such as /proc must not read its files: one that never
// answers would stop the program for good. The watchdog gives the file up as
// soon as an open of it waits, so that a read fails the test in place of
// hanging it, however long the listing takes.
TEST(ServiciosQt, ElDialogoDeArchivosNoLeeLosArchivosQueLista) {
    QTemporaryDir dir;
    ArchivoQueNoResponde kmsg(dir.filePath("kmsg"));
    if (!kmsg.Retenido())
        GTEST_SKIP() << "el sistema de archivos no admite arrendamientos (F_SETLEASE)";
    std::mutex m;
    std::condition_variable listo;
    bool terminado = false;
    std::atomic<bool> leido{false};
    std::thread vigia([&] {
        std::unique_lock<std::mutex> l(m);
        while (!listo.wait_for(l, std::chrono::milliseconds(10), [&] { return terminado; }))
            if (kmsg.Esperado()) {
                leido = true;
                kmsg.Soltar();
                return;
            }
    });
    const auto tipos = TiposEnLaLista(dir.path(), {"kmsg"});
    {
        std::lock_guard<std::mutex> l(m);
        terminado = true;
    }
    listo.notify_one();
    vigia.join();
    EXPECT_FALSE(leido) << "el diálogo se quedó esperando a leer un archivo de la lista";
    EXPECT_FALSE(tipos.at("kmsg").isEmpty());
}

// A missing initial folder opens the home folder and offers no file name.
TEST(ServiciosQt, ElDialogoDeGuardarOfreceSoloElNombrePedido) {
    InstalarServicios(nullptr);
    QTemporaryDir dir;
    const QString falta = dir.filePath("Planzor");
    const struct {
        QString carpeta, nombre, carpetaVista, nombreVisto;
    } casos[] = {
        {falta, "", QDir::homePath(), ""},
        {dir.path(), "", dir.path(), ""},
        {falta, dir.filePath("casa.plv"), dir.path(), "casa.plv"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.carpeta + " | " + caso.nombre).toStdString());
        QString carpeta, nombre;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            carpeta = dialogo->directory().absolutePath();
            auto* nombreArchivo = dialogo->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nombreArchivo, nullptr);
            nombre = nombreArchivo->text();
            dialogo->reject();
        });
        PeticionArchivo p;
        p.guardar = true;
        p.titulo = "Guardar";
        p.filtro = "Dibujos Planzor Zelvio(*.plv)|*.plv";
        p.extension = "plv";
        p.carpeta = caso.carpeta;
        p.nombre = caso.nombre;
        EXPECT_FALSE(servicios().ElegirArchivo(p).has_value());
        EXPECT_EQ(carpeta.toStdString(), QDir(caso.carpetaVista).absolutePath().toStdString());
        EXPECT_EQ(nombre.toStdString(), caso.nombreVisto.toStdString());
    }
}

// Drawings and bitmaps go to "Planzor" in the program's folder while it exists;
// the folder is what the services say, so a test points it at its own.
TEST(ServiciosPrueba, LaCarpetaDeLosDibujos) {
    ServiciosPrueba s;
    QTemporaryDir dir;
    s.carpeta = dir.path();
    QDir programa(CarpetaPrograma());
    ASSERT_EQ(programa.path(), dir.path());
    EXPECT_EQ(CarpetaDibujos().toStdString(), QDir::homePath().toStdString());
    ASSERT_TRUE(programa.mkdir("Planzor"));
    EXPECT_EQ(CarpetaDibujos().toStdString(), programa.filePath("Planzor").toStdString());
}

// A test's services never lend it the test program's own folder.
TEST(ServiciosPrueba, LaCarpetaDelProgramaEsDeLaPrueba) {
    const QString delPrograma = QCoreApplication::applicationDirPath();
    ServiciosPrueba a, b;
    EXPECT_NE(a.Carpeta(), delPrograma);
    EXPECT_NE(a.Carpeta(), b.Carpeta());
    EXPECT_TRUE(QFileInfo(b.Carpeta()).isDir());
    EXPECT_EQ(CarpetaPrograma(), b.Carpeta()); // the last installed answers
}

TEST(ServiciosQt, LaCarpetaDelProgramaEsLaDelEjecutable) {
    InstalarServicios(nullptr);
    EXPECT_EQ(CarpetaPrograma(), QCoreApplication::applicationDirPath());
}
