// "Guardar" and "Abrir" with their dialogs: cancelling, the dialog's settings and
// remembered name, and files that cannot be written or read.
#include "ArriendoArchivo.h"
#include "AtributosArchivo.h"
#include "DibujoArchivos.h"
#include "DiscoDefectuoso.h"
#include "DiscoPequeno.h"
#include "EnOtroProceso.h"
#include "Lastre.h"
#include "LecturaQueFalla.h"
#include "NodoEspecial.h"
#include "OtroUsuario.h"

#include "files/FormatoDibujo.h"
#include "files/OrdenesArchivo.h"
#include "platform/Codificacion.h"

#include <QDir>
#include <QFileInfo>

#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class OrdenesArchivo : public DibujoArchivos {
protected:
    // The one message shown: an "Aviso" that names the file.
    void EsperarAviso(const QString& ruta) {
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
        EXPECT_TRUE(servicios.mensajes[0].texto.contains(QDir::toNativeSeparators(ruta)))
            << servicios.mensajes[0].texto.toStdString();
        servicios.mensajes.clear();
    }
    // "Guardar" onto a path that cannot be written: an "Aviso" that names it.
    void GuardarSeRechaza(const QString& ruta) {
        servicios.respuestas.push_back(vbOK);
        EXPECT_EQ(Guardar(ruta), std::nullopt);
        EsperarAviso(ruta);
    }
    // "Abrir" of a file that cannot be opened: an "Aviso" that names it, and the
    // sketch kept. The message's text, for the cases that check it.
    QString AbrirSeRechaza(const QString& ruta) {
        servicios.respuestas.push_back(vbOK);
        EXPECT_EQ(AbrirArchivo(ruta), std::nullopt);
        const QString texto = servicios.mensajes.empty() ? QString() : servicios.mensajes[0].texto;
        EsperarAviso(ruta);
        EsperarBoceto();
        return texto;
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

// A label of millions of characters, as only a file gives, in the kept sketch.
constexpr qsizetype kEtiquetaEnorme = qsizetype(30) << 20;

// "Guardar" and "Abrir" over the kept sketch, in a fresh process whose memory is
// bounded, with `holgura` bytes left free, or all there is; the sketch holds a
// label of kEtiquetaEnorme characters where `enorme`. Each answers 1 when the
// command did what it should, and 0 otherwise.
class OrdenSinMemoria : public OrdenesArchivo {
public:
    void TestBody() override {}
    void Preparar(qint64 holgura, bool enorme) {
        SetUp();
        Boceto();
        if (enorme)
            d.TextoLibre(1).Text = QString(kEtiquetaEnorme, QLatin1Char('x'));
        if (holgura > 0)
            DejarSoloLibre(holgura);
    }
    // The file refused with an "Aviso" that says memory ran short and names it,
    // and the sketch as it was.
    int AbrirRechazado(const QString& ruta) {
        servicios.respuestas.push_back(vbOK);
        const bool rechazado = !AbrirArchivo(ruta);
        const bool aviso =
            UnAviso(QStringLiteral("No hay memoria suficiente para abrir el archivo\r\n") +
                    QDir::toNativeSeparators(ruta));
        return rechazado && aviso && SigueElBoceto() ? 1 : 0;
    }
    // The file opened, without a word.
    int Abierto(const QString& ruta) {
        const bool abierto = AbrirArchivo(ruta).has_value();
        return abierto && servicios.mensajes.empty() && !d.TextoLibre.Existe(1) &&
                       d.Pared.Existe(1) && d.TotalGrupos == 0
                   ? 1
                   : 0;
    }
    // Nothing written, with an "Aviso" that says memory ran short, names the
    // file and says it has not changed.
    int GuardarRechazado(const QString& ruta) {
        const QByteArray viejo = LeerArchivo(ruta);
        const QStringList antes = QDir(dir.path()).entryList(QDir::Files);
        servicios.respuestas.push_back(vbOK);
        const bool rechazado = !Guardar(ruta);
        const bool aviso = UnAviso(
            QStringLiteral("No hay memoria suficiente para guardar el archivo\r\n") +
            QDir::toNativeSeparators(ruta) + QStringLiteral("\r\nEl archivo no ha cambiado."));
        return rechazado && aviso && LeerArchivo(ruta) == viejo &&
                       QDir(dir.path()).entryList(QDir::Files) == antes
                   ? 1
                   : 0;
    }

private:
    bool UnAviso(const QString& texto) {
        const bool uno = servicios.mensajes.size() == 1 &&
                         servicios.mensajes[0].titulo == QStringLiteral("Aviso") &&
                         servicios.mensajes[0].texto == texto;
        servicios.mensajes.clear();
        return uno;
    }
    bool SigueElBoceto() const {
        return d.Pared.Existe(1) && d.LineaPared.Existe(1, 1) && d.TextoLibre.Existe(1) &&
               (d.TextoLibre.Leer(1).Text == QStringLiteral("Estudio") ||
                d.TextoLibre.Leer(1).Text.size() == kEtiquetaEnorme) &&
               d.TotalGrupos == 4 && d.NumPared == 2;
    }
};
const EnOtroProceso kAbrirSinMemoria("AbrirSinMemoria", [](const QString& ruta) {
    OrdenSinMemoria orden;
    orden.Preparar(0, false);
    return orden.AbrirRechazado(ruta);
});
// The same with room for reading and parsing a small file, not for much more.
const EnOtroProceso kAbrirConPocaMemoria("AbrirConPocaMemoria", [](const QString& ruta) {
    OrdenSinMemoria orden;
    orden.Preparar(qint64(48) << 20, false);
    return orden.AbrirRechazado(ruta);
});
// Over a sketch of a label of millions of characters: an open costs what its
// file costs, whatever the sketch holds.
const EnOtroProceso kAbrirSobreEtiqueta("AbrirSobreEtiqueta", [](const QString& ruta) {
    OrdenSinMemoria orden;
    orden.Preparar(qint64(48) << 20, true);
    return orden.Abierto(ruta);
});
const EnOtroProceso kAbrirSobreEtiquetaSinMemoria("AbrirSobreEtiquetaSinMemoria",
                                                  [](const QString& ruta) {
                                                      OrdenSinMemoria orden;
                                                      orden.Preparar(qint64(48) << 20, true);
                                                      return orden.AbrirRechazado(ruta);
                                                  });
// The label's bytes do not fit in what is left.
const EnOtroProceso kGuardarSinMemoria("GuardarSinMemoria", [](const QString& ruta) {
    OrdenSinMemoria orden;
    orden.Preparar(qint64(8) << 20, true);
    return orden.GuardarRechazado(ruta);
});

// "Guardar" as a user who is not root: 1 when it was refused with the message for
// a file that cannot be written, naming it.
class GuardarComoUsuario : public OrdenesArchivo {
public:
    void TestBody() override {}
    int Intentar(const QString& ruta) {
        SetUp();
        Piso();
        servicios.respuestas.push_back(vbOK);
        const bool rechazado = !Guardar(ruta);
        return rechazado && servicios.mensajes.size() == 1 &&
                       servicios.mensajes[0].titulo == QStringLiteral("Aviso") &&
                       servicios.mensajes[0].texto ==
                           QStringLiteral("No se ha podido guardar el dibujo en el archivo\r\n") +
                               QDir::toNativeSeparators(ruta) +
                               QStringLiteral("\r\nEl archivo no ha cambiado.")
                   ? 1
                   : 0;
    }
};
const EnOtroProceso kGuardarComoUsuario("GuardarDibujoComoUsuario", [](const QString& ruta) {
    // First, so that the folders the test makes for itself are the user's to remove.
    if (!HacerseUsuario())
        return 2;
    GuardarComoUsuario guardar;
    return guardar.Intentar(ruta);
});

// The file read checked in a child process, where neither a read that never ends
// nor one that fills the memory can take the suite down: its problem, or nothing
// when the child did not end by itself by the test's deadline.
const EnOtroProceso kLeerDibujo("LeerArchivoDibujo", [](const QString& ruta) {
    return int(LeerArchivoDibujo(ruta).Problema);
});
// The same where any read fails, so that a file that is read is told by its
// problem.
const EnOtroProceso kLeerDibujoSinBytes("LeerArchivoDibujoSinBytes", [](const QString& ruta) {
    return int(LeerArchivoDibujo(ruta, FallaTras(0)).Problema);
});
std::optional<ProblemaArchivo> ProblemaEnOtroProceso(const QString& ruta,
                                                     const EnOtroProceso& leer = kLeerDibujo) {
    const auto problema = leer(ruta);
    return problema ? std::optional<ProblemaArchivo>(ProblemaArchivo(*problema)) : std::nullopt;
}

// The bytes this process has read from files so far.
long long BytesLeidos() {
    std::ifstream io("/proc/self/io");
    std::string nombre;
    long long valor = 0;
    while (io >> nombre >> valor)
        if (nombre == "rchar:")
            return valor;
    return -1;
}

// A drawing followed by notes that take room, so that a disk failing halfway
// fails after the whole drawing came.
QByteArray DibujoLargo() {
    QByteArray bytes = LeerArchivo(QStringLiteral(PLANZOR_FIXTURES "/files/piso.plv"));
    bytes += "[Notas]\r\n";
    while (bytes.size() < (256 << 10))
        bytes += "; una nota que ocupa sitio\r\n";
    return bytes;
}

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

// A name that takes all the bytes a file system allows is saved over, again.
TEST_F(OrdenesArchivo, UnNombreLargoSeGuardaOtraVez) {
    const QString ruta = Ruta(QString(251, QLatin1Char('c')) + QStringLiteral(".plv"));
    Boceto();
    EXPECT_TRUE(Guardar(ruta));
    Piso();
    EXPECT_TRUE(Guardar(ruta));
    EXPECT_EQ(LeerArchivo(ruta), BytesDibujo(d));
    EXPECT_TRUE(servicios.mensajes.empty());
}

// Root saving a user's drawing leaves it the user's, with the note the user
// hung on it.
TEST_F(OrdenesArchivo, ElDibujoQueGuardaRootSigueSiendoDeSuDueno) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString ruta = Ruta(QStringLiteral("casa.plv"));
    Boceto();
    ASSERT_TRUE(Guardar(ruta));
    ASSERT_EQ(::chown(QFile::encodeName(ruta).constData(), 12345, 12345), 0);
    const std::string motivo = FijarAtributo(ruta, "user.planzor", "de Ana");
    const auto dueno = LeerDueno(ruta);
    Piso();
    EXPECT_TRUE(Guardar(ruta));
    EXPECT_EQ(LeerArchivo(ruta), BytesDibujo(d));
    EXPECT_EQ(LeerDueno(ruta), dueno);
    if (motivo.empty()) {
        EXPECT_EQ(LeerAtributo(ruta, "user.planzor"), QByteArray("de Ana"));
    }
}

