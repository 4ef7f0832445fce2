#include "ArchivoSinLeer.h"
#include "ArchivosPrueba.h"
#include "ArriendoArchivo.h"
#include "DiscoDefectuoso.h"
#include "DiscoPequeno.h"
#include "EnOtroProceso.h"
#include "NombresQueChocan.h"
#include "platform/Ansi.h"
#include "platform/ArchivoIni.h"
#include "platform/NombresIni.h"
#include "platform/Numeros.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <new>
#include <set>

#include <sys/stat.h>

namespace {

class ArchivoIni : public ::testing::Test, protected PlvTemporal {};

// Whether a fresh process reads the file as missing: the grid's default.
const EnOtroProceso kComoSiFaltara("LeerIniComoSiFaltara", [](const QString& ruta) {
    return int(LeerIni(ruta, "Smart", "Grid", 100) == "100");
});

// In a fresh process, the file held under a lease, then let go: 1 when it
// read as missing while held and its value read once let go, 2 when no lease
// could be taken.
const EnOtroProceso kRetenidoYSuelto("LeerIniRetenidoYSuelto", [](const QString& ruta) {
    QString mientras;
    {
        ArriendoArchivo arriendo(ruta);
        if (!arriendo.Tomado())
            return 2;
        mientras = LeerIni(ruta, "Smart", "Grid", 100);
    }
    return mientras == "100" && LeerIni(ruta, "Smart", "Grid", 100) == "5" ? 1 : 0;
});

// In a fresh process, 1 when the name before '=' hashes otherwise than the
// number after it says.
const EnOtroProceso kOtroHash("HashNombreIniEnOtroProceso", [](const QString& nombreYHash) {
    const qsizetype igual = nombreYHash.lastIndexOf(u'=');
    return int(QString::number(HashNombreIni(nombreYHash.left(igual))) !=
               nombreYHash.mid(igual + 1));
});

// In a fresh process, whose memory is bounded at 512 MiB: 1 when the file reads
// whole, its first section's key and its last section's found.
const EnOtroProceso kLeerEnPocaMemoria("LeerIniEnPocaMemoria", [](const QString& ruta) {
    const DocumentoIni doc = DocumentoIni::Leer(ruta);
    return int(doc.Valor("c", "k1") == "1" && doc.Valor("fin", "v") == "1");
});

// 1 when the file reads as missing for lookups, and a document read from it,
// changed, is never written over it.
int SeLeeComoSiFaltaraYNoSeEscribe(const QString& ruta) {
    const bool porDefecto = LeerIni(ruta, "Smart", "Grid", 100) == "100";
    DocumentoIni doc = DocumentoIni::Leer(ruta);
    const bool vacio = !doc.Valor("Smart", "Grid");
    doc.Fijar("Smart", "Grid", "7");
    bool guardado = true;
    try {
        guardado = doc.Guardar(ruta);
    } catch (const std::bad_alloc&) {
        guardado = false;
    }
    return int(porDefecto && vacio && !guardado);
}
const EnOtroProceso kNoSeEscribe("IniSinLeerNoSeEscribe", SeLeeComoSiFaltaraYNoSeEscribe);
const EnOtroProceso
    kNoSeEscribeComoOtroUsuario("IniSinLeerNoSeEscribeComoOtroUsuario", [](const QString& ruta) {
        return ComoOtroUsuario() ? SeLeeComoSiFaltaraYNoSeEscribe(ruta) : 3;
    });

// A settings file whose first key reads and whose last stands far after it.
QByteArray LargoConDosValores() {
    QByteArray bytes = "[Smart]\r\nGrid=5\r\n[Notas]\r\n";
    while (bytes.size() < (256 << 10))
        bytes += "; una nota que ocupa sitio\r\n";
    return bytes + "[PaperSize]\r\nAreaHight=300\r\n";
}

// Lines within a section, none or ones that make it long: many keys, or a few
// thousand characters of notes.
std::vector<QString> Rellenos() {
    QString claves;
    for (int i = 0; i < 40; ++i)
        claves += QStringLiteral("R%1=%1\n").arg(i);
    QString notas;
    for (int i = 0; i < 300; ++i)
        notas += QStringLiteral("; una nota que ocupa sitio %1\n").arg(i);
    return {QString(), claves, notas};
}

} // namespace

