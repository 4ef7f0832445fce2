// The encoding of a settings-style file: told from its bytes when it is read, and
// the one it is written back in, the byte-order mark kept where it says the truth.
#include "ArchivosPrueba.h"
#include "platform/Ansi.h"
#include "platform/ArchivoIni.h"

#include <QStringEncoder>
#include <QStringList>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

class CodificacionIni : public ::testing::Test, protected PlvTemporal {};

const QByteArray kMarca = "\xEF\xBB\xBF";

// A value added to the file, and its bytes in either encoding.
const QString kNuevo = QString::fromUtf8("Łódź Ω ñ");
const QByteArray kNuevoAnsi = "?\xF3"
                              "d? ? \xF1";

struct Caso {
    const char* nombre;
    QByteArray bytes;
    QString valor;       // the key K of section S
    QByteArray guardado; // after the key N is added with kNuevo
};

} // namespace

TEST_F(CodificacionIni, CadaArchivoSeReescribeEnLaCodificacionEnQueSeLeyo) {
    const QByteArray ansi = "; Configuraci\xF3n\r\n[S]\r\nK=Ba\xF1o \x80\r\n";
    const QByteArray utf8 = "; Configuraci\xC3\xB3n\r\n[S]\r\nK=Ba\xC3\xB1o \xE2\x82\xAC\r\n";
    const QByteArray ascii = "; nota\r\n[S]\r\nK=Bano\r\n";
    const QByteArray nuevoUtf8 = "N=" + kNuevo.toUtf8() + "\r\n";
    const QByteArray nuevoAnsi = "N=" + kNuevoAnsi + "\r\n";
    // Two letters in UTF-8 before the line in Windows-1252: the file is mostly UTF-8.
    const QByteArray notaUtf8 = "; A\xC3\xB1o de configuraci\xC3\xB3n";
    const QByteArray utf8Bano = notaUtf8 + "\r\n[S]\r\nK=Ba\xC3\xB1o\r\n";
    const Caso casos[] = {
        {"Windows-1252", ansi, QString::fromUtf8("Baño €"), ansi + nuevoAnsi},
        {"ASCII", ascii, "Bano", ascii + nuevoAnsi},
        {"UTF-8", utf8, QString::fromUtf8("Baño €"), utf8 + nuevoUtf8},
        {"UTF-8 con marca", kMarca + utf8, QString::fromUtf8("Baño €"), kMarca + utf8 + nuevoUtf8},
        {"ASCII con marca", kMarca + ascii, "Bano", kMarca + ascii + nuevoUtf8},
        // A mark in front of Windows-1252 is no text, and no truth: left out.
        {"Windows-1252 con marca", kMarca + ansi, QString::fromUtf8("Baño €"), ansi + nuevoAnsi},
        // A line that is no UTF-8 in a file mostly UTF-8 is Windows-1252, and is
        // written back in UTF-8 with the rest, mark or not.
        {"UTF-8 con un byte de Windows-1252", notaUtf8 + "\r\n[S]\r\nK=Ba\xF1o\r\n",
         QString::fromUtf8("Baño"), utf8Bano + nuevoUtf8},
        {"UTF-8 con marca y un byte de Windows-1252",
         kMarca + notaUtf8 + "\r\n[S]\r\nK=Ba\xF1o\r\n", QString::fromUtf8("Baño"),
         kMarca + utf8Bano + nuevoUtf8},
        // A file as much Windows-1252 as UTF-8 is Windows-1252, the format's own:
        // the line in UTF-8 reads as its bytes do there, and is written back as it was.
        {"Windows-1252 con una línea de UTF-8", "; Configuraci\xF3n\r\n[S]\r\nK=Ba\xC3\xB1o\r\n",
         QString::fromUtf8("BaÃ±o"), "; Configuraci\xF3n\r\n[S]\r\nK=Ba\xC3\xB1o\r\n" + nuevoAnsi},
        // Every line ends where the file says, one that is not in either byte.
        {"UTF-8 con una línea de Windows-1252 tras un CR", notaUtf8 + "\r[S]\rK=Ba\xF1o\r",
         QString::fromUtf8("Baño"), notaUtf8 + "\r[S]\rK=Ba\xC3\xB1o\rN=" + kNuevo.toUtf8() + "\r"},
        {"UTF-8 de cuatro bytes", "[S]\r\nK=\xF0\x9F\x98\x80\r\n", QString::fromUtf8("😀"),
         "[S]\r\nK=\xF0\x9F\x98\x80\r\n" + nuevoUtf8},
        // What UTF-8 forbids: a long form, a surrogate, beyond U+10FFFF, cut short.
        {"forma larga", "[S]\r\nK=\xC0\xAF\r\n", QString::fromUtf8("À¯"),
         "[S]\r\nK=\xC0\xAF\r\n" + nuevoAnsi},
        {"suplente", "[S]\r\nK=\xED\xA0\x80\r\n", QString::fromUtf8("í\u00A0€"),
         "[S]\r\nK=\xED\xA0\x80\r\n" + nuevoAnsi},
        {"tras U+10FFFF", "[S]\r\nK=\xF4\x90\x80\x80\r\n", QString::fromUtf8("ô\u0090€€"),
         "[S]\r\nK=\xF4\x90\x80\x80\r\n" + nuevoAnsi},
        {"cortada al final", "[S]\r\nK=Ba\xC3", QString::fromUtf8("BaÃ"),
         "[S]\r\nK=Ba\xC3\r\n" + nuevoAnsi},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(c.bytes);
        DocumentoIni doc = DocumentoIni::Leer(ruta);
        EXPECT_EQ(doc.Valor("S", "K"), c.valor);
        doc.Fijar("S", "N", kNuevo);
        ASSERT_TRUE(doc.Guardar(ruta));
        EXPECT_EQ(leer(), c.guardado);
        const bool utf8 = c.guardado.contains("N=" + kNuevo.toUtf8());
        EXPECT_EQ(DocumentoIni::Leer(ruta).Valor("S", "N"), utf8 ? kNuevo : DesdeAnsi(kNuevoAnsi));
    }
}

