// Writing a user's file: the new bytes in place at once, or, whatever went wrong,
// the old file byte for byte as it was and nothing else left behind.
#include "ArchivosPrueba.h"
#include "DiscoPequeno.h"
#include "NodoEspecial.h"
#include "platform/EscrituraSegura.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Bytes that are not all alike, so that a cut or shifted copy shows.
QByteArray Bytes(int n, char semilla) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(semilla + i * 7 + i / 251);
    return b;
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