TEST_F(ArchivoIni, ValorPorDefectoCuandoFalta) {
    EXPECT_EQ(LeerIni(ruta, "Smart", "Grid", 100), "100"); // no file
    escribir("[Smart]\r\nGrid=\r\nSnap=Verdadero\r\n");
    EXPECT_EQ(LeerIni(ruta, "Smart", "Grid", 100), "100");                 // empty value
    EXPECT_EQ(LeerIni(ruta, "Smart", "NoDrag", "Verdadero"), "Verdadero"); // no key
    EXPECT_EQ(LeerIni(ruta, "PaperSize", "AreaHight", 20000), "20000");    // no section
    EXPECT_EQ(LeerIni(ruta, "Smart", "Falta"), "");
    EXPECT_EQ(LeerIni(ruta, "Smart", "Snap", "Falso"), "Verdadero");
}

TEST_F(ArchivoIni, ValorLargoSeCortaA254) {
    escribir("[S]\r\nK=" + QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(LeerIni(ruta, "S", "K"), QString(254, QLatin1Char('x')));
}

TEST_F(ArchivoIni, NombresSinMayusculasNiBlancos) {
    escribir("; comentario\r\n[ smart ]\r\n  grid =  12,5  \r\ngrid=99\r\n");
    EXPECT_EQ(LeerIni(ruta, "Smart", "Grid"), "12,5"); // the first duplicate wins
    EXPECT_EQ(LeerIni(ruta, "SMART", "GRID"), "12,5");
}

TEST_F(ArchivoIni, EscribirCreaArchivoSeccionYClave) {
    EscribirIni(ruta, "Smart", "Grid", TextoNumero(12.5));
    EXPECT_EQ(leer(), "[Smart]\r\nGrid=12,5\r\n");
    EXPECT_EQ(LeerNumero(LeerIni(ruta, "Smart", "Grid", 100)), 12.5);
}

TEST_F(ArchivoIni, EscribirConservaLasDemasLineas) {
    escribir("; cabecera\r\n[PaperSize]\r\nAreaHight=100\r\nnota sin igual\r\n\r\n"
             "[Otra]\r\nA=1\r\n");
    EscribirIni(ruta, "paperSIZE", "AreaHight", "300");
    EscribirIni(ruta, "PaperSize", "AreaWidth", "400");
    EscribirIni(ruta, "Smart", "Snap", "Falso");
    EXPECT_EQ(leer(), "; cabecera\r\n[PaperSize]\r\nAreaHight=300\r\nnota sin igual\r\n"
                      "AreaWidth=400\r\n\r\n[Otra]\r\nA=1\r\n[Smart]\r\nSnap=Falso\r\n");
    EXPECT_EQ(LeerIni(ruta, "PaperSize", "AreaWidth"), "400");
    EXPECT_EQ(LeerIni(ruta, "Otra", "A"), "1");
}

TEST_F(ArchivoIni, TextoEnWindows1252) {
    EscribirIni(ruta, QStringLiteral("Bañera(1)"), "Texto", QStringLiteral("Baño 5 €"));
    EXPECT_EQ(leer(), QByteArray("[Ba\xF1"
                                 "era(1)]\r\nTexto=Ba\xF1o 5 \x80\r\n"));
    EXPECT_EQ(LeerIni(ruta, QStringLiteral("Bañera(1)"), "Texto"), QStringLiteral("Baño 5 €"));
}

TEST_F(ArchivoIni, CambiosDeFueraSeVen) {
    escribir("[S]\r\nK=uno\r\n");
    EXPECT_EQ(LeerIni(ruta, "S", "K"), "uno");
    escribir("[S]\r\nK=otro valor\r\n");
    EXPECT_EQ(LeerIni(ruta, "S", "K"), "otro valor");
}

// Writes of one size in a tight loop land within one tick of the file clock:
// each must still read back as written.
TEST_F(ArchivoIni, CadaEscrituraSeLeeAlMomento) {
    for (int i = 0; i < 200; ++i) {
        const QString valor = QString::number(1000 + i % 2);
        DocumentoIni doc = DocumentoIni::Leer(ruta);
        doc.Fijar("Smart", "Grid", valor);
        ASSERT_TRUE(doc.Guardar(ruta));
        ASSERT_EQ(LeerIni(ruta, "Smart", "Grid"), valor) << i;
        EscribirIni(ruta, "Smart", "Snap", valor);
        ASSERT_EQ(LeerIni(ruta, "Smart", "Snap"), valor) << i;
    }
}

// A change from outside that keeps the size is seen by the time to the
// nanosecond, or by the file being another one, with the very same time.
TEST_F(ArchivoIni, CambiosDeFueraDelMismoTamano) {
    namespace fs = std::filesystem;
    const fs::path camino = fs::u8path(ruta.toStdString());
    escribir("[S]\r\nK=uno\r\n");
    ASSERT_EQ(LeerIni(ruta, "S", "K"), "uno");
    const auto hora = fs::last_write_time(camino);

    escribir("[S]\r\nK=dos\r\n"); // in place: the same file
    fs::last_write_time(camino, hora + std::chrono::nanoseconds(1));
    EXPECT_EQ(LeerIni(ruta, "S", "K"), "dos");

    const QString otra = dir.filePath(QStringLiteral("nuevo.ini"));
    EscribirArchivo(otra, "[S]\r\nK=tre\r\n");
    const fs::path caminoOtra = fs::u8path(otra.toStdString());
    fs::last_write_time(caminoOtra, hora + std::chrono::nanoseconds(1));
    fs::rename(caminoOtra, camino); // replaced by another file
    EXPECT_EQ(LeerIni(ruta, "S", "K"), "tre");
}

TEST_F(ArchivoIni, EscrituraFallidaNoRompeNada) {
    const QString imposible = dir.filePath(QStringLiteral("no/existe/Plv.ini"));
    EscribirIni(imposible, "S", "K", "V"); // not reported, no crash
    EXPECT_EQ(LeerIni(imposible, "S", "K", "defecto"), "defecto");
}

// The disk full, or with room for part of the file: the old file stays whole,
// the write says so, and what is read next is the old value.
TEST_F(ArchivoIni, EnUnDiscoLlenoElArchivoAnteriorQueda) {
    const QByteArray viejo =
        "[Smart]\r\nGrid=100\r\n[Notas]\r\n; " + QByteArray(6000, 'n') + "\r\n";
    EnDiscoLleno(QStringLiteral("Plv.ini"), viejo, [&](const QString& archivo) {
        DocumentoIni doc = DocumentoIni::Leer(archivo);
        doc.Fijar("Smart", "Snap", "Verdadero");
        EXPECT_FALSE(doc.Guardar(archivo));
        EXPECT_EQ(LeerArchivo(archivo), viejo);
        EscribirIni(archivo, "Smart", "Grid", "5"); // not reported
        EXPECT_EQ(LeerIni(archivo, "Smart", "Grid"), "100");
    });
}

TEST(DocumentoIni, LineaFinalSinSaltoYSeccionesRepetidas) {
    DocumentoIni doc = DocumentoIni::DesdeTexto("[A]\nX=1\n[a]\nX=2\nY=3");
    EXPECT_EQ(doc.Valor("A", "X"), "1");
    EXPECT_EQ(doc.Valor("A", "Y"), "3");
    doc.Fijar("A", "Z", "9");
    EXPECT_EQ(doc.Texto(), "[A]\r\nX=1\r\nZ=9\r\n[a]\r\nX=2\r\nY=3\r\n");
}

TEST_F(ArchivoIni, FinesDeLineaCRLFOAmbos) {
    for (const char* fin : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(QByteArray(fin).toHex().toStdString());
        escribir(QByteArray("[Smart]") + fin + "Grid=12,5" + fin + "[PaperSize]" + fin +
                 "AreaHight=300" + fin);
        OlvidarArchivoIni(ruta);
        EXPECT_EQ(LeerIni(ruta, "Smart", "Grid"), "12,5");
        EXPECT_EQ(LeerIni(ruta, "PaperSize", "AreaHight"), "300");
    }
}

TEST(DocumentoIni, CadaFinDeLineaCierraUnaLinea) {
    const DocumentoIni doc = DocumentoIni::DesdeTexto("[A]\rX=1\r\n\rY=2\n\nZ=3\r");
    EXPECT_EQ(doc.Valor("A", "Y"), "2");
    EXPECT_EQ(doc.Valor("A", "Z"), "3");
    EXPECT_EQ(doc.Texto(), "[A]\r\nX=1\r\n\r\nY=2\r\n\r\nZ=3\r\n");
}

// Names match exactly when their QString::toLower forms do, whatever the letters.
TEST(DocumentoIni, LasLetrasDeCualquierCajaComoToLower) {
    QString nombres;
    for (char16_t c = 0x20; c < 0x180; ++c)
        if (c != u'=' && c != u']' && !QChar(c).isSpace())
            nombres += QChar(c);
    nombres += QStringLiteral("\u212A\u0130\u0160\u0178");
    const QStringView todos(nombres);
    for (qsizetype i = 0; i < todos.size(); ++i) {
        const QString a = QStringLiteral("k") + todos[i];
        const QString mayor = a.toUpper();
        DocumentoIni doc = DocumentoIni::DesdeTexto(QStringLiteral("[S") + todos[i] + "]\r\n" + a +
                                                    QStringLiteral("=1\r\n"));
        const bool igual = a.toLower() == mayor.toLower();
        EXPECT_EQ(doc.Valor(QStringLiteral("s") + mayor.mid(1), mayor).has_value(), igual) << i;
        EXPECT_EQ(doc.Valor(QStringLiteral("S") + todos[i], a.toLower()).has_value(),
                  a.toLower() == a.toLower().toLower())
            << i;
    }
}

// A reader that asks for a section's keys in a row, in any order, gets the first
// of duplicate keys, in short sections and in long ones, before and after a change.
TEST(DocumentoIni, ClavesSeguidasDeUnaSeccionElPrimeroDeLosRepetidos) {
    for (const QString& relleno : Rellenos()) {
        SCOPED_TRACE(relleno.size());
        const QString texto = QStringLiteral("[A]\nX=1\nY=2\nx=3\nZ=4\n") + relleno +
                              QStringLiteral("y=5\n[B]\nX=6\n");
        DocumentoIni doc = DocumentoIni::DesdeTexto(texto);
        const int a = doc.BuscarSeccion(u"a");
        ASSERT_GE(a, 0);
        EXPECT_EQ(doc.BuscarSeccion(u" A "), a);
        EXPECT_LT(doc.BuscarSeccion(u"C"), 0);
        EXPECT_FALSE(doc.Vista(-1, u"X").has_value());
        const auto vista = [&](int s, QStringView clave) {
            const auto v = doc.Vista(s, clave);
            return v ? v->toString() : QStringLiteral("-");
        };
        // The first X, Y, Z and W of section A.
        const auto esperado = [](QStringView clave) {
            const QString mayuscula = clave.toString().toUpper();
            return mayuscula == "X" ? "1" : mayuscula == "Y" ? "2" : mayuscula == "Z" ? "4" : "7";
        };
        for (const QString orden : {"XYxZ", "YXZy", "ZYXxy", "yyXX"}) {
            SCOPED_TRACE(orden.toStdString());
            for (qsizetype i = 0; i < orden.size(); ++i)
                EXPECT_EQ(vista(a, QStringView(orden).mid(i, 1)),
                          esperado(QStringView(orden).mid(i, 1)))
                    << i;
        }
        EXPECT_EQ(vista(doc.BuscarSeccion(u"B"), u"X"), "6");
        EXPECT_EQ(vista(a, u"W"), "-");
        doc.Fijar("A", "W", "7");
        const int otra = doc.BuscarSeccion(u"A");
        for (const QString clave : {"Y", "x", "W", "y", "X", "z"})
            EXPECT_EQ(vista(otra, clave), esperado(clave)) << clave.toStdString();
        EXPECT_EQ(doc.Valor("B", "X"), "6");
    }
}

// Sections asked for in the order they stand: a repeated name is its first
// section, which takes from the repeat only the keys it lacks.
TEST(DocumentoIni, SeccionesSeguidasLaPrimeraDeLasRepetidas) {
    const DocumentoIni doc =
        DocumentoIni::DesdeTexto("[A]\nX=1\n[B]\nX=2\n[a]\nX=3\nY=5\n[C]\nX=4\n[b]\nX=6\n");
    for (const char* nombre : {"A", "B", "a", "C", "b", "c", "A", "a"}) {
        SCOPED_TRACE(nombre);
        const QString esperado = QString(nombre).toUpper() == "A"   ? "1"
                                 : QString(nombre).toUpper() == "B" ? "2"
                                                                    : "4";
        const auto v = doc.Vista(doc.BuscarSeccion(QString(nombre)), u"X");
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, esperado);
        const auto y = doc.Vista(QString(nombre), u"Y");
        EXPECT_EQ(y ? std::optional<QString>(y->toString()) : std::nullopt,
                  QString(nombre).toUpper() == "A" ? std::optional<QString>("5") : std::nullopt);
    }
}