namespace {

// A file's bytes, and what is read from them: its encoding, the values of some
// keys, and the bytes a save writes back with nothing changed.
struct Mezcla {
    const char* nombre;
    QByteArray bytes;
    Codificacion codificacion;
    std::vector<std::pair<const char*, const char*>> valores; // "Sección/Clave", value in UTF-8
    QByteArray guardado;                                      // empty: the same bytes
};

} // namespace

// A file is the encoding most of its runs of bytes beyond ASCII are valid in,
// Windows-1252 where as many are UTF-8 as not: letters of Windows-1252 that
// happen to be UTF-8 too ("CAFÉ®" is C9 AE, "PLATÓ…" D3 85) leave a file in
// Windows-1252, which reads and saves byte for byte. In a file mostly UTF-8, a
// run that is not UTF-8 reads in Windows-1252, within a line too, and is saved
// in UTF-8. In a file mostly Windows-1252, a name written in UTF-8 is found by
// the name asked for.
TEST_F(CodificacionIni, LaCodificacionEsLaDeLaMayoriaDeSusTramos) {
    using C = Codificacion;
    const Mezcla casos[] = {
        {"Windows-1252", "[S]\r\nK=Ba\xF1o \x80\r\n", C::Ansi, {{"S/K", "Baño €"}}, {}},
        {"Windows-1252 con CAFÉ®",
         "[S]\r\nK=CAF\xC9\xAE\r\nL=Ba\xF1o\r\nM=Ni\xF1o\r\n",
         C::Ansi,
         {{"S/K", "CAFÉ®"}, {"S/L", "Baño"}},
         {}},
        {"Windows-1252 con PLATÓ…, tantos como no",
         "[S]\r\nK=PLAT\xD3\x85\r\nL=Ba\xF1o\r\n",
         C::Ansi,
         {{"S/K", "PLATÓ…"}, {"S/L", "Baño"}},
         {}},
        {"Windows-1252 con CAFÉ® en una línea de más letras",
         "[S]\r\nK=CAF\xC9\xAE, \xD3pera y Pe\xF1"
         "a\r\n",
         C::Ansi,
         {{"S/K", "CAFÉ®, Ópera y Peña"}},
         {}},
        // Nothing tells these bytes from UTF-8: they read as UTF-8, and save as they were.
        {"Windows-1252 cuyas letras son todas UTF-8",
         "[S]\r\nK=CAF\xC9\xAE\r\n",
         C::Utf8,
         {{"S/K", "CAFɮ"}},
         {}},
        {"UTF-8", "[S]\r\nK=Ba\xC3\xB1o \xE2\x82\xAC\r\n", C::Utf8, {{"S/K", "Baño €"}}, {}},
        {"UTF-8 con una línea de Windows-1252",
         "; A\xC3\xB1o\r\n[S]\r\nK=Ba\xF1o\r\nL=Ni\xC3\xB1o\r\n",
         C::Utf8,
         {{"S/K", "Baño"}, {"S/L", "Niño"}},
         "; A\xC3\xB1o\r\n[S]\r\nK=Ba\xC3\xB1o\r\nL=Ni\xC3\xB1o\r\n"},
        // A Windows-1252 editor added "€" to a label in UTF-8.
        {"UTF-8 con un tramo de Windows-1252 en una línea",
         "; A\xC3\xB1o\r\n[S]\r\nK=Sal\xC3\xB3n 25\x80\r\n",
         C::Utf8,
         {{"S/K", "Salón 25€"}},
         "; A\xC3\xB1o\r\n[S]\r\nK=Sal\xC3\xB3n 25\xE2\x82\xAC\r\n"},
        // A run is one editor's typing: UTF-8 whole, or Windows-1252 whole.
        {"UTF-8 con un tramo de Windows-1252 que empieza como UTF-8",
         "; A\xC3\xB1o\r\n; Ni\xC3\xB1o\r\n[S]\r\nK=\xC9\xAE\xF1\r\n",
         C::Utf8,
         {{"S/K", "É®ñ"}},
         "; A\xC3\xB1o\r\n; Ni\xC3\xB1o\r\n[S]\r\nK=\xC3\x89\xC2\xAE\xC3\xB1\r\n"},
        {"Windows-1252 con una clave en UTF-8",
         "; Configuraci\xF3n\r\n[Secci\xF3n]\r\nA\xC3\xB1o=2024\r\nMes=Peque\xF1o\r\n",
         C::Ansi,
         {{"Sección/Año", "2024"}, {"Sección/Mes", "Pequeño"}},
         {}},
        {"Windows-1252 con una sección en UTF-8",
         "[Secci\xC3\xB3n]\r\nA\xF1o=2024\r\nMes=Peque\xF1o\r\n",
         C::Ansi,
         {{"Sección/Año", "2024"}, {"Sección/Mes", "Pequeño"}},
         {}},
        // As many of each: Windows-1252, the format's own; the mark says UTF-8.
        {"empate",
         "[S]\r\nK=Ba\xF1o\r\nL=Ba\xC3\xB1o\r\n",
         C::Ansi,
         {{"S/K", "Baño"}, {"S/L", "BaÃ±o"}},
         {}},
        {"empate con marca",
         kMarca + "[S]\r\nK=Ba\xF1o\r\nL=Ba\xC3\xB1o\r\n",
         C::Utf8ConMarca,
         {{"S/K", "Baño"}, {"S/L", "Baño"}},
         kMarca + "[S]\r\nK=Ba\xC3\xB1o\r\nL=Ba\xC3\xB1o\r\n"},
        {"UTF-8 con marca",
         kMarca + "[S]\r\nK=Ba\xC3\xB1o\r\n",
         C::Utf8ConMarca,
         {{"S/K", "Baño"}},
         {}},
        {"Windows-1252 con marca",
         kMarca + "[S]\r\nK=Ba\xF1o\r\nL=CAF\xC9\xAE\r\nM=Ni\xF1o\r\n",
         C::Ansi,
         {{"S/K", "Baño"}, {"S/L", "CAFÉ®"}},
         "[S]\r\nK=Ba\xF1o\r\nL=CAF\xC9\xAE\r\nM=Ni\xF1o\r\n"},
        {"ASCII", "[S]\r\nK=Bano\r\n", C::Ansi, {{"S/K", "Bano"}}, {}},
        {"ASCII con marca", kMarca + "[S]\r\nK=Bano\r\n", C::Utf8ConMarca, {{"S/K", "Bano"}}, {}},
        // Line ends do not count.
        {"Windows-1252 con CAFÉ® y LF",
         "[S]\nK=CAF\xC9\xAE\nL=Ba\xF1o\nM=Ni\xF1o\n",
         C::Ansi,
         {{"S/K", "CAFÉ®"}},
         {}},
        {"Windows-1252 con CAFÉ® y CR",
         "[S]\rK=CAF\xC9\xAE\rL=Ba\xF1o\rM=Ni\xF1o\r",
         C::Ansi,
         {{"S/K", "CAFÉ®"}},
         {}},
        {"UTF-8 con un tramo de Windows-1252 y CR",
         "; A\xC3\xB1o\r[S]\rK=Sal\xC3\xB3n 25\x80\r",
         C::Utf8,
         {{"S/K", "Salón 25€"}},
         "; A\xC3\xB1o\r[S]\rK=Sal\xC3\xB3n 25\xE2\x82\xAC\r"},
    };
    for (const Mezcla& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(c.bytes);
        const DocumentoIni doc = DocumentoIni::Leer(ruta);
        EXPECT_EQ(doc.CodificacionArchivo(), c.codificacion);
        for (const auto& [nombre, valor] : c.valores) {
            const QStringList partes = QString::fromUtf8(nombre).split(QLatin1Char('/'));
            EXPECT_EQ(doc.Valor(partes[0], partes[1]), QString::fromUtf8(valor)) << nombre;
        }
        ASSERT_TRUE(doc.Guardar(ruta));
        EXPECT_EQ(leer(), c.guardado.isEmpty() ? c.bytes : c.guardado);
    }
}

