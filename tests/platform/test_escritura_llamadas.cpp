// The system calls of a save, watched: the new bytes reach the disk before the
// rename and the rename before the save reports success; the temporary file has
// no name while it is written, so that a save killed then leaves nothing; where
// the file system cannot make such a file a named one stands in; and any call
// that fails leaves the old file.
#include "ArchivosPrueba.h"
#include "EnOtroProceso.h"
#include "platform/EscrituraSegura.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lista = std::vector<std::string>;

QByteArray Bytes(int n, char semilla) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(semilla + i * 7 + i / 251);
    return b;
}

QStringList Entradas(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

// The calls a save made, in order, each by its kind: "abrir sin nombre", "abrir
// con nombre", "escribir" (one for a run of writes), "sincronizar archivo",
// "sincronizar carpeta", "cerrar", "enlazar", "renombrar"; " falla" after a call
// that failed. A kind in `fallan` fails with its error, without being made (a
// close is made, and then fails, as on a network share).
struct Vistas {
    Lista hechas;
    std::map<std::string, int> fallan;
    struct stat carpeta {}; // the last folder synced

    template <class Llamada> auto Hacer(const std::string& tipo, Llamada llamada) {
        const auto fallo = fallan.find(tipo);
        decltype(llamada()) r = -1;
        if (fallo == fallan.end() || tipo == "cerrar")
            r = llamada();
        if (fallo != fallan.end()) {
            r = -1;
            errno = fallo->second;
        }
        const int error = errno;
        const std::string nota = r < 0 ? tipo + " falla" : tipo;
        if (!(nota == "escribir" && !hechas.empty() && hechas.back() == nota))
            hechas.push_back(nota);
        errno = error;
        return r;
    }
};

LlamadasEscritura Vigiladas(const std::shared_ptr<Vistas>& v) {
    const LlamadasEscritura sistema = LlamadasDelSistema();
    LlamadasEscritura l;
    l.abrir = [=](int carpeta, const char* nombre, int opciones, mode_t modo) {
        const bool sinNombre = (opciones & O_TMPFILE) == O_TMPFILE;
        return v->Hacer(sinNombre ? "abrir sin nombre" : "abrir con nombre",
                        [&] { return sistema.abrir(carpeta, nombre, opciones, modo); });
    };
    l.escribir = [=](int fd, const char* bytes, size_t cuantos) {
        return v->Hacer("escribir", [&] { return sistema.escribir(fd, bytes, cuantos); });
    };
    l.sincronizar = [=](int fd) {
        struct stat s {};
        ::fstat(fd, &s);
        const bool carpeta = S_ISDIR(s.st_mode);
        if (carpeta)
            v->carpeta = s;
        return v->Hacer(carpeta ? "sincronizar carpeta" : "sincronizar archivo",
                        [&] { return sistema.sincronizar(fd); });
    };
    l.cerrar = [=](int fd) { return v->Hacer("cerrar", [&] { return sistema.cerrar(fd); }); };
    l.enlazar = [=](int carpeta, const char* nombre, int carpetaNueva, const char* nuevo,
                    int opciones) {
        return v->Hacer("enlazar", [&] {
            return sistema.enlazar(carpeta, nombre, carpetaNueva, nuevo, opciones);
        });
    };
    l.renombrar = [=](int carpeta, const char* nombre, int carpetaNueva, const char* nuevo) {
        return v->Hacer("renombrar",
                        [&] { return sistema.renombrar(carpeta, nombre, carpetaNueva, nuevo); });
    };
    return l;
}

const Lista kSinNombre = {"abrir sin nombre", "escribir",  "sincronizar archivo", "enlazar",
                          "cerrar",           "renombrar", "sincronizar carpeta"};
const Lista kConNombre = {"abrir con nombre", "escribir",  "sincronizar archivo",
                          "cerrar",           "renombrar", "sincronizar carpeta"};

// Where the file system here cannot make a file without a name, the save's first
// try fails and a named file stands in.
Lista Esperadas(const Lista& hechas) {
    if (!hechas.empty() && hechas[0] == "abrir sin nombre falla") {
        Lista l = kConNombre;
        l.insert(l.begin(), hechas[0]);
        return l;
    }
    return kSinNombre;
}

} // namespace

