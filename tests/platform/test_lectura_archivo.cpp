// Reading a file whole or not at all: short reads and interrupted ones read on,
// a read that fails partway fails the whole, and nothing waits on a file that
// another program holds or on a pipe.
#include "ArchivosPrueba.h"
#include "ArriendoArchivo.h"
#include "DiscoDefectuoso.h"
#include "EnOtroProceso.h"
#include "LecturaQueFalla.h"
#include "platform/LecturaArchivo.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A whole read in a fresh process: its problem, or 100 when the bytes came.
const EnOtroProceso kLeerEntero("LeerArchivoEntero", [](const QString& ruta) {
    ProblemaLectura p = ProblemaLectura::Ninguno;
    return LeerArchivoEntero(ruta, &p) ? 100 : int(p);
});

constexpr qint64 kEnorme = qint64(8) << 30;

// The start of a file of kEnorme bytes in a fresh process, its memory bounded:
// 1 when the start came and the size was known, else 0.
const EnOtroProceso kLeerPrincipio("LeerPrincipio", [](const QString& ruta) {
    LecturaArchivo archivo(ruta);
    const bool principio = archivo.LeerHasta(100) && archivo.Bytes().startsWith("[Cabecera]");
    return principio && archivo.Tamano() == kEnorme ? 1 : 0;
});

class LeerArchivo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Ruta(const char* nombre) const { return dir.filePath(QLatin1String(nombre)); }

    static QByteArray Azar(qsizetype cuantos) {
        QByteArray bytes(cuantos, Qt::Uninitialized);
        QRandomGenerator azar(7);
        for (char& c : bytes)
            c = char(azar.bounded(256));
        return bytes;
    }
};

} // namespace

// The kernel may hand a file over in pieces of any size, or break off a read
// for a signal: the bytes come whole all the same.
TEST_F(LeerArchivo, LecturasCortasEInterrumpidasDanElArchivoEntero) {
    const QByteArray bytes = Azar(300000);
    EscribirArchivo(Ruta("a"), bytes);
    int llamadas = 0;
    const auto cortas = [&](int fd, char* destino, qint64 cuantos) -> qint64 {
        if (++llamadas % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::read(fd, destino, size_t(std::min<qint64>(cuantos, 1 + llamadas % 7919)));
    };
    ProblemaLectura problema = ProblemaLectura::NoSeLee;
    EXPECT_EQ(LeerArchivoEntero(Ruta("a"), &problema, cortas), bytes);
    EXPECT_EQ(problema, ProblemaLectura::Ninguno);
    EscribirArchivo(Ruta("vacio"), "");
    EXPECT_EQ(LeerArchivoEntero(Ruta("vacio")), QByteArray());
}

// A failing disk gives the first part, then an error: the read gives nothing,
// whatever the error and however much came before it.
TEST_F(LeerArchivo, UnaLecturaQueFallaAMitadNoDaNada) {
    const QByteArray bytes = Azar(200000);
    EscribirArchivo(Ruta("a"), bytes);
    for (const qint64 antes : {qint64(0), qint64(1), qint64(65536), qint64(199999)}) {
        for (const int error : {EIO, EAGAIN, ENXIO}) {
            SCOPED_TRACE(std::to_string(antes) + " " + std::to_string(error));
            ProblemaLectura problema = ProblemaLectura::Ninguno;
            EXPECT_EQ(LeerArchivoEntero(Ruta("a"), &problema, FallaTras(antes, error)),
                      std::nullopt);
            EXPECT_EQ(problema, ProblemaLectura::NoSeLee);
        }
    }
}

TEST_F(LeerArchivo, EnUnDiscoQueFallaAMitadNoSeLeeNada) {
    const QByteArray bytes = Azar(1 << 20);
    DiscoDefectuoso disco(bytes, bytes.size() / 2);
    if (!disco.Listo())
        GTEST_SKIP() << disco.Motivo();
    ProblemaLectura problema = ProblemaLectura::Ninguno;
    EXPECT_EQ(LeerArchivoEntero(disco.Ruta(), &problema), std::nullopt);
    EXPECT_EQ(problema, ProblemaLectura::NoSeLee);
}

// Only plain files are read; pipes and devices are not even opened, so that
// neither one without a writer nor one without an end can hold the program.
TEST_F(LeerArchivo, SoloSeLeenArchivosNormales) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Ruta("tuberia")).constData(), 0600), 0);
    ASSERT_EQ(symlink("bucle2", QFile::encodeName(Ruta("bucle")).constData()), 0);
    ASSERT_EQ(symlink("bucle", QFile::encodeName(Ruta("bucle2")).constData()), 0);
    const std::pair<QString, ProblemaLectura> casos[] = {
        {Ruta("no-existe"), ProblemaLectura::NoExiste},
        {Ruta("no-existe/tampoco"), ProblemaLectura::NoExiste},
        {dir.path(), ProblemaLectura::NoEsArchivo},
        {Ruta("tuberia"), ProblemaLectura::NoEsArchivo},
        {QStringLiteral("/dev/zero"), ProblemaLectura::NoEsArchivo},
        {Ruta("bucle"), ProblemaLectura::NoEsArchivo}, // links that lead to each other
    };
    for (const auto& caso : casos) {
        const QString& ruta = caso.first;
        SCOPED_TRACE(ruta.toStdString());
        EXPECT_EQ(kLeerEntero(ruta), int(caso.second));
    }
}

