#include "ArchivoSinLeer.h"
#include "ArchivosPrueba.h"
#include "ArriendoArchivo.h"
#include "EnOtroProceso.h"
#include "commands/Configuracion.h"
#include "platform/Ansi.h"
#include "platform/ArchivoIni.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

class ArchivoConfiguracion : public ::testing::Test, protected PlvTemporal {};

// "Predeterminar" with the magnet on, in a fresh process: 1 when the file was
// written.
const EnOtroProceso kPredeterminar("EscribirConfiguracion", [](const QString& ruta) {
    Configuracion c;
    c.Iman = true;
    return EscribirConfiguracion(ruta, c) == ResultadoConfiguracion::Guardada ? 1 : 0;
});

// In a fresh process, whose memory is bounded: the file read whole on its own,
// then "Predeterminar" over it. 1 when it answered that the file does not fit
// in the memory; 2 when the file did not read whole to begin with.
const EnOtroProceso
    kReescribirEnPocaMemoria("ReescribirConfiguracionEnPocaMemoria", [](const QString& ruta) {
        if (DocumentoIni::Leer(ruta).Valor("Smart", "Grid") != "5")
            return 2;
        return int(EscribirConfiguracion(ruta, Configuracion()) ==
                   ResultadoConfiguracion::SinMemoria);
    });

} // namespace

TEST_F(ArchivoConfiguracion, SinArchivoValoresOriginales) {
    const Configuracion c = LeerConfiguracion(ruta, 0.5);
    EXPECT_EQ(c.AltoArea, 20000);
    EXPECT_EQ(c.AnchoArea, 20000);
    EXPECT_TRUE(c.NoDrag);
    EXPECT_EQ(c.Cuadricula, 100);
    EXPECT_FALSE(c.Iman);
    EXPECT_FALSE(c.VerCuadricula);
}

TEST_F(ArchivoConfiguracion, ValoresDelArchivo) {
    escribir("[PaperSize]\r\nAreaHight=15000,5\r\nAreaWidth=30000\r\n"
             "[Smart]\r\nNoDrag=Falso\r\nGrid=12,5\r\nSnap=Verdadero\r\nGridView=Verdadero\r\n");
    const Configuracion c = LeerConfiguracion(ruta, 0.5);
    EXPECT_EQ(c.AltoArea, 15000); // halfway goes to the even neighbour
    EXPECT_EQ(c.AnchoArea, 30000);
    EXPECT_FALSE(c.NoDrag);
    EXPECT_EQ(c.Cuadricula, 12.5);
    EXPECT_TRUE(c.Iman);
    EXPECT_TRUE(c.VerCuadricula);
}

TEST_F(ArchivoConfiguracion, ValoresInservibles) {
    // Lower-case booleans are false; sizes and grid that no sheet could use fall
    // back to their defaults.
    escribir("[PaperSize]\r\nAreaHight=abc\r\nAreaWidth=-5\r\n"
             "[Smart]\r\nNoDrag=verdadero\r\nGrid=\r\nSnap=VERDADERO\r\n");
    Configuracion c = LeerConfiguracion(ruta, 0.5);
    EXPECT_EQ(c.AltoArea, 20000);
    EXPECT_EQ(c.AnchoArea, 20000);
    EXPECT_FALSE(c.NoDrag);
    EXPECT_EQ(c.Cuadricula, 100);
    EXPECT_FALSE(c.Iman);

    escribir("[PaperSize]\r\nAreaHight=99999999999\r\nAreaWidth=0,2\r\n[Smart]\r\nGrid=0\r\n");
    c = LeerConfiguracion(ruta, 0.5);
    EXPECT_EQ(c.AltoArea, 20000);
    EXPECT_EQ(c.AnchoArea, 20000);
    EXPECT_EQ(c.Cuadricula, 100);
}

