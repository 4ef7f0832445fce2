// The encoding of a settings-style file: told from its bytes when it is read, and
// the one it is written back in, the byte-order mark kept where it says the truth.
#include "ArchivosPrueba.h"
#include "platform/Ansi.h"
#include "platform/ArchivoIni.h"

#include <QStringEncoder>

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
    const QByteArray utf8Bano = "; Configuraci\xC3\xB3n\r\n[S]\r\nK=Ba\xC3\xB1o\r\n";
    const Caso casos[] = {
        {"Windows-1252", ansi, QString::fromUtf8("Baño €"), ansi + nuevoAnsi},
        {"ASCII", ascii, "Bano", ascii + nuevoAnsi},
        {"UTF-8", utf8, QString::fromUtf8("Baño €"), utf8 + nuevoUtf8},
        {"UTF-8 con marca", kMarca + utf8, QString::fromUtf8("Baño €"), kMarca + utf8 + nuevoUtf8},
        {"ASCII con marca", kMarca + ascii, "Bano", kMarca + ascii + nuevoUtf8},
        // A mark in front of Windows-1252 is no text, and no truth: left out.
        {"Windows-1252 con marca", kMarca + ansi, QString::fromUtf8("Baño €"), ansi + nuevoAnsi},
        // A line that is no UTF-8 in a UTF-8 file is Windows-1252, and is written
        // back in UTF-8 with the rest, mark or not.
        {"UTF-8 con un byte de Windows-1252", "; Configuraci\xC3\xB3n\r\n[S]\r\nK=Ba\xF1o\r\n",
         QString::fromUtf8("Baño"), utf8Bano + nuevoUtf8},
        {"UTF-8 con marca y un byte de Windows-1252",
         kMarca + "; Configuraci\xC3\xB3n\r\n[S]\r\nK=Ba\xF1o\r\n", QString::fromUtf8("Baño"),
         kMarca + utf8Bano + nuevoUtf8},
        {"Windows-1252 con una línea de UTF-8", "; Configuraci\xF3n\r\n[S]\r\nK=Ba\xC3\xB1o\r\n",
         QString::fromUtf8("Baño"), utf8Bano + nuevoUtf8},
        // Every line ends where the file says, one that is not in either byte.
        {"UTF-8 con una línea de Windows-1252 tras un CR",
         "; Configuraci\xC3\xB3n\r[S]\rK=Ba\xF1o\r", QString::fromUtf8("Baño"),
         "; Configuraci\xC3\xB3n\r[S]\rK=Ba\xC3\xB1o\rN=" + kNuevo.toUtf8() + "\r"},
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