// The file's bytes are on the disk before its name takes the old one's place, and
// that place is on the disk before the save reports success: the folder synced
// is the one the file really is in, not the one of the link the save was pointed
// at.
TEST(EscrituraVigilada, ElArchivoYSuCarpetaSeSincronizanEnOrden) {
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "over a file" : "a new file");
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString destino = dir.filePath(QStringLiteral("real/plano.plv"));
        const QString enlace = dir.filePath(QStringLiteral("enlace.plv"));
        ASSERT_EQ(::symlink("real/plano.plv", QFile::encodeName(enlace).constData()), 0);
        if (existe)
            EscribirArchivo(destino, Bytes(300, 'v'));
        const auto v = std::make_shared<Vistas>();
        ASSERT_TRUE(ReemplazarArchivo(enlace, Bytes(1 << 20, 'n'), Vigiladas(v)));
        EXPECT_EQ(v->hechas, Esperadas(v->hechas));
        struct stat real {};
        ASSERT_EQ(
            ::stat(QFile::encodeName(dir.filePath(QStringLiteral("real"))).constData(), &real), 0);
        EXPECT_EQ(v->carpeta.st_dev, real.st_dev);
        EXPECT_EQ(v->carpeta.st_ino, real.st_ino);
        EXPECT_EQ(LeerArchivo(destino), Bytes(1 << 20, 'n'));
        EXPECT_EQ(Entradas(dir.filePath(QStringLiteral("real"))), QStringList({"plano.plv"}));
    }
}

// A file system that cannot make a file without a name, or give it one (no /proc
// to reach it by), gets the named temporary file, named to fit the folder however
// long the target's own name is. No file system here lacks such files, so the
// calls stand in for one.
struct SinNombre {
    const char* llamada;
    int error;
    const char* nombre;
};
void PrintTo(const SinNombre& s, std::ostream* os) {
    *os << s.llamada << ": " << std::strerror(s.error);
}

class EscrituraSinArchivoSinNombre : public ::testing::TestWithParam<SinNombre> {};

TEST_P(EscrituraSinArchivoSinNombre, UnArchivoConNombreLoSustituye) {
    QTemporaryDir dir;
    const QString nombre = QString(251, QLatin1Char('p')) + QStringLiteral(".plv");
    const QString ruta = dir.filePath(nombre);
    for (const char semilla : {'a', 'b'}) {
        const auto v = std::make_shared<Vistas>();
        v->fallan[GetParam().llamada] = GetParam().error;
        ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(500, semilla), Vigiladas(v))) << semilla;
        EXPECT_EQ(LeerArchivo(ruta), Bytes(500, semilla));
        EXPECT_EQ(Entradas(dir.path()), QStringList({nombre}));
        // After the failed try, the named file's own way, synced as the other.
        ASSERT_GE(v->hechas.size(), kConNombre.size());
        EXPECT_EQ(Lista(v->hechas.end() - long(kConNombre.size()), v->hechas.end()), kConNombre);
    }
}

