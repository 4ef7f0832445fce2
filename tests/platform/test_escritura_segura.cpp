// Writing a user's file: the new bytes in place at once, or, whatever went wrong,
// the old file byte for byte as it was and nothing else left behind.
#include "ArchivosPrueba.h"
#include "AtributosArchivo.h"
#include "DiscoPequeno.h"
#include "NodoEspecial.h"
#include "platform/EscrituraSegura.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes that are not all alike, so that a cut or shifted copy shows.
QByteArray Bytes(int n, char semilla) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(semilla + i * 7 + i / 251);
    return b;
}

// A name of `bytes` bytes in UTF-8, of letters that take one or two each.
std::string NombreDeBytes(int bytes, const std::string& letra) {
    std::string nombre = bytes % 2 && letra.size() == 2 ? "a" : "";
    while (int(nombre.size()) < bytes - 4)
        nombre += letra;
    return nombre + ".plv";
}

// Everything under `carpeta`, links not followed: each path with a file's bytes,
// a link's own text or a folder's mark.
std::map<QString, QByteArray> Arbol(const QString& carpeta) {
    std::map<QString, QByteArray> arbol;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString nombre = QDir(carpeta).relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            char texto[PATH_MAX];
            const ssize_t n =
                ::readlink(QFile::encodeName(info.filePath()).constData(), texto, sizeof texto);
            arbol[nombre] = "-> " + QByteArray(texto, int(qMax<ssize_t>(n, 0)));
        } else if (info.isDir()) {
            arbol[nombre] = "<carpeta>";
        } else {
            arbol[nombre] = LeerArchivo(info.filePath());
        }
    }
    return arbol;
}

} // namespace

TEST(EscrituraSegura, CreaYReemplazaElArchivoEntero) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
    ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(9229, 'a')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(9229, 'a'));
    ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(100, 'b')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(100, 'b'));
    ASSERT_TRUE(ReemplazarArchivo(ruta, QByteArray()));
    EXPECT_EQ(LeerArchivo(ruta), QByteArray());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plano.plv"}));
}

// A file made new takes the mode the user's mask leaves of read and write for all.
TEST(EscrituraSegura, UnArchivoNuevoTomaLosPermisosDeLaMascara) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
    const mode_t mascara = ::umask(027);
    const bool escrito = ReemplazarArchivo(ruta, Bytes(100, 'n'));
    ::umask(mascara);
    ASSERT_TRUE(escrito);
    const auto dueno = LeerDueno(ruta);
    ASSERT_TRUE(dueno);
    EXPECT_EQ(dueno->modo, mode_t(0640));
}

// Through a link the file it leads to is replaced, and the link stays a link.
TEST(EscrituraSegura, ATravesDeUnEnlaceSeReemplazaSuDestino) {
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("plano.plv"));
    const QString enlace = dir.filePath(QStringLiteral("enlace.plv"));
    EscribirArchivo(destino, Bytes(300, 'v'));
    ASSERT_TRUE(QFile::link(destino, enlace));
    ASSERT_TRUE(ReemplazarArchivo(enlace, Bytes(100, 'n')));
    EXPECT_EQ(LeerArchivo(destino), Bytes(100, 'n'));
    EXPECT_EQ(QFileInfo(enlace).symLinkTarget(), destino);
}

// The new file is the old one's: owner, group and mode. Giving the file away
// to another user needs root; anyone else checks the mode alone.
TEST(EscrituraSegura, ElArchivoConservaDuenoGrupoYPermisos) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
    const QByteArray r = QFile::encodeName(ruta);
    EscribirArchivo(ruta, Bytes(300, 'v'));
    ASSERT_EQ(::chmod(r.constData(), 0640), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(r.constData(), 12345, 12345), 0);
    }
    const auto antes = LeerDueno(ruta);
    ASSERT_TRUE(antes);
    ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(100, 'n')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(100, 'n'));
    EXPECT_EQ(LeerDueno(ruta), antes);
}

// An extended attribute, a user's own or an access control list, is on the new
// file as it was on the old one (and the mode, which holds the list's mask).
struct Atributo {
    const char* nombre;
    QByteArray valor;
};
void PrintTo(const Atributo& a, std::ostream* os) {
    *os << a.nombre;
}

class EscrituraConAtributo : public ::testing::TestWithParam<Atributo> {};