TEST_F(ArchivoConfiguracion, FueraDeLosLimitesDelDialogoValePorDefecto) {
    // Each value alone in the file: what the options dialog could not show or take
    // back reads as the default; its limits themselves are taken.
    struct Caso {
        const char *seccion, *clave, *valor;
        double leido;
    } const casos[] = {
        {"Smart", "Grid", "inf", 100},
        {"Smart", "Grid", "nan", 100},
        {"Smart", "Grid", "1E+400", 100},
        {"Smart", "Grid", "1", 100},             // shown as 0,00
        {"Smart", "Grid", "4,9", 100},           // shown as 0,00
        {"Smart", "Grid", "5", 5},               // shown as 0,01
        {"Smart", "Grid", "16777214", 16777214}, // shown as 16.777,21
        {"Smart", "Grid", "16777216", 100},      // shown as 16.777,22
        {"Smart", "Grid", "1,79769313486232E+308", 100},
        {"PaperSize", "AreaWidth", "2000000000", 20000},
        {"PaperSize", "AreaWidth", "33554432", 33554432}, // the largest sheet at 0.5
        {"PaperSize", "AreaWidth", "33554433", 20000},
        {"PaperSize", "AreaWidth", "49", 20000}, // shown as 0
        {"PaperSize", "AreaWidth", "49,6", 50},  // rounds to 50, shown as 1
        {"PaperSize", "AreaHight", "inf", 20000},
        {"PaperSize", "AreaHight", "-20000", 20000},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + "=" + c.valor);
        ruta = dir.filePath(QStringLiteral("Plv%1.ini").arg(++i)); // a file of its own each
        escribir(QByteArray("[") + c.seccion + "]\r\n" + c.clave + "=" + c.valor + "\r\n");
        const Configuracion leida = LeerConfiguracion(ruta, 0.5);
        const QString clave = QString::fromUtf8(c.clave);
        const double valor = clave == "Grid"        ? leida.Cuadricula
                             : clave == "AreaWidth" ? leida.AnchoArea
                                                    : leida.AltoArea;
        EXPECT_EQ(valor, c.leido);
    }
    // The limit of a side follows the zoom the sheet is shown at.
    ruta = dir.filePath(QStringLiteral("Plv.ini"));
    escribir("[PaperSize]\r\nAreaWidth=20000000\r\n");
    EXPECT_EQ(LeerConfiguracion(ruta, 0.5).AnchoArea, 20000000);
    EXPECT_EQ(LeerConfiguracion(ruta, 1.5).AnchoArea, 20000);
}

TEST_F(ArchivoConfiguracion, EscribirYReleer) {
    escribir("; mis ajustes\r\n[Smart]\r\nOtra=1\r\n");
    Configuracion c;
    c.AltoArea = 12000;
    c.Cuadricula = 12.5;
    c.Iman = true;
    EscribirConfiguracion(ruta, c);
    EXPECT_EQ(leer(), "; mis ajustes\r\n[Smart]\r\nOtra=1\r\nNoDrag=Verdadero\r\nGrid=12,5\r\n"
                      "Snap=Verdadero\r\nGridView=Falso\r\n[PaperSize]\r\nAreaHight=12000\r\n"
                      "AreaWidth=20000\r\n");
    const Configuracion r = LeerConfiguracion(ruta, 0.5);
    EXPECT_EQ(r.AltoArea, 12000);
    EXPECT_EQ(r.Cuadricula, 12.5);
    EXPECT_TRUE(r.Iman);
    EXPECT_TRUE(r.NoDrag);

    // The limits themselves come back as they were written.
    c.AnchoArea = 33554432;
    c.AltoArea = 50;
    c.Cuadricula = 16777214;
    EscribirConfiguracion(ruta, c);
    const Configuracion limites = LeerConfiguracion(ruta, 0.5);
    EXPECT_EQ(limites.AnchoArea, c.AnchoArea);
    EXPECT_EQ(limites.AltoArea, c.AltoArea);
    EXPECT_EQ(limites.Cuadricula, c.Cuadricula);
}

// "Predeterminar" keeps every other line of the file: where the file cannot be
// read, here because another program holds it, it is not rewritten without them.
TEST_F(ArchivoConfiguracion, UnArchivoQueNoSeLeeNoSeReescribe) {
    QByteArray viejo = "; mis ajustes\r\n[Smart]\r\nOtra=1\r\n[Notas]\r\n";
    while (viejo.size() < 8192)
        viejo += "Nota=una nota que ocupa sitio\r\n";
    escribir(viejo);
    {
        ArriendoArchivo arriendo(ruta);
        if (!arriendo.Tomado())
            GTEST_SKIP() << arriendo.Motivo();
        EXPECT_EQ(kPredeterminar(ruta), 0);
    }
    EXPECT_EQ(leer(), viejo);
}

// "Predeterminar" writes the file back in the encoding it was read in: a UTF-8
// file's other lines stay byte for byte, with their byte-order mark, or without.
TEST_F(ArchivoConfiguracion, LasDemasLineasQuedanEnSuCodificacion) {
    const QByteArray comentario = QString::fromUtf8("; Configuración → Łódź\r\n").toUtf8();
    const QByteArray notas = QString::fromUtf8("[Notas]\r\nCocina=Ω ñ\r\n").toUtf8();
    for (const QByteArray& marca : {QByteArray("\xEF\xBB\xBF"), QByteArray()}) {
        SCOPED_TRACE(marca.size());
        escribir(marca + comentario + "[PaperSize]\r\nAreaHight=100\r\n" + notas);
        ASSERT_EQ(EscribirConfiguracion(ruta, Configuracion()), ResultadoConfiguracion::Guardada);
        EXPECT_EQ(leer(), marca + comentario +
                              "[PaperSize]\r\nAreaHight=20000\r\nAreaWidth=20000\r\n" + notas +
                              "[Smart]\r\nNoDrag=Verdadero\r\nGrid=100\r\nSnap=Falso\r\n"
                              "GridView=Falso\r\n");
    }
}