// A repeated section is one with its first: its name is listed once, as the
// first writes it, its keys are found where the first lacks them, and a new key
// of the section goes into the first, before the repeated one's lines, however
// many repeats follow.
TEST(DocumentoIni, UnaSeccionRepetidaEsLaPrimera) {
    for (const int repeticiones : {1, 40}) {
        SCOPED_TRACE(repeticiones);
        QString texto = QStringLiteral("; antes\n[A]\nX=1\n\n");
        for (int i = 0; i < repeticiones; ++i)
            texto += QStringLiteral("[ a ]\nX=%1\nY=%1\n\n[B]\n").arg(i + 2);
        texto += QStringLiteral("Z=0\n");
        DocumentoIni doc = DocumentoIni::DesdeTexto(texto);
        std::vector<QString> nombres;
        for (const QStringView n : doc.VistasSecciones())
            nombres.push_back(n.toString());
        EXPECT_EQ(nombres, (std::vector<QString>{"A", "B"}));
        EXPECT_EQ(doc.Valor("a", "X"), "1");
        EXPECT_EQ(doc.Valor("A", "Y"), "2");
        EXPECT_EQ(doc.Valor("b", "Z"), "0");
        doc.Fijar("A", "W", "7");
        doc.Fijar("B", "V", "8");
        QString esperado = texto;
        esperado.replace(QStringLiteral("X=1\n\n"), QStringLiteral("X=1\nW=7\n\n"));
        if (repeticiones == 1)
            esperado.replace(QStringLiteral("Z=0\n"), QStringLiteral("Z=0\nV=8\n"));
        else
            esperado.insert(esperado.indexOf(QStringLiteral("[B]\n")) + 4, QStringLiteral("V=8\n"));
        EXPECT_EQ(doc.Texto(), esperado.replace("\n", "\r\n"));
        EXPECT_EQ(doc.Valor("B", "V"), "8");
    }
}