// Another user's drawing in a folder that anyone may write: "Guardar" by a user
// who may not write the drawing says so, and the drawing stays as it was, its
// owner's.
TEST_F(OrdenesArchivo, ElDibujoDeOtroUsuarioNoSeReemplaza) {
    const std::string motivo = MotivoSinUsuario();
    if (!motivo.empty())
        GTEST_SKIP() << motivo;
    const QString carpeta = Ruta(QStringLiteral("compartida"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("compartida")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0777), 0);
    const QString ruta = carpeta + QStringLiteral("/de-ana.plv");
    Boceto();
    const QByteArray viejo = BytesDibujo(d);
    EscribirArchivo(ruta, viejo);
    ASSERT_EQ(::chown(QFile::encodeName(ruta).constData(), kOtroDueno, kOtroDueno), 0);
    const auto dueno = LeerDueno(ruta);
    EXPECT_EQ(kGuardarComoUsuario(ruta), 1);
    EXPECT_EQ(LeerArchivo(ruta), viejo);
    EXPECT_EQ(LeerDueno(ruta), dueno);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList({"de-ana.plv"}));
}

TEST_F(OrdenesArchivo, UnGuardadoFallidoLoDiceYNoDejaNada) {
    const QString carpeta = Ruta(QStringLiteral("carpeta.plv"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta.plv")));
    Piso();
    const QString rutas[] = {Ruta(QStringLiteral("no/existe.plv")), carpeta};
    for (const QString& ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        GuardarSeRechaza(ruta);
    }
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
}

TEST_F(OrdenesArchivo, UnArchivoDeSoloLecturaQueda) {
    const QByteArray viejo = "[Cabecera]\r\nNumPared=1\r\n";
    const QString ruta = Ruta(QStringLiteral("solo-lectura.plv"));
    EscribirArchivo(ruta, viejo);
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadUser);
    GuardarSeRechaza(ruta);
    EXPECT_EQ(LeerArchivo(ruta), viejo);
}

// "Guardar" onto a pipe, a socket or a device, even behind a link: refused by
// name, and the node stays what it was.
class GuardarSobreNodo : public OrdenesArchivo, public ::testing::WithParamInterface<Nodo> {};

TEST_P(GuardarSobreNodo, SeRechazaYElNodoQueda) {
    const QString ruta = Ruta(QStringLiteral("nodo.plv"));
    const NodoEspecial nodo(ruta, GetParam());
    if (!nodo.Hecho())
        GTEST_SKIP() << nodo.Motivo();
    Piso();
    GuardarSeRechaza(ruta);
    EXPECT_TRUE(nodo.Sigue());
}

INSTANTIATE_TEST_SUITE_P(Nodos, GuardarSobreNodo, ::testing::ValuesIn(kNodosEspeciales),
                         [](const auto& caso) { return NombreNodo(caso.param); });

TEST_F(OrdenesArchivo, EnUnaCarpetaDeSoloLecturaElArchivoAnteriorQueda) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    const QByteArray viejo = "[Cabecera]\r\nNumPared=1\r\n";
    const QString carpeta = Ruta(QStringLiteral("protegida"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("protegida")));
    const QString ruta = carpeta + QStringLiteral("/viejo.plv");
    EscribirArchivo(ruta, viejo);
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    GuardarSeRechaza(ruta);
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
    EnDiscoLleno(QStringLiteral("casa.plv"), viejo,
                 [&](const QString& ruta) { GuardarSeRechaza(ruta); });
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
    GuardarSeRechaza(ruta);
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
        AbrirSeRechaza(ruta);
    }
}

