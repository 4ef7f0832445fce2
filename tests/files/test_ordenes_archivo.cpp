// "Guardar" and "Abrir" with their dialogs: cancelling, the dialog's settings and
// remembered name, and files that cannot be written or read.
#include "DibujoArchivos.h"
#include "DiscoPequeno.h"

#include "files/OrdenesArchivo.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

class OrdenesArchivo : public DibujoArchivos {
protected:
    SalvarFicheros dialogo;

    std::optional<QString> Guardar(const QString& ruta) {
        servicios.archivos.push_back(ruta);
        return GuardarDibujo(d, dialogo);
    }
    std::optional<QString> AbrirArchivo(const QString& ruta) {
        servicios.archivos.push_back(ruta);
        return AbrirDibujo(d, e, dialogo, RutaConfiguracion());
    }
    // The one message shown: an "Aviso" that names the file.
    void EsperarAviso(const QString& ruta) {
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
        EXPECT_TRUE(servicios.mensajes[0].texto.contains(QDir::toNativeSeparators(ruta)))
            << servicios.mensajes[0].texto.toStdString();
        servicios.mensajes.clear();
    }
    // A sketch to keep: a wall, a text and a grouped counter.
    void Boceto() {
        Pared(1000, 1000, 0, 3000);
        Texto(QStringLiteral("Estudio"), 500, 500);
        d.TotalGrupos = 4;
    }
    void EsperarBoceto() {
        EXPECT_TRUE(d.Pared.Existe(1));
        EXPECT_TRUE(d.LineaPared.Existe(1, 1));
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Estudio"));
        EXPECT_EQ(d.TotalGrupos, 4);
        EXPECT_EQ(d.NumPared, 2);
    }
};

} // namespace

TEST_F(OrdenesArchivo, ElDialogoYElTitulo) {
    const QString ruta = Ruta(QStringLiteral("Casa.plv"));
    EXPECT_EQ(Guardar(ruta), QStringLiteral("Casa.plv - Planzor Zelvio"));
    EXPECT_EQ(LeerArchivo(ruta), BytesDibujo(d));
    EXPECT_EQ(AbrirArchivo(ruta), QStringLiteral("Casa.plv - Planzor Zelvio"));

    ASSERT_EQ(servicios.peticiones.size(), 2u);
    for (const PeticionArchivo& p : servicios.peticiones) {
        EXPECT_EQ(p.filtro, QStringLiteral("Dibujos Planzor Zelvio(*.plv)|*.plv"));
        EXPECT_EQ(p.extension, QStringLiteral("plv"));
        EXPECT_EQ(p.carpeta, CarpetaDibujos());
    }
    EXPECT_TRUE(servicios.peticiones[0].guardar);
    EXPECT_FALSE(servicios.peticiones[1].guardar);
    // Saving and opening share the name chosen last.
    EXPECT_EQ(servicios.peticiones[0].nombre, QString());
    EXPECT_EQ(servicios.peticiones[1].nombre, ruta);
    EXPECT_TRUE(servicios.mensajes.empty());
}

// Without the "Planzor" folder beside the program, the first dialogs open in the
// home folder and offer no name: Return must not save a file named after the folder.
TEST_F(OrdenesArchivo, SinLaCarpetaPlanzorLosDialogosAbrenEnElHogarSinNombre) {
    ASSERT_FALSE(QFileInfo::exists(CarpetaPrograma() + QStringLiteral("/Planzor")));
    EXPECT_EQ(Guardar(QString()), std::nullopt);
    EXPECT_EQ(AbrirArchivo(QString()), std::nullopt);
    ASSERT_EQ(servicios.peticiones.size(), 2u);
    for (const PeticionArchivo& p : servicios.peticiones) {
        EXPECT_EQ(p.carpeta, QDir::homePath());
        EXPECT_EQ(p.nombre, QString());
    }
}