// A file that cannot be read to its end reads as missing, not as the part that
// came: every value gives its default.
TEST_F(ArchivoIni, EnUnDiscoQueFallaAMitadSeLeeComoSiFaltara) {
    const QByteArray bytes = LargoConDosValores();
    DiscoDefectuoso disco(bytes, bytes.size() / 2);
    if (!disco.Listo())
        GTEST_SKIP() << disco.Motivo();
    EXPECT_EQ(LeerIni(disco.Ruta(), "Smart", "Grid", 100), "100");
    EXPECT_EQ(LeerIni(disco.Ruta(), "PaperSize", "AreaHight", 20000), "20000");
}

// A pipe, a device or a folder named Plv.ini reads as a missing file, at once:
// the program never waits for a writer nor reads without end.
TEST_F(ArchivoIni, LoQueNoEsUnArchivoNormalSeLeeComoSiFaltara) {
    const QString tuberia = dir.filePath(QStringLiteral("tuberia.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    for (const QString& archivo : {tuberia, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(archivo.toStdString());
        EXPECT_EQ(kComoSiFaltara(archivo), 1);
    }
}

// A settings file too large for the memory the process may take reads as a
// missing one, whether its bytes do not fit or only its parsed text does not:
// the program starts all the same.
TEST_F(ArchivoIni, UnArchivoQueNoCabeEnLaMemoriaSeLeeComoSiFaltara) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    for (const qint64 tamano : {qint64(300) << 20, qint64(3) << 30}) {
        SCOPED_TRACE(tamano);
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[Smart]\r\nGrid=5\r\n");
            ASSERT_TRUE(f.resize(tamano)); // the rest a hole, read as zero bytes
        }
        EXPECT_EQ(kComoSiFaltara(ruta), 1);
    }
}