// A file another program holds under a lease is refused at once, instead of
// waiting for the lease to break, and told from one that cannot be read.
TEST_F(LeerArchivo, UnArchivoRetenidoPorOtroProgramaSeRechazaAlMomento) {
    EscribirArchivo(Ruta("retenido"), "[Cabecera]\r\n");
    ArriendoArchivo arriendo(Ruta("retenido"));
    if (!arriendo.Tomado())
        GTEST_SKIP() << arriendo.Motivo();
    EXPECT_EQ(kLeerEntero(Ruta("retenido")), int(ProblemaLectura::EnUso));
}

// The file opens without waiting, but is read as any other: a read that would
// have to wait, as on a network or FUSE file system, waits.
TEST_F(LeerArchivo, LasLecturasEsperanComoLasDeCualquierArchivo) {
    const QByteArray bytes = Azar(100000);
    EscribirArchivo(Ruta("a"), bytes);
    int sinEspera = 0;
    const auto mirar = [&](int fd, char* destino, qint64 cuantos) -> qint64 {
        const int banderas = ::fcntl(fd, F_GETFL);
        if (banderas < 0 || (banderas & O_NONBLOCK))
            ++sinEspera;
        return ::read(fd, destino, size_t(cuantos));
    };
    EXPECT_EQ(LeerArchivoEntero(Ruta("a"), nullptr, mirar), bytes);
    EXPECT_EQ(sinEspera, 0);
}

// A file's start is read into memory for the start alone, however large the
// file: its size is known before anything is read.
TEST_F(LeerArchivo, ElPrincipioDeUnArchivoEnormeNoOcupaMasQueElPrincipio) {
    const QString ruta = Ruta("enorme");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Cabecera]\r\n");
        ASSERT_TRUE(f.resize(kEnorme)); // a hole: no room on the disk
    }
    EXPECT_EQ(kLeerPrincipio(ruta), 1);
}

// Reading up to a size reads about that much of a large file, not all of it.
TEST_F(LeerArchivo, UnPrincipioSeLeeSinLeerElResto) {
    const QByteArray bytes = Azar(16 << 20);
    EscribirArchivo(Ruta("grande"), bytes);
    LecturaArchivo archivo(Ruta("grande"));
    ASSERT_TRUE(archivo.LeerHasta(100));
    EXPECT_GE(archivo.Bytes().size(), 100);
    EXPECT_LT(archivo.Bytes().size(), 1 << 20);
    EXPECT_FALSE(archivo.Terminado());
    EXPECT_EQ(archivo.Bytes(), bytes.left(archivo.Bytes().size()));
    ASSERT_TRUE(archivo.LeerTodo());
    EXPECT_TRUE(archivo.Terminado());
    EXPECT_EQ(archivo.Bytes(), bytes);
}

// What was read can be let go, the reading going on from there, and the file read
// again from its start.
TEST_F(LeerArchivo, LoLeidoSeOlvidaYElArchivoSeRelee) {
    const QByteArray bytes = Azar(300000);
    EscribirArchivo(Ruta("a"), bytes);
    LecturaArchivo archivo(Ruta("a"));
    ASSERT_TRUE(archivo.LeerHasta(100000));
    const qsizetype leidos = archivo.Bytes().size();
    archivo.Olvidar();
    EXPECT_TRUE(archivo.Bytes().isEmpty());
    ASSERT_TRUE(archivo.LeerTodo());
    EXPECT_EQ(archivo.Bytes(), bytes.mid(leidos));
    ASSERT_TRUE(archivo.Releer());
    EXPECT_FALSE(archivo.Terminado());
    ASSERT_TRUE(archivo.LeerTodo());
    EXPECT_EQ(archivo.Bytes(), bytes);
}

// The files the kernel makes up as they are read are refused from their file
// system, before any read: some would wait for ever for something to tell, or
// take what they tell from every other reader. Reading the process's own status
// does neither, which is why it stands in for them here.
TEST_F(LeerArchivo, LosArchivosDelNucleoNoSeLeen) {
    EXPECT_EQ(kLeerEntero(QStringLiteral("/proc/self/status")), int(ProblemaLectura::NoEsArchivo));
    const QString sys = QStringLiteral("/sys/kernel/uevent_seqnum");
    if (QFileInfo::exists(sys)) {
        EXPECT_EQ(kLeerEntero(sys), int(ProblemaLectura::NoEsArchivo));
    }
}

// The kernel's own file systems by their type; disks, memory, network and user
// file systems, whose reads may wait but do end, are read.
TEST(SistemaDelNucleo, PorElTipoDelSistemaDeArchivos) {
    const std::pair<quint32, bool> casos[] = {
        {0x9fa0, true},      // proc
        {0x62656572, true},  // sysfs
        {0x64626720, true},  // debugfs
        {0x74726163, true},  // tracefs
        {0x73636673, true},  // securityfs
        {0x0027e0eb, true},  // cgroup
        {0x63677270, true},  // cgroup2
        {0x62656570, true},  // configfs
        {0x1cd1, true},      // devpts
        {0xcafe4a11, true},  // bpf
        {0x6165676c, true},  // pstore
        {0xde5e81e4, true},  // efivarfs
        {0xf97cff8c, true},  // selinuxfs
        {0xef53, false},     // ext4
        {0x58465342, false}, // xfs
        {0x9123683e, false}, // btrfs
        {0x01021994, false}, // tmpfs
        {0x794c7630, false}, // overlayfs
        {0x6969, false},     // nfs
        {0xff534d42, false}, // cifs
        {0x65735546, false}, // fuse
        {0x4d44, false},     // vfat
        {0, false},
    };
    for (const auto& [tipo, delNucleo] : casos) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(SistemaDelNucleo(qint64(tipo)), delNucleo);
        // As a 32-bit system's signed f_type gives it.
        EXPECT_EQ(SistemaDelNucleo(qint64(qint32(tipo))), delNucleo);
    }
}