// A key or section that a file mostly in Windows-1252 writes in UTF-8 is the
// one a change replaces: no second copy of it is added.
TEST_F(CodificacionIni, UnaClaveEscritaEnUtf8SeCambiaEnSuSitio) {
    escribir("; Configuraci\xF3n\r\n[Secci\xC3\xB3n]\r\nA\xC3\xB1o=2024\r\nMes=Peque\xF1o\r\n");
    DocumentoIni doc = DocumentoIni::Leer(ruta);
    doc.Fijar(QString::fromUtf8("Sección"), QString::fromUtf8("Año"), QStringLiteral("2025"));
    ASSERT_TRUE(doc.Guardar(ruta));
    EXPECT_EQ(leer(),
              "; Configuraci\xF3n\r\n[Secci\xC3\xB3n]\r\nA\xF1o=2025\r\nMes=Peque\xF1o\r\n");
}

// A document that no file gave is written in Windows-1252, without a mark.
TEST_F(CodificacionIni, UnDocumentoNuevoSeEscribeEnWindows1252) {
    DocumentoIni doc = DocumentoIni::Leer(ruta);
    doc.Fijar("S", "N", kNuevo);
    ASSERT_TRUE(doc.Guardar(ruta));
    EXPECT_EQ(leer(), "[S]\r\nN=" + kNuevoAnsi + "\r\n");
}