INSTANTIATE_TEST_SUITE_P(Fallos, EscrituraSinArchivoSinNombre,
                         ::testing::Values(SinNombre{"abrir sin nombre", EOPNOTSUPP, "NoSoportado"},
                                           SinNombre{"abrir sin nombre", EISDIR, "NucleoAntiguo"},
                                           SinNombre{"abrir sin nombre", EINVAL, "NoValido"},
                                           SinNombre{"enlazar", ENOENT, "SinProc"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Whichever call fails, and whichever temporary file the save made, the save
// reports it. Before the rename the old file stays whole and nothing is left
// beside it; a folder that then cannot be synced leaves the new file in place,
// not known to be on the disk, and the failure is told as well. A file system
// that cannot sync a folder at all (EINVAL) has nothing to wait for.
struct LlamadaFallida {
    const char* llamada;
    int error;
    bool guardado; // what the save reports
    bool nuevo;    // the new bytes are in place
};
void PrintTo(const LlamadaFallida& f, std::ostream* os) {
    *os << f.llamada << ": " << std::strerror(f.error);
}

class EscrituraConLlamadaFallida : public ::testing::TestWithParam<LlamadaFallida> {};

TEST_P(EscrituraConLlamadaFallida, ElArchivoAnteriorQueda) {
    for (const bool conNombre : {false, true}) {
        if (conNombre && std::string(GetParam().llamada) == "enlazar")
            continue;
        SCOPED_TRACE(conNombre ? "named temporary file" : "temporary file without a name");
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
        EscribirArchivo(ruta, Bytes(9229, 'v'));
        const auto v = std::make_shared<Vistas>();
        v->fallan[GetParam().llamada] = GetParam().error;
        if (conNombre)
            v->fallan["abrir sin nombre"] = EOPNOTSUPP;
        EXPECT_EQ(ReemplazarArchivo(ruta, Bytes(12000, 'n'), Vigiladas(v)), GetParam().guardado);
        EXPECT_EQ(LeerArchivo(ruta), GetParam().nuevo ? Bytes(12000, 'n') : Bytes(9229, 'v'));
        EXPECT_EQ(Entradas(dir.path()), QStringList({"plano.plv"}));
        EXPECT_NE(std::find(v->hechas.begin(), v->hechas.end(),
                            std::string(GetParam().llamada) + " falla"),
                  v->hechas.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Llamadas, EscrituraConLlamadaFallida,
                         ::testing::Values(LlamadaFallida{"escribir", EIO, false, false},
                                           LlamadaFallida{"escribir", ENOSPC, false, false},
                                           LlamadaFallida{"sincronizar archivo", EIO, false, false},
                                           LlamadaFallida{"cerrar", EIO, false, false},
                                           LlamadaFallida{"enlazar", ENOSPC, false, false},
                                           LlamadaFallida{"renombrar", EIO, false, false},
                                           LlamadaFallida{"sincronizar carpeta", EIO, false, true},
                                           LlamadaFallida{"sincronizar carpeta", EINVAL, true,
                                                          true}),
                         [](const auto& caso) {
                             std::string nombre;
                             for (const char* c = caso.param.llamada; *c; ++c)
                                 if (*c != ' ')
                                     nombre += *c;
                             return nombre + (caso.param.error == EIO      ? "EIO"
                                              : caso.param.error == ENOSPC ? "ENOSPC"
                                                                           : "EINVAL");
                         });

namespace {

// A save killed at a call, as by a kill -9 or a power cut, in a child process:
// halfway through writing the bytes, or as they were about to be synced.
EnOtroProceso::Llamada GuardarYMorirEn(const char* llamada) {
    return [llamada](const QString& ruta) {
        LlamadasEscritura l = LlamadasDelSistema();
        const auto morir = [] {
            ::kill(::getpid(), SIGKILL);
            for (;;)
                ::pause();
        };
        if (std::string(llamada) == "escribir") {
            l.escribir = [=](int fd, const char* bytes, size_t cuantos) -> ssize_t {
                if (::write(fd, bytes, cuantos / 2) > 0)
                    morir();
                return -1;
            };
        } else {
            l.sincronizar = [=](int) -> int {
                morir();
                return -1;
            };
        }
        return ReemplazarArchivo(ruta, Bytes(256 << 10, 'n'), l) ? 1 : 0;
    };
}
const EnOtroProceso kMuereAlEscribir("GuardarYMorirAlEscribir", GuardarYMorirEn("escribir"));
const EnOtroProceso kMuereAlSincronizar("GuardarYMorirAlSincronizar",
                                        GuardarYMorirEn("sincronizar"));

} // namespace

TEST(EscrituraInterrumpida, UnGuardadoMatadoNoDejaNadaJuntoAlDibujo) {
    for (const EnOtroProceso* guardar : {&kMuereAlEscribir, &kMuereAlSincronizar}) {
        for (const bool existe : {true, false}) {
            SCOPED_TRACE(
                std::string(guardar == &kMuereAlEscribir ? "killed writing" : "killed syncing") +
                (existe ? ", over a file" : ", a new file"));
            QTemporaryDir dir;
            const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
            if (existe)
                EscribirArchivo(ruta, Bytes(9229, 'v'));
            EXPECT_EQ((*guardar)(ruta), std::nullopt);
            EXPECT_EQ(Entradas(dir.path()), existe ? QStringList({"plano.plv"}) : QStringList());
            if (existe) {
                EXPECT_EQ(LeerArchivo(ruta), Bytes(9229, 'v'));
            }
        }
    }
}
