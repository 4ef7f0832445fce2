// Telling a drawing file from any other by its bytes, before they are decoded
// and parsed: never refusing one that the parser reads a header in, and never
// decoding a large one that has none.
#include "ArchivosPrueba.h"
#include "EnOtroProceso.h"

#include "files/ArchivoDibujoEnDisco.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <unistd.h>

namespace {

// The drawing read in a fresh process, its memory bounded: its problem.
const EnOtroProceso kProblemaDibujo("ProblemaArchivoDibujo", [](const QString& ruta) {
    return int(LeerArchivoDibujo(ruta).Problema);
});

// Reads of a few bytes each, so that every line, blank and name is cut between
// two reads somewhere.
qint64 LecturasCortas(int fd, char* destino, qint64 cuantos) {
    static int llamadas = 0;
    return qint64(::read(fd, destino, size_t(std::min<qint64>(cuantos, 1 + ++llamadas % 5))));
}

// Whether the file at ruta, holding bytes, is read as a drawing exactly where
// the parser finds a header in it, its bytes coming whole or a few at a time.
void ComoElLector(const QString& ruta, const QByteArray& bytes, bool* cabecera = nullptr) {
    const bool esperada = DocumentoIni::DesdeBytes(bytes).BuscarSeccion(u"Cabecera") >= 0;
    if (cabecera)
        *cabecera = esperada;
    EscribirArchivo(ruta, bytes);
    const ProblemaArchivo problema =
        esperada ? ProblemaArchivo::Ninguno : ProblemaArchivo::NoEsDibujo;
    EXPECT_EQ(LeerArchivoDibujo(ruta).Problema, problema);
    EXPECT_EQ(LeerArchivoDibujo(ruta, LecturasCortas).Problema, problema);
}

} // namespace

// Header lines with every blank that either decoding reads around a name, and
// near misses: a file is refused from its bytes only where the parser finds no
// header in it.
TEST(ArchivoDibujoEnDisco, LaCabeceraSeReconoceDondeElLectorLaEncuentra) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("caso.plv"));
    const QByteArray blancos[] = {
        "",
        " ",
        "\t",
        "\v",
        "\f",
        "\xA0",
        "\xC2\x85",
        "\xC2\xA0",
        "\xE1\x9A\x80",
        "\xE2\x80\x80",
        "\xE2\x80\x8A",
        "\xE2\x80\xA8",
        "\xE2\x80\xA9",
        "\xE2\x80\xAF",
        "\xE2\x81\x9F",
        "\xE3\x80\x80",
        // No blanks: a zero-width space, a mark inside the text, parts of blanks.
        "\xE2\x80\x8B",
        "\xEF\xBB\xBF",
        "\x85",
        "\xC2",
        "\x1F",
        "\xE2\x80",
    };
    const QByteArray nombres[] = {"Cabecera", "cAbEcErA", "Cabeceras", "Cabe cera", "Cabecer"};
    const QByteArray finales[] = {"]", "", "]=1 ]", "x]"};
    const QByteArray colas[] = {"\r\nNumPared=3\r\n", "\n", "\r", ""};
    int cabeceras = 0;
    for (const QByteArray& marca : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        for (const QByteArray& b : blancos) {
            for (const QByteArray& nombre : nombres) {
                for (const QByteArray& final : finales) {
                    for (const QByteArray& cola : colas) {
                        const QByteArray bytes =
                            marca + "[Otra]\r\nX=1\r\n" + b + "[" + b + nombre + b + final + cola;
                        SCOPED_TRACE(bytes.toHex(' ').toStdString());
                        bool cabecera = false;
                        ComoElLector(ruta, bytes, &cabecera);
                        cabeceras += cabecera;
                    }
                }
            }
        }
    }
    EXPECT_GT(cabeceras, 100);
}