// A UTF-8 file holding a line another editor wrote in Windows-1252 is read in
// UTF-8 but for that line: "Predeterminar" writes it all in UTF-8, no letter lost.
TEST_F(ArchivoConfiguracion, UnaLineaDeWindows1252EnUnArchivoUtf8) {
    const QString comentario = QString::fromUtf8("; Configuración → Łódź\r\n");
    const QString revisado = QString::fromUtf8("; revisado por José\r\n");
    const QString notas = QString::fromUtf8("[Notas]\r\nCocina=Ω ñ\r\n");
    escribir(comentario.toUtf8() + HaciaAnsi(revisado) + "[PaperSize]\r\nAreaHight=15000\r\n" +
             notas.toUtf8());
    EXPECT_EQ(LeerConfiguracion(ruta, 0.5).AltoArea, 15000);
    ASSERT_EQ(EscribirConfiguracion(ruta, Configuracion()), ResultadoConfiguracion::Guardada);
    EXPECT_EQ(leer(),
              (comentario + revisado + "[PaperSize]\r\nAreaHight=20000\r\nAreaWidth=20000\r\n" +
               notas +
               "[Smart]\r\nNoDrag=Verdadero\r\nGrid=100\r\nSnap=Falso\r\nGridView=Falso\r\n")
                  .toUtf8());
}

// A file in an encoding the program does not read (UTF-16 or UTF-32, as editors
// save "Unicode") reads as no file, and "Predeterminar" leaves it byte for byte.
TEST_F(ArchivoConfiguracion, UnaCodificacionQueNoSeLeeNoSeEscribe) {
    const QString texto =
        QStringLiteral("[PaperSize]\r\nAreaHight=15000\r\n[Smart]\r\nGrid=250\r\n");
    using Flag = QStringConverter::Flag;
    const struct Caso {
        const char* nombre;
        QStringConverter::Encoding codificacion;
        QStringConverter::Flags flags;
    } casos[] = {
        {"UTF-16LE con marca", QStringConverter::Utf16LE, Flag::WriteBom},
        {"UTF-16BE con marca", QStringConverter::Utf16BE, Flag::WriteBom},
        {"UTF-32LE con marca", QStringConverter::Utf32LE, Flag::WriteBom},
        {"UTF-32BE con marca", QStringConverter::Utf32BE, Flag::WriteBom},
        {"UTF-16LE", QStringConverter::Utf16LE, Flag::Default},
        {"UTF-16BE", QStringConverter::Utf16BE, Flag::Default},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QByteArray bytes = QStringEncoder(c.codificacion, c.flags).encode(texto);
        escribir(bytes);
        const Configuracion leida = LeerConfiguracion(ruta, 0.5);
        EXPECT_EQ(leida.AltoArea, 20000);
        EXPECT_EQ(leida.Cuadricula, 100);
        EXPECT_EQ(EscribirConfiguracion(ruta, Configuracion()),
                  ResultadoConfiguracion::CodificacionAjena);
        EXPECT_EQ(leer(), bytes);
    }
}

// "Predeterminar" ends the lines it writes as the file's own lines end: LF, CR
// or CR LF. A file whose lines end in more than one way gets CR LF, as a new
// file does.
TEST_F(ArchivoConfiguracion, LosFinesDeLineaQuedanComoSeLeyeron) {
    const QByteArray escrito = "; mis ajustes\n[Smart]\nOtra=1\nNoDrag=Verdadero\nGrid=100\n"
                               "Snap=Falso\nGridView=Falso\n[PaperSize]\nAreaHight=20000\n"
                               "AreaWidth=20000\n";
    const struct Caso {
        const char* nombre;
        QByteArray leido;
        QByteArray fin; // of the lines written
    } casos[] = {
        {"LF", "; mis ajustes\n[Smart]\nOtra=1\n", "\n"},
        {"CR", "; mis ajustes\r[Smart]\rOtra=1\r", "\r"},
        {"CR LF", "; mis ajustes\r\n[Smart]\r\nOtra=1\r\n", "\r\n"},
        {"LF sin el último", "; mis ajustes\n[Smart]\nOtra=1", "\n"},
        {"mezcla", "; mis ajustes\n[Smart]\r\nOtra=1\n", "\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(c.leido);
        ASSERT_EQ(EscribirConfiguracion(ruta, Configuracion()), ResultadoConfiguracion::Guardada);
        EXPECT_EQ(leer(), QByteArray(escrito).replace("\n", c.fin));
    }
}

// A file that reads whole but whose new text does not fit in the memory: the
// failure is answered, not thrown, and the file stays as it was.
TEST(ArchivoConfiguracionSinMemoria, UnArchivoQueNoSePuedeReescribirQuedaComoEstaba) {
    QTemporaryDir dir;
    ArchivoSinLeer archivo(SinLeer::ReescrituraSinMemoria, dir.path());
    if (!archivo.Listo())
        GTEST_SKIP() << archivo.Motivo();
    EXPECT_EQ(kReescribirEnPocaMemoria(archivo.Ruta()), 1);
    EXPECT_TRUE(archivo.Intacto());
}