// A file in UTF-16 or UTF-32, which the program does not read, is an empty
// document that is never written: its text would be lost.
TEST_F(CodificacionIni, UnArchivoEnUnaCodificacionQueNoSeLeeNoSeEscribe) {
    const QString texto = QString::fromUtf8("[S]\r\nK=Baño\r\n");
    using Flag = QStringConverter::Flag;
    const struct {
        QStringConverter::Encoding codificacion;
        QStringConverter::Flags flags;
    } casos[] = {
        {QStringConverter::Utf16LE, Flag::WriteBom}, {QStringConverter::Utf16BE, Flag::WriteBom},
        {QStringConverter::Utf32LE, Flag::WriteBom}, {QStringConverter::Utf32BE, Flag::WriteBom},
        {QStringConverter::Utf16LE, Flag::Default},  {QStringConverter::Utf16BE, Flag::Default},
        {QStringConverter::Utf32LE, Flag::Default},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringConverter::nameForEncoding(c.codificacion));
        SCOPED_TRACE(c.flags.toInt());
        const QByteArray bytes = QStringEncoder(c.codificacion, c.flags).encode(texto);
        escribir(bytes);
        DocumentoIni doc = DocumentoIni::Leer(ruta);
        EXPECT_FALSE(doc.Legible());
        EXPECT_EQ(doc.Valor("S", "K"), std::nullopt);
        doc.Fijar("S", "N", kNuevo);
        EXPECT_FALSE(doc.Guardar(ruta));
        EXPECT_EQ(leer(), bytes);
    }
    // Windows-1252 and UTF-8 are read, a NUL byte or two in front or not.
    for (const QByteArray& bytes :
         {QByteArray("[S]\r\nK=Ba\xF1o\r\n"), QByteArray("\0\0[S]\r\nK=Ba\xF1o\r\n", 15),
          texto.toUtf8(), kMarca + texto.toUtf8(), QByteArray("\xEF\xBB")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        escribir(bytes);
        EXPECT_TRUE(DocumentoIni::Leer(ruta).Legible());
    }
}