// Devices, pipes and folders are no drawings: they are refused before being read,
// as files that cannot be read, and the program neither waits nor fills up.
TEST_F(OrdenesArchivo, LoQueNoEsUnArchivoNormalNoSeLee) {
    const QString tuberia = Ruta(QStringLiteral("tuberia.plv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const QString rutas[] = {QStringLiteral("/dev/zero"), tuberia, dir.path()};
    Boceto();
    for (const QString& ruta : rutas) {
        SCOPED_TRACE(ruta.toStdString());
        ASSERT_EQ(ProblemaEnOtroProceso(ruta), ProblemaArchivo::NoSeLee);
        servicios.respuestas.push_back(vbOK);
        EXPECT_EQ(AbrirArchivo(ruta), std::nullopt);
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].texto,
                  QStringLiteral("No se ha podido abrir el archivo\r\n") +
                      QDir::toNativeSeparators(ruta));
        EsperarAviso(ruta);
        EsperarBoceto();
    }
}

// Only the start of a large file that is no drawing is read to refuse it.
TEST_F(OrdenesArchivo, UnArchivoGrandeQueNoEsDibujoSeRechazaPorSuPrincipio) {
    const QString ruta = Ruta(QStringLiteral("grande.plv"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\r\n  \r\nPK\x03\x04 un archivo comprimido\r\n[Cabecera]\r\n");
        ASSERT_TRUE(f.resize(16 << 20));
    }
    const long long antes = BytesLeidos();
    ASSERT_GE(antes, 0);
    EXPECT_EQ(LeerArchivoDibujo(ruta).Problema, ProblemaArchivo::NoEsDibujo);
    EXPECT_LT(BytesLeidos() - antes, 1 << 20);
    Boceto();
    AbrirSeRechaza(ruta);
}

// A file larger than any drawing is refused before anything of it is read or
// room is taken for it, with an "Aviso" that says so; one of the largest size is
// read.
TEST_F(OrdenesArchivo, UnArchivoMayorQueCualquierDibujoSeRechazaSinLeerlo) {
    const QString ruta = Ruta(QStringLiteral("enorme.plv"));
    const auto problema = [&](qint64 tamano) {
        {
            QFile f(ruta);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[Cabecera]\r\n");
            EXPECT_TRUE(f.resize(tamano)); // the rest a hole: no room on the disk
        }
        return ProblemaEnOtroProceso(ruta, kLeerDibujoSinBytes);
    };
    EXPECT_EQ(problema(kTamanoMaximoDibujo), ProblemaArchivo::NoSeLee);
    ASSERT_EQ(problema(kTamanoMaximoDibujo + 1), ProblemaArchivo::DemasiadoGrande);
    Boceto();
    EXPECT_EQ(AbrirSeRechaza(ruta),
              QStringLiteral("El archivo\r\n") + QDir::toNativeSeparators(ruta) +
                  QStringLiteral("\r\nes demasiado grande para ser un dibujo de Planzor Zelvio"));
}

// A drawing that would take more memory than there is, to read, decode or parse,
// is refused with an "Aviso" that says so; the program goes on, and the sketch
// is as it was.
TEST_F(OrdenesArchivo, UnDibujoQueNoCabeEnLaMemoriaSeRechazaYElBocetoQueda) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    const QString ruta = Ruta(QStringLiteral("grande.plv"));
    for (const qint64 tamano : {qint64(300) << 20, qint64(1) << 30}) {
        SCOPED_TRACE(tamano);
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[Cabecera]\r\nNumPared=1\r\n");
            ASSERT_TRUE(f.resize(tamano)); // a drawing followed by much more
        }
        EXPECT_EQ(kAbrirSinMemoria(ruta), 1);
    }
}