TEST_P(EscrituraConAtributo, ElAtributoQueda) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
    EscribirArchivo(ruta, Bytes(300, 'v'));
    const std::string motivo = FijarAtributo(ruta, GetParam().nombre, GetParam().valor);
    if (!motivo.empty())
        GTEST_SKIP() << motivo;
    const auto valor = LeerAtributo(ruta, GetParam().nombre);
    ASSERT_TRUE(valor);
    const auto dueno = LeerDueno(ruta);
    ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(100, 'n')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(100, 'n'));
    EXPECT_EQ(LeerAtributo(ruta, GetParam().nombre), valor);
    EXPECT_EQ(LeerDueno(ruta), dueno);
}

INSTANTIATE_TEST_SUITE_P(Atributos, EscrituraConAtributo,
                         ::testing::Values(Atributo{"user.planzor", "una nota del usuario"},
                                           Atributo{"system.posix_acl_access",
                                                    ListaDeAcceso(12345)}),
                         [](const auto& caso) {
                             return std::string(caso.param.nombre[0] == 'u' ? "DelUsuario"
                                                                            : "ListaDeAcceso");
                         });

// A name that takes nearly all the bytes a file system allows, whatever its
// letters take each: saved, and saved over again.
struct NombreLargo {
    int bytes;
    bool enes; // of two-byte letters
};
void PrintTo(const NombreLargo& n, std::ostream* os) {
    *os << n.bytes << (n.enes ? " bytes with eñes" : " bytes");
}

class EscrituraConNombreLargo : public ::testing::TestWithParam<NombreLargo> {};

TEST_P(EscrituraConNombreLargo, SeGuardaUnaYOtraVez) {
    QTemporaryDir dir;
    const QString nombre =
        QString::fromStdString(NombreDeBytes(GetParam().bytes, GetParam().enes ? "ñ" : "p"));
    ASSERT_EQ(QFile::encodeName(nombre).size(), GetParam().bytes);
    const QString ruta = dir.filePath(nombre);
    for (const char semilla : {'a', 'b', 'c'}) {
        ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(500, semilla))) << semilla;
        EXPECT_EQ(LeerArchivo(ruta), Bytes(500, semilla));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({nombre}));
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, EscrituraConNombreLargo,
    ::testing::Values(NombreLargo{249, false}, NombreLargo{250, false}, NombreLargo{251, false},
                      NombreLargo{252, false}, NombreLargo{253, false}, NombreLargo{254, false},
                      NombreLargo{255, false}, NombreLargo{254, true}, NombreLargo{255, true}),
    [](const auto& caso) {
        return std::to_string(caso.param.bytes) + (caso.param.enes ? "BytesConEnes" : "Bytes");
    });