// A file that is there but not read, for any reason, reads as missing for its
// values, and a document of it is never written over it: its other lines would
// be lost. (A missing file is made: EscribirCreaArchivoSeccionYClave.)
class DocumentoIniSinLeer : public ::testing::TestWithParam<SinLeer> {
protected:
    QTemporaryDir dir;
};

TEST_P(DocumentoIniSinLeer, SeLeeComoSiFaltaraYNoSeEscribeEncima) {
    ArchivoSinLeer archivo(GetParam(), dir.path());
    if (!archivo.Listo())
        GTEST_SKIP() << archivo.Motivo();
    const QString ruta = archivo.Ruta();
    switch (archivo.Donde()) {
    case Lector::Este:
        EXPECT_EQ(SeLeeComoSiFaltaraYNoSeEscribe(ruta), 1);
        break;
    case Lector::OtroProceso:
        EXPECT_EQ(kNoSeEscribe(ruta), 1);
        break;
    case Lector::OtroUsuario:
        EXPECT_EQ(kNoSeEscribeComoOtroUsuario(ruta), 1);
        break;
    }
    EXPECT_TRUE(archivo.Intacto());
}

INSTANTIATE_TEST_SUITE_P(Motivos, DocumentoIniSinLeer, ::testing::ValuesIn(kArchivosSinLeer),
                         [](const auto& caso) { return NombreSinLeer(caso.param); });