// A small drawing may still ask for much: every furniture slot below its
// counter is loaded. The new drawing is built beside the sketch, which stays as
// it is when memory runs out, whatever it holds; and a drawing that fits opens
// over a sketch that would not fit twice.
TEST_F(OrdenesArchivo, UnBocetoQueNoCabeEnLaMemoriaDejaElQueHabia) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    QByteArray cabecera = "[Cabecera]\r\n";
    for (int k = 0; k < kTiposMueble; ++k)
        cabecera += Codificar(ClaveContador(TipoElemento(k)), Codificacion::Ansi) + "=32767\r\n";
    const QString muebles = Ruta(QStringLiteral("muebles.plv"));
    EscribirArchivo(muebles, cabecera);
    EXPECT_EQ(kAbrirConPocaMemoria(muebles), 1);
    EXPECT_EQ(kAbrirSobreEtiquetaSinMemoria(muebles), 1);
    const QString pared = Ruta(QStringLiteral("pared.plv"));
    EscribirArchivo(pared, "[Cabecera]\r\nNumPared=2\r\n[Pared(1)]\r\nAnchoMuro=200\r\n");
    EXPECT_EQ(kAbrirSobreEtiqueta(pared), 1);
}

// "Guardar" of a sketch whose file would take more memory than is left: an
// "Aviso" says so, and the file that was there stays, with nothing beside it.
TEST_F(OrdenesArchivo, UnGuardadoSinMemoriaLoDiceYElArchivoQueda) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    const QString ruta = Ruta(QStringLiteral("casa.plv"));
    EscribirArchivo(ruta, "[Cabecera]\r\nNumPared=1\r\n");
    EXPECT_EQ(kGuardarSinMemoria(ruta), 1);
    EXPECT_EQ(LeerArchivo(ruta), QByteArray("[Cabecera]\r\nNumPared=1\r\n"));
}