TEST(EscrituraSegura, UnArchivoDeSoloLecturaQuedaAunParaRoot) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.bmp"));
    EscribirArchivo(ruta, Bytes(300, 'v'));
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(ReemplazarArchivo(ruta, Bytes(50, 'n')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(300, 'v'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plano.bmp"}));
}

// What stands at the path and is no plain file, even behind a link, stays as it
// is: a rename would put a plain file in the place of a pipe or a device.
class EscrituraSobreNodo : public ::testing::TestWithParam<Nodo> {};

TEST_P(EscrituraSobreNodo, NoSeReemplaza) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
    const NodoEspecial nodo(ruta, GetParam());
    if (!nodo.Hecho())
        GTEST_SKIP() << nodo.Motivo();
    const auto entradas = [&] {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList antes = entradas();
    EXPECT_FALSE(ReemplazarArchivo(ruta, Bytes(100, 'n')));
    EXPECT_TRUE(nodo.Sigue());
    EXPECT_EQ(entradas(), antes);
}

INSTANTIATE_TEST_SUITE_P(Nodos, EscrituraSobreNodo, ::testing::ValuesIn(kNodosEspeciales),
                         [](const auto& caso) { return NombreNodo(caso.param); });

// The disk full (nothing free) or nearly full (the new file fits in part):
// either way the old file stays whole and no temporary file is left.
TEST(EscrituraSegura, EnUnDiscoLlenoElArchivoAnteriorQueda) {
    EnDiscoLleno(QStringLiteral("plano.plv"), Bytes(9229, 'v'),
                 [](const QString& ruta) {
                     // Smaller than the 16 KiB that Qt keeps in its buffer before writing.
                     EXPECT_FALSE(ReemplazarArchivo(ruta, Bytes(12000, 'n')));
                 },
                 {0, 4096, 8192});
}

TEST(EscrituraSegura, LoQueCabeEnElDiscoSeEscribe) {
    DiscoPequeno disco;
    if (!disco.Montado())
        GTEST_SKIP() << disco.Motivo();
    const QString ruta = disco.Ruta(QStringLiteral("plano.plv"));
    EscribirArchivo(ruta, Bytes(9229, 'v'));
    disco.Llenar(4096);
    EXPECT_TRUE(ReemplazarArchivo(ruta, Bytes(4096, 'n')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(4096, 'n'));
    EXPECT_EQ(disco.Archivos(), QStringList({"plano.plv"}));
}

TEST(EscrituraSegura, EnUnDiscoDeSoloLecturaElArchivoAnteriorQueda) {
    DiscoPequeno disco;
    if (!disco.Montado())
        GTEST_SKIP() << disco.Motivo();
    const QString ruta = disco.Ruta(QStringLiteral("plano.plv"));
    EscribirArchivo(ruta, Bytes(9229, 'v'));
    disco.SoloLectura();
    EXPECT_FALSE(ReemplazarArchivo(ruta, Bytes(100, 'n')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(9229, 'v'));
    EXPECT_EQ(disco.Archivos(), QStringList({"plano.plv"}));
}

// Only the permission bits pass to the new file: a drawing is no program, and
// set-id or sticky bits on it were never meant.
struct ModoEspecial {
    mode_t antes;
    mode_t despues;
};
void PrintTo(const ModoEspecial& m, std::ostream* os) {
    *os << std::oct << m.antes;
}

class EscrituraConModoEspecial : public ::testing::TestWithParam<ModoEspecial> {};

TEST_P(EscrituraConModoEspecial, SoloQuedanLosPermisos) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.plv"));
    EscribirArchivo(ruta, Bytes(300, 'v'));
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), GetParam().antes), 0);
    ASSERT_EQ(LeerDueno(ruta)->modo, GetParam().antes);
    ASSERT_TRUE(ReemplazarArchivo(ruta, Bytes(100, 'n')));
    EXPECT_EQ(LeerArchivo(ruta), Bytes(100, 'n'));
    EXPECT_EQ(LeerDueno(ruta)->modo, GetParam().despues);
}

INSTANTIATE_TEST_SUITE_P(Modos, EscrituraConModoEspecial,
                         ::testing::Values(ModoEspecial{06755, 0755}, ModoEspecial{02775, 0775},
                                           ModoEspecial{01644, 0644}, ModoEspecial{04600, 0600}),
                         [](const auto& caso) {
                             char nombre[8];
                             std::snprintf(nombre, sizeof nombre, "%o", unsigned(caso.param.antes));
                             return std::string(nombre);
                         });

// Links are followed as the kernel follows them: a relative target from the
// folder the link really is in, whatever links led there, and a ".." after a
// link from where that link leads. The file they lead to takes the bytes, made
// when it is missing; every other file and link stays as it was.
struct Entrada {
    char tipo; // 'd' a folder, 'f' a file holding its own path, 'l' a link
    const char* ruta;
    const char* destino; // a link's; "@" at its start stands for the test's folder
};
struct CasoEnlace {
    const char* nombre;
    std::vector<Entrada> entradas;
    const char* ruta;    // where the save is pointed
    const char* destino; // the file written, or none when the save is refused
};
void PrintTo(const CasoEnlace& c, std::ostream* os) {
    *os << c.nombre;
}

class EscrituraPorEnlaces : public ::testing::TestWithParam<CasoEnlace> {};