// A file is looked at block by block as it is read: a header line still counts
// however far it stands, however long its blanks run and wherever a block ends
// in it, and a long line that only looks like one at its start does not.
TEST(ArchivoDibujoEnDisco, LaCabeceraSeReconoceEnCualquierSitioDelArchivo) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("caso.plv"));
    const qsizetype largo = qsizetype(200) << 10;
    const QByteArray espacios(largo, ' ');
    const QByteArray anchos = QByteArray("\xE2\x80\x80").repeated(largo / 3);
    QByteArray notas;
    while (notas.size() < largo)
        notas += "; una nota [Cabecera] que ocupa sitio\r\n";
    const QByteArray casos[] = {
        "[Otra]\r\n" + notas + "[Cabecera]\r\nNumPared=3\r\n",
        "[Otra]\r\n" + espacios + "[Cabecera]\r\n",
        "[Otra]\r\n" + anchos + "[" + anchos + "Cabecera" + espacios + "]\r\n",
        "[Otra]\r\n[" + espacios + "Cabecera" + anchos,
        "\r\n" + notas + espacios + "\r\n# otra nota\r\n[Cabecera]\r\n",
        "\xEF\xBB\xBF" + espacios + "[Cabecera]",
        // None.
        "[Otra]\r\n" + espacios + "x[Cabecera]\r\n",
        "[Otra]\r\n[Cabecera" + espacios + "x]\r\n",
        "[Otra]\r\n[" + anchos + "Cabe" + anchos + "cera]\r\n",
        "[Otra]\r\nX=" + QByteArray(notas).replace("\r\n", "  ") + "\r\n",
    };
    for (const QByteArray& bytes : casos) {
        SCOPED_TRACE(bytes.left(40).toHex(' ').toStdString());
        ComoElLector(ruta, bytes);
    }
    // What does not start with a section is no drawing, however long its start.
    for (const QByteArray& bytes :
         {notas + "x\r\n[Cabecera]\r\n", espacios + "=\r\n[Cabecera]\r\n"}) {
        SCOPED_TRACE(bytes.left(40).toHex(' ').toStdString());
        EscribirArchivo(ruta, bytes);
        EXPECT_EQ(LeerArchivoDibujo(ruta).Problema, ProblemaArchivo::NoEsDibujo);
        EXPECT_EQ(LeerArchivoDibujo(ruta, LecturasCortas).Problema, ProblemaArchivo::NoEsDibujo);
    }
}

// A large file that starts like a settings file but has no header line, a log
// here, is refused from its bytes: decoding and parsing it would take several
// times its size, more than the child process is let have.
TEST(ArchivoDibujoEnDisco, UnArchivoGrandeSinCabeceraNoSeDescodifica) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("registro.plv"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[INFO] arranque\r\n[INFO] x [Cabecera]\r\n; [Cabecera]\r\n[Cabeceras]\r\n"
                "[Cabecera x]\r\n[Cab ecera]\r\n\xE2\x80\x8B[Cabecera]\r\n[\xE2\x80\x8B"
                "Cabecera]\r\n");
        ASSERT_TRUE(f.resize(qint64(240) << 20)); // the rest a hole, read as zero bytes
    }
    EXPECT_EQ(kProblemaDibujo(ruta), int(ProblemaArchivo::NoEsDibujo));
}

// A file larger than the memory the process may take, with no header line, is
// refused from its bytes as they are read, none of them kept.
TEST(ArchivoDibujoEnDisco, UnArchivoMayorQueLaMemoriaSinCabeceraSeRechazaSinGuardarlo) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("registro.plv"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[INFO] arranque\r\n");
        ASSERT_TRUE(f.resize(qint64(1) << 30));
        ASSERT_TRUE(f.seek(f.size()));
        f.write("\r\n[INFO] [Cabecera] al final\r\n");
    }
    EXPECT_EQ(kProblemaDibujo(ruta), int(ProblemaArchivo::NoEsDibujo));
}

// A drawing whose bytes, text or parsed file would take more memory than the
// process may have is refused as such, the process going on.
TEST(ArchivoDibujoEnDisco, UnDibujoQueNoCabeEnLaMemoriaSeRechaza) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.plv"));
    const std::pair<QByteArray, qint64> casos[] = {
        {"[Cabecera]\r\nNumPared=1\r\n", qint64(300) << 20}, // the bytes fit, not their text
        {"[Cabecera]\r\nNumPared=1\r\n", qint64(1) << 30},
        {"[Otra]\r\n", qint64(1) << 30}, // and the header after all the rest
    };
    for (const auto& [principio, tamano] : casos) {
        SCOPED_TRACE(tamano);
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(principio);
            ASSERT_TRUE(f.resize(tamano));
            ASSERT_TRUE(f.seek(f.size()));
            f.write("\r\n[Cabecera]\r\n");
        }
        EXPECT_EQ(kProblemaDibujo(ruta), int(ProblemaArchivo::SinMemoria));
    }
}