// A drawing is any file with a header section; its look is told from its start
// alone: blank lines, ";" and "#" comments and a byte-order mark aside, a file
// that does not start with a section is no drawing. The header's values are read
// wherever it stands.
TEST_F(OrdenesArchivo, UnDibujoTieneSuCabeceraYEmpiezaPorUnaSeccion) {
    const std::pair<QByteArray, bool> casos[] = {
        {"[Cabecera]\r\nNumPared=3\r\n", true},
        {"\r\n \t\r\n  [ cabecera ] \r\nNumPared=3\r\n", true},
        {"\n\n[CABECERA\nNumPared=3", true},
        {"\xEF\xBB\xBF[Cabecera]\r\nNumPared=3\r\n", true},
        {"\xEF\xBB\xBF\r\n; guardado a mano\r\n[Cabecera]\r\nNumPared=3\r\n", true},
        {"; comentario\r\n[Cabecera]\r\nNumPared=3\r\n", true},
        {"  ;comentario sin fin de linea[Otra]\r\n\r\n;otro\r\n[Cabecera]\r\nNumPared=3", true},
        {"[Smart]\r\nGrid=5\r\n[Cabecera]\r\nNumPared=3\r\n", true},
        {"[Pared(1)]\r\nAnchoMuro=200\r\n\r\n[Cabecera]\r\nNumPared=3\r\n", true},
        {"# guardado a mano\r\n[Cabecera]\r\nNumPared=3\r\n", true},
        {"\xEF\xBB\xBF  #nota [Otra]\n;otra\n\t# y otra\n[Cabecera]\nNumPared=3", true},
        {"\xEF\xBB\xBF\xE3\x80\x80\xC2\xA0[ Cabecera\xE2\x80\x89]\r\nNumPared=3\r\n", true},
        {"[Smart]\r\nGrid=5\r\n", false},
        {"; comentario\r\n[Cabeceras]\r\nNumPared=3\r\n", false},
        {"[Notas]\r\nCabecera=1\r\n", false},
        {"\xEF\xBB\xBF", false},
        {"; solo un comentario", false},
        {"NumPared=3\r\n[Cabecera]\r\n", false},
        {"#[Cabecera]\r\nNumPared=3\r\n", false},
        {"Cabecera\r\n", false},
        {"\xEF\xBB[Cabecera]\r\n", false},
        {"\r\n\r\n", false},
    };
    for (const auto& [bytes, dibujo] : casos) {
        SCOPED_TRACE(bytes.toStdString());
        const QString ruta = Ruta(QStringLiteral("caso.plv"));
        EscribirArchivo(ruta, bytes);
        const ArchivoDibujo a = LeerArchivoDibujo(ruta);
        EXPECT_EQ(a.Problema, dibujo ? ProblemaArchivo::Ninguno : ProblemaArchivo::NoEsDibujo);
        if (dibujo) {
            EXPECT_EQ(a.Documento.Valor("Cabecera", "NumPared"), QStringLiteral("3"));
        }
    }
}