TEST_P(EscrituraPorEnlaces, SeEscribeElArchivoAlQueLlevan) {
    QTemporaryDir dir;
    for (const Entrada& e : GetParam().entradas) {
        const QByteArray ruta = QFile::encodeName(dir.filePath(QString::fromUtf8(e.ruta)));
        if (e.tipo == 'd') {
            ASSERT_EQ(::mkdir(ruta.constData(), 0755), 0) << e.ruta;
        } else if (e.tipo == 'f') {
            EscribirArchivo(QFile::decodeName(ruta), e.ruta);
        } else {
            QByteArray destino = e.destino;
            if (destino.startsWith('@'))
                destino = QFile::encodeName(dir.path()) + destino.mid(1);
            ASSERT_EQ(::symlink(destino.constData(), ruta.constData()), 0) << e.ruta;
        }
    }
    std::map<QString, QByteArray> esperado = Arbol(dir.path());
    const bool escrito =
        ReemplazarArchivo(dir.filePath(QString::fromUtf8(GetParam().ruta)), Bytes(100, 'n'));
    EXPECT_EQ(escrito, GetParam().destino != nullptr);
    if (GetParam().destino)
        esperado[QString::fromUtf8(GetParam().destino)] = Bytes(100, 'n');
    EXPECT_EQ(Arbol(dir.path()), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Enlaces, EscrituraPorEnlaces,
    ::testing::Values(CasoEnlace{"RelativoEnCarpetaEnlazada",
                                 {{'d', "real", nullptr},
                                  {'d', "real/dir", nullptr},
                                  {'l', "alias", "real/dir"},
                                  {'l', "real/dir/enlace.plv", "../casa.plv"},
                                  {'f', "real/casa.plv", nullptr},
                                  {'f', "casa.plv", nullptr}},
                                 "alias/enlace.plv",
                                 "real/casa.plv"},
                      CasoEnlace{"CadenaEntreCarpetas",
                                 {{'d', "sub", nullptr},
                                  {'l', "a.plv", "sub/b.plv"},
                                  {'l', "sub/b.plv", "c.plv"},
                                  {'f', "sub/c.plv", nullptr},
                                  {'f', "c.plv", nullptr}},
                                 "a.plv",
                                 "sub/c.plv"},
                      CasoEnlace{"CadenaEnCarpetaEnlazada",
                                 {{'d', "real", nullptr},
                                  {'d', "real/dir", nullptr},
                                  {'l', "alias", "real/dir"},
                                  {'l', "real/dir/a.plv", "b.plv"},
                                  {'l', "real/dir/b.plv", "../c.plv"},
                                  {'f', "real/c.plv", nullptr},
                                  {'f', "c.plv", nullptr}},
                                 "alias/a.plv",
                                 "real/c.plv"},
                      CasoEnlace{"Absoluto",
                                 {{'d', "real", nullptr},
                                  {'f', "real/casa.plv", nullptr},
                                  {'l', "enlace.plv", "@/real/casa.plv"}},
                                 "enlace.plv",
                                 "real/casa.plv"},
                      CasoEnlace{"AbsolutoConPuntoPuntoTrasUnEnlace",
                                 {{'d', "real", nullptr},
                                  {'d', "real/dir", nullptr},
                                  {'l', "alias", "real/dir"},
                                  {'f', "real/casa.plv", nullptr},
                                  {'f', "casa.plv", nullptr},
                                  {'l', "enlace.plv", "@/alias/../casa.plv"}},
                                 "enlace.plv",
                                 "real/casa.plv"},
                      CasoEnlace{"CarpetaEnlazadaEnLaRuta",
                                 {{'d', "real", nullptr},
                                  {'d', "real/dir", nullptr},
                                  {'l', "alias", "real/dir"},
                                  {'f', "real/dir/plano.plv", nullptr}},
                                 "alias/plano.plv",
                                 "real/dir/plano.plv"},
                      CasoEnlace{"PuntoPuntoTrasCarpetaEnlazada",
                                 {{'d', "real", nullptr},
                                  {'d', "real/dir", nullptr},
                                  {'l', "alias", "real/dir"},
                                  {'f', "real/casa.plv", nullptr},
                                  {'f', "casa.plv", nullptr}},
                                 "alias/../casa.plv",
                                 "real/casa.plv"},
                      CasoEnlace{"Colgante",
                                 {{'d', "sub", nullptr}, {'l', "nuevo.plv", "sub/falta.plv"}},
                                 "nuevo.plv",
                                 "sub/falta.plv"},
                      CasoEnlace{"ColganteEnCarpetaEnlazada",
                                 {{'d', "real", nullptr},
                                  {'d', "real/dir", nullptr},
                                  {'l', "alias", "real/dir"},
                                  {'l', "real/dir/enlace.plv", "../nuevo.plv"}},
                                 "alias/enlace.plv",
                                 "real/nuevo.plv"},
                      CasoEnlace{"ColganteAUnaCarpetaQueFalta",
                                 {{'l', "nuevo.plv", "falta/plano.plv"}},
                                 "nuevo.plv",
                                 nullptr},
                      CasoEnlace{"BucleEnUnaCarpeta",
                                 {{'l', "a", "b"}, {'l', "b", "a"}},
                                 "a/plano.plv",
                                 nullptr}),
    [](const auto& caso) { return std::string(caso.param.nombre); });