// A settings file another program holds under a lease does not hold the start.
TEST_F(ArchivoIni, UnArchivoRetenidoPorOtroProgramaNoHaceEsperar) {
    escribir("[Smart]\r\nGrid=5\r\n");
    ArriendoArchivo arriendo(ruta);
    if (!arriendo.Tomado())
        GTEST_SKIP() << arriendo.Motivo();
    EXPECT_EQ(kComoSiFaltara(ruta), 1);
}

// Once the other program lets the file go, its values read: the file that
// could not be read is read again.
TEST_F(ArchivoIni, UnArchivoRetenidoSeLeeCuandoSeSuelta) {
    escribir("[Smart]\r\nGrid=5\r\n");
    const auto leidos = kRetenidoYSuelto(ruta);
    if (leidos == 2)
        GTEST_SKIP() << "cannot take a write lease";
    EXPECT_EQ(leidos, 1);
}

// Lines no lookup finds (blank lines, comments, a key an earlier key of its
// section names) are kept as they stand, each line
// end written CR LF, in short sections and in long ones; a new key goes before a
// section's trailing blank lines, and the first of repeated keys is the one found
// and replaced.
TEST(DocumentoIni, LasLineasQueNadieBuscaQuedanComoEstan) {
    for (const int relleno : {0, 40}) {
        SCOPED_TRACE(relleno);
        QString largo;
        for (int i = 0; i < relleno; ++i)
            largo += i % 3 == 0 ? QStringLiteral("x=%1\r").arg(i)
                                : QStringLiteral("R%1=%1\n; nota\r\n\n").arg(i);
        const QString texto = QStringLiteral("; antes\r\n\r\n[A]\nX=1\r") + largo +
                              QStringLiteral("; nota\rx=2\n\n  \r\n[B]\r\nY=1\n[a]\nX=3\nZ=4\n"
                                             "\n[B]\ny=5\r\n; fin");
        const QString crlf =
            QString(texto).replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n") +
            QStringLiteral("\r\n");
        DocumentoIni doc = DocumentoIni::DesdeTexto(texto);
        EXPECT_EQ(doc.Texto(), crlf);
        EXPECT_EQ(doc.Valor("A", "x"), "1");
        EXPECT_EQ(doc.Valor("B", "Y"), "1");
        EXPECT_EQ(doc.Valor("A", "Z"), "4");
        for (int i = 1; i < relleno; i += 3)
            EXPECT_EQ(doc.Valor("A", QStringLiteral("r%1").arg(i)), QString::number(i)) << i;

        doc.Fijar("A", "W", "7");
        doc.Fijar("a", "X", "8");
        doc.Fijar("B", "Z", "9");
        QString esperado = crlf;
        esperado.replace("X=1\r\n", "X=8\r\n")
            .replace("x=2\r\n\r\n  \r\n", "x=2\r\nW=7\r\n\r\n  \r\n")
            .replace("Y=1\r\n", "Y=1\r\nZ=9\r\n");
        EXPECT_EQ(doc.Texto(), esperado);
        const DocumentoIni releido = DocumentoIni::DesdeTexto(doc.Texto());
        EXPECT_EQ(releido.Texto(), esperado);
        for (const auto& [seccion, clave, valor] :
             {std::tuple{"A", "X", "8"}, {"A", "W", "7"}, {"B", "Z", "9"}, {"B", "Y", "1"}}) {
            EXPECT_EQ(doc.Valor(seccion, clave), valor) << clave;
            EXPECT_EQ(releido.Valor(seccion, clave), valor) << clave;
        }
    }
}

