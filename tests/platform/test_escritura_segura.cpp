// Writing a user's file: the new bytes in place at once, or, whatever went wrong,
// the old file byte for byte as it was and nothing else left behind.
#include "ArchivosPrueba.h"
#include "AtributosArchivo.h"
#include "DiscoPequeno.h"
#include "NodoEspecial.h"
#include "platform/EscrituraSegura.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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
