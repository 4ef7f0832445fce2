// Telling a drawing file from any other by its bytes, before they are decoded
// and parsed: never refusing one that the parser reads a header in, and never
// decoding a large one that has none.
#include "ArchivosPrueba.h"
#include "EnOtroProceso.h"

#include "files/ArchivoDibujoEnDisco.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The drawing read in a fresh process, its memory bounded: its problem.
const EnOtroProceso kProblemaDibujo("ProblemaArchivoDibujo", [](const QString& ruta) {
    return int(LeerArchivoDibujo(ruta).Problema);
});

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
                        const bool cabecera =
                            DocumentoIni::DesdeBytes(bytes).BuscarSeccion(u"Cabecera") >= 0;
                        cabeceras += cabecera;
                        EscribirArchivo(ruta, bytes);
                        EXPECT_EQ(LeerArchivoDibujo(ruta).Problema,
                                  cabecera ? ProblemaArchivo::Ninguno
                                           : ProblemaArchivo::NoEsDibujo);
                    }
                }
            }
        }
    }
    EXPECT_GT(cabeceras, 100);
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