// A byte-order mark says the file is UTF-8, as an editor saved it: its letters
// read as such.
TEST_F(OrdenesArchivo, TrasUnaMarcaDeOrdenElArchivoEsUtf8) {
    const QString ruta = Ruta(QStringLiteral("utf8.plv"));
    EscribirArchivo(ruta, "\xEF\xBB\xBF[Cabecera]\r\nNumBa\xC3\xB1"
                          "era=2\r\nNumTexto=2\r\n"
                          "[TextoLibre(1)]\r\nLeft=10\r\nText=Sal\xC3\xB3n\r\n");
    Boceto();
    EXPECT_TRUE(AbrirArchivo(ruta));
    EXPECT_EQ(d.Num(ElementoDe(TipoMueble::Banera)), 2);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Salón"));
}

// A read that fails partway, after the first part of a drawing, gives nothing of
// it: the file cannot be read.
TEST_F(OrdenesArchivo, UnDibujoQueNoSeLeeEnteroNoSeAbre) {
    const QByteArray bytes = DibujoLargo();
    const QString ruta = Ruta(QStringLiteral("largo.plv"));
    EscribirArchivo(ruta, bytes);
    const ArchivoDibujo a = LeerArchivoDibujo(ruta, FallaTras(bytes.size() / 2));
    EXPECT_EQ(a.Problema, ProblemaArchivo::NoSeLee);
    EXPECT_EQ(a.Documento.BuscarSeccion(QStringLiteral("Cabecera")), -1);
}