// A section named again adds the keys its first copy lacks: where copies share a
// key, the first copy in the file wins. Keys asked in file order or against it,
// in short sections and in long ones, for drawings and Plv.ini alike.
TEST(DocumentoIni, UnaSeccionRepetidaAnadeLasClavesQueLeFaltan) {
    for (const QString& relleno : Rellenos()) {
        SCOPED_TRACE(relleno.size());
        const QString texto =
            QStringLiteral("[A]\nX=1\n") + relleno +
            QStringLiteral("[B]\nX=2\n[ a ]\nX=3\nY=4\n\n[C]\n[A]\ny=5\nZ=6\n[b]\nW=7\n[b]\nV=8");
        const DocumentoIni doc = DocumentoIni::DesdeTexto(texto);
        const std::tuple<const char*, const char*, const char*> casos[] = {
            {"A", "X", "1"}, {"A", "Y", "4"}, {"A", "Z", "6"}, {"a", "z", "6"}, {"B", "X", "2"},
            {"B", "W", "7"}, {"B", "V", "8"}, {"B", "Y", "-"}, {"C", "X", "-"},
        };
        const auto vista = [&](const char* seccion, const char* clave) {
            const auto v = doc.Vista(doc.BuscarSeccion(QString(seccion)), QString(clave));
            return v ? v->toString() : QStringLiteral("-");
        };
        for (const auto& [seccion, clave, valor] : casos)
            EXPECT_EQ(vista(seccion, clave), valor) << seccion << clave;
        for (auto c = std::rbegin(casos); c != std::rend(casos); ++c)
            EXPECT_EQ(vista(std::get<0>(*c), std::get<1>(*c)), std::get<2>(*c))
                << std::get<0>(*c) << std::get<1>(*c);
        std::vector<QString> nombres;
        for (const QStringView n : doc.VistasSecciones())
            nombres.push_back(n.toString());
        EXPECT_EQ(nombres, (std::vector<QString>{"A", "B", "C"}));
        EXPECT_EQ(doc.Texto(), QString(texto).replace("\n", "\r\n") + "\r\n");
    }
}

// A key that only a later copy of its section holds is set there; one that the
// first copy holds is set in the first; a new one goes into the first copy. Every
// other line stays as it stands.
TEST(DocumentoIni, FijarEnUnaSeccionRepetida) {
    DocumentoIni doc =
        DocumentoIni::DesdeTexto("[A]\nX=1\n\n[B]\nY=2\n[a]\nX=3\n Z =4\n  \n[b]\nV=5");
    doc.Fijar("A", "Z", "8");
    doc.Fijar("a", "X", "9");
    doc.Fijar("A", "W", "7");
    doc.Fijar("B", "V", "6");
    const QString esperado = "[A]\r\nX=9\r\nW=7\r\n\r\n[B]\r\nY=2\r\n[a]\r\nX=3\r\nZ=8\r\n"
                             "  \r\n[b]\r\nV=6\r\n";
    EXPECT_EQ(doc.Texto(), esperado);
    const DocumentoIni releido = DocumentoIni::DesdeTexto(esperado);
    for (const auto& [seccion, clave, valor] : {std::tuple{"A", "X", "9"},
                                                {"A", "Z", "8"},
                                                {"A", "W", "7"},
                                                {"B", "Y", "2"},
                                                {"B", "V", "6"}}) {
        EXPECT_EQ(doc.Valor(seccion, clave), valor) << clave;
        EXPECT_EQ(releido.Valor(seccion, clave), valor) << clave;
    }
}

