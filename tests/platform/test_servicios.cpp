#include "ServiciosPrueba.h"

#include "platform/BotonImagen.h"
#include "platform/SSRibbon.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

// The real file dialog: its list names a folder's type in Spanish.
TEST(ServiciosQt, ElDialogoDeArchivosNombraLasCarpetasEnEspanol) {
    InstalarServicios(nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("planos"));
    QString tipo;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* modelo = dialogo->findChild<QFileSystemModel*>();
        ASSERT_NE(modelo, nullptr);
        const QString carpeta = dir.filePath("planos");
        QTRY_VERIFY(modelo->index(carpeta).isValid() && modelo->type(modelo->index(carpeta)) != "");
        tipo = modelo->type(modelo->index(carpeta));
        dialogo->reject();
    });
    PeticionArchivo p;
    p.titulo = "Abrir";
    p.filtro = "Dibujos Planzor Zelvio(*.plv)|*.plv";
    p.carpeta = dir.path();
    EXPECT_FALSE(servicios().ElegirArchivo(p).has_value());
    EXPECT_EQ(tipo, "Carpeta");
}