TEST_F(OrdenesArchivo, CancelarNoCambiaNada) {
    Boceto();
    EXPECT_EQ(Guardar(QString()), std::nullopt);
    EXPECT_EQ(AbrirArchivo(QString()), std::nullopt);
    EsperarBoceto();
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(dialogo.FileName, QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(OrdenesArchivo, GuardarSobreUnDibujoLoReemplazaSinPreguntar) {
    const QString ruta = Ruta(QStringLiteral("piso.plv"));
    EscribirArchivo(ruta, "[Cabecera]\r\nNumPared=9\r\n[Pared(7)]\r\nAnchoMuro=1\r\n");
    Piso();
    EXPECT_TRUE(Guardar(ruta));
    EXPECT_EQ(LeerArchivo(ruta), BytesDibujo(d));
    EXPECT_TRUE(servicios.mensajes.empty());
}

TEST_F(OrdenesArchivo, UnGuardadoFallidoLoDiceYNoDejaNada) {
    const QString carpeta = Ruta(QStringLiteral("carpeta.plv"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta.plv")));
    Piso();
    const QString rutas[] = {Ruta(QStringLiteral("no/existe.plv")), carpeta};
    for (const QString& ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        servicios.respuestas.push_back(vbOK);
        EXPECT_EQ(Guardar(ruta), std::nullopt);
        EsperarAviso(ruta);
    }
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
}

TEST_F(OrdenesArchivo, UnArchivoDeSoloLecturaQueda) {
    const QByteArray viejo = "[Cabecera]\r\nNumPared=1\r\n";
    const QString ruta = Ruta(QStringLiteral("solo-lectura.plv"));
    EscribirArchivo(ruta, viejo);
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadUser);
    servicios.respuestas.push_back(vbOK);
    EXPECT_EQ(Guardar(ruta), std::nullopt);
    EsperarAviso(ruta);
    EXPECT_EQ(LeerArchivo(ruta), viejo);
}

TEST_F(OrdenesArchivo, EnUnaCarpetaDeSoloLecturaElArchivoAnteriorQueda) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    const QByteArray viejo = "[Cabecera]\r\nNumPared=1\r\n";
    const QString carpeta = Ruta(QStringLiteral("protegida"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("protegida")));
    const QString ruta = carpeta + QStringLiteral("/viejo.plv");
    EscribirArchivo(ruta, viejo);
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    servicios.respuestas.push_back(vbOK);
    EXPECT_EQ(Guardar(ruta), std::nullopt);
    EsperarAviso(ruta);
    EXPECT_EQ(LeerArchivo(ruta), viejo);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList({"viejo.plv"}));
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The disk full, or with room for only part of the drawing: the save is
// refused by name and the drawing that was there stays whole.
TEST_F(OrdenesArchivo, EnUnDiscoLlenoElDibujoAnteriorQueda) {
    Boceto();
    const QByteArray viejo = BytesDibujo(d);
    Piso();
    ASSERT_GT(BytesDibujo(d).size(), 4096); // more than the room left
    for (const qint64 libres : {0, 4096}) {
        SCOPED_TRACE(libres);
        DiscoPequeno disco;
        if (!disco.Montado())
            GTEST_SKIP() << disco.Motivo();
        const QString ruta = disco.Ruta(QStringLiteral("casa.plv"));
        EscribirArchivo(ruta, viejo);
        disco.Llenar(libres);
        servicios.respuestas.push_back(vbOK);
        EXPECT_EQ(Guardar(ruta), std::nullopt);
        EsperarAviso(ruta);
        EXPECT_EQ(LeerArchivo(ruta), viejo);
        EXPECT_EQ(disco.Archivos(), QStringList({"casa.plv"}));
    }
}

TEST_F(OrdenesArchivo, EnUnDiscoDeSoloLecturaElDibujoAnteriorQueda) {
    DiscoPequeno disco;
    if (!disco.Montado())
        GTEST_SKIP() << disco.Motivo();
    const QByteArray viejo = "[Cabecera]\r\nNumPared=1\r\n";
    const QString ruta = disco.Ruta(QStringLiteral("viejo.plv"));
    EscribirArchivo(ruta, viejo);
    disco.SoloLectura();
    Piso();
    servicios.respuestas.push_back(vbOK);
    EXPECT_EQ(Guardar(ruta), std::nullopt);
    EsperarAviso(ruta);
    EXPECT_EQ(LeerArchivo(ruta), viejo);
    EXPECT_EQ(disco.Archivos(), QStringList({"viejo.plv"}));
}

TEST_F(OrdenesArchivo, UnArchivoQueNoSePuedeAbrirDejaElBocetoComoEstaba) {
    Boceto();
    EscribirArchivo(Ruta(QStringLiteral("ajeno.plv")), "[Smart]\r\nGrid=5\r\n");
    const QString rutas[] = {Ruta(QStringLiteral("no-existe.plv")),
                             Ruta(QStringLiteral("ajeno.plv")), dir.path()};
    for (const QString& ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        servicios.respuestas.push_back(vbOK);
        EXPECT_EQ(AbrirArchivo(ruta), std::nullopt);
        EsperarAviso(ruta);
        EsperarBoceto();
    }
}