TEST_F(OrdenesArchivo, EnUnDiscoQueFallaAMitadElDibujoNoSeAbre) {
    const QByteArray bytes = DibujoLargo();
    DiscoDefectuoso disco(bytes, bytes.size() / 2);
    if (!disco.Listo())
        GTEST_SKIP() << disco.Motivo();
    Boceto();
    EXPECT_EQ(AbrirSeRechaza(disco.Ruta()), QStringLiteral("No se ha podido abrir el archivo\r\n") +
                                                QDir::toNativeSeparators(disco.Ruta()));
}

// A drawing another program holds under a lease is refused at once, the sketch
// kept, and the "Aviso" says why: the user can try again once it is let go.
TEST_F(OrdenesArchivo, UnDibujoRetenidoPorOtroProgramaSeRechazaAlMomento) {
    const QString ruta = Ruta(QStringLiteral("retenido.plv"));
    EscribirArchivo(ruta, Fixture("piso.plv"));
    ArriendoArchivo arriendo(ruta);
    if (!arriendo.Tomado())
        GTEST_SKIP() << arriendo.Motivo();
    ASSERT_EQ(ProblemaEnOtroProceso(ruta), ProblemaArchivo::EnUso);
    Boceto();
    EXPECT_EQ(AbrirSeRechaza(ruta),
              QStringLiteral("Otro programa está usando el archivo\r\n") +
                  QDir::toNativeSeparators(ruta) +
                  QStringLiteral("\r\nVuelva a intentarlo dentro de un momento."));
}

// A drawing an editor saved by hand: a byte-order mark, a comment and a wall's
// section before the header, the zoom between two levels. It opens whole, at its
// zoom, and saves as the program writes drawings, in UTF-8 after the mark.
TEST_F(OrdenesArchivo, UnDibujoEditadoAManoSeAbre) {
    const QString ruta = Ruta(QStringLiteral("a mano.plv"));
    EscribirArchivo(ruta, Fixture("principio_libre.plv"));
    Boceto();
    EXPECT_EQ(AbrirArchivo(ruta), QStringLiteral("a mano.plv - Planzor Zelvio"));
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(d.FactorZoomActual, 0.75);
    ASSERT_TRUE(d.LineaPared.Existe(1, 1));
    const Segmento cara = d.LineaPared.Leer(1, 1);
    EXPECT_FLOAT_EQ(cara.X2 - cara.X1, 4000 * 0.75f);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Salón"));
    EXPECT_EQ(d.NumPared, 2);
    EXPECT_TRUE(Guardar(Ruta(QStringLiteral("guardado.plv"))));
    EXPECT_TRUE(
        LeerArchivo(Ruta(QStringLiteral("guardado.plv"))).startsWith("\xEF\xBB\xBF[Cabecera]\r\n"));
}