TEST_F(ArchivoIni, UnaSeccionEnDosCopiasSeLeeEntera) {
    escribir("[Smart]\r\nGrid=5\r\n[PaperSize]\r\nAreaHight=300\r\n[smart]\r\nSnap=Falso\r\n"
             "Grid=9\r\n");
    EXPECT_EQ(LeerIni(ruta, "Smart", "Grid"), "5");
    EXPECT_EQ(LeerIni(ruta, "Smart", "Snap", "Verdadero"), "Falso");
    EscribirIni(ruta, "Smart", "Snap", "Verdadero");
    EXPECT_EQ(leer(), "[Smart]\r\nGrid=5\r\n[PaperSize]\r\nAreaHight=300\r\n[smart]\r\n"
                      "Snap=Verdadero\r\nGrid=9\r\n");
}

// A '[' inside a line opens no section: the keys after it stay their section's,
// the last section's too, where no header follows to end it.
TEST(DocumentoIni, UnCorcheteDentroDeUnaLineaNoCierraLaSeccion) {
    const struct {
        const char* texto;
    } casos[] = {
        {"[Texto(1)]\r\nText=Sala [1]\r\nLeft=300\r\n"},
        {"[Texto(1)]\r\n0[Smart\r\nLeft=300\r\n"},
        {"[Texto(1)]\r\nText=[a] [b]\r\n\r\n  x [\r\nLeft=300"},
        {"[Texto(1)]\r\nText=Sala [1]\r\nLeft=300\r\n[Otra]\r\nLeft=1\r\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const DocumentoIni doc = DocumentoIni::DesdeTexto(QString::fromLatin1(caso.texto));
        EXPECT_EQ(doc.Valor("Texto(1)", "Left"), QStringLiteral("300"));
    }
}

// Names made to share one FNV-1a hash spread over a table's slots like any
// others would, and letter case still makes no difference to them.
TEST(NombresIni, NombresHechosParaChocarSeReparten) {
    const std::vector<QString> nombres = NombresQueChocan(10);
    ASSERT_EQ(nombres.size(), 1024u);
    std::set<quint64> hashes;
    std::set<quint64> ranuras;
    for (const QString& n : nombres) {
        ASSERT_EQ(Fnv1a(n), Fnv1a(nombres[0])) << n.toStdString();
        const quint64 hash = HashNombreIni(n);
        EXPECT_EQ(HashNombreIni(n.toUpper()), hash);
        hashes.insert(hash);
        ranuras.insert(hash % 2048);
    }
    EXPECT_EQ(hashes.size(), nombres.size());
    EXPECT_GT(ranuras.size(), 700u); // about 806 of 2048 for names that hash at random
}

// 64 MiB of tiny lines, each a section of its own name, take a few times their
// size: the bytes, their text, and a little for each name.
TEST_F(ArchivoIni, MillonesDeSeccionesCabenEnPocaMemoria) {
    QByteArray bytes = "[c]\r\nk1=1\r\n";
    bytes.reserve(64 << 20);
    for (int n = 2; bytes.size() < (64 << 20); ++n)
        bytes.append("[s").append(QByteArray::number(n)).append("]\r\n");
    escribir(bytes + "[fin]\r\nv=1\r\n");
    EXPECT_EQ(kLeerEnPocaMemoria(ruta), 1);
}

// The hash is not one a file could be made for from the program's source:
// another run of the program hashes the same name otherwise.
TEST(NombresIni, CadaProcesoLosReparteASuManera) {
    const QString nombre = QStringLiteral("Pared12");
    EXPECT_EQ(kOtroHash(nombre + u'=' + QString::number(HashNombreIni(nombre))), 1);
}

// A file of such names, as sections and as keys of one section: each is found,
// the first of each name where a name stands twice.
TEST(DocumentoIni, NombresHechosParaChocarSeEncuentran) {
    const std::vector<QString> nombres = NombresQueChocan(9);
    QString texto = QStringLiteral("[Claves]\n");
    for (size_t i = 0; i < nombres.size(); ++i)
        texto += nombres[i] + QStringLiteral("=%1\n").arg(i);
    for (size_t i = 0; i < nombres.size(); ++i)
        texto += QStringLiteral("[%1]\nv=%2\n[Claves]\n%1=no\n").arg(nombres[i]).arg(i);
    const DocumentoIni doc = DocumentoIni::DesdeTexto(texto);
    for (size_t i = nombres.size(); i-- > 0;) {
        EXPECT_EQ(doc.Valor(nombres[i].toUpper(), "V"), QString::number(i)) << i;
        EXPECT_EQ(doc.Valor("claves", nombres[i]), QString::number(i)) << i;
    }
}
