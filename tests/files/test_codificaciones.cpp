// A drawing in any encoding opens with every letter, and "Guardar" writes it back
// in the encoding it was read in: Windows-1252, as the program always wrote, or
// UTF-8, as an editor saved it, with its byte-order mark where it had one.
#include "DibujoArchivos.h"

#include "commands/Seleccion.h"
#include "files/OrdenesArchivo.h"

#include <initializer_list>
#include <utility>

namespace {

const QByteArray kMarca = "\xEF\xBB\xBF";

class Codificaciones : public DibujoArchivos {
protected:
    // A bathtub, found only by a section and a counter with an "ñ", and a label.
    static QString TextoDibujo(const QString& rotulo) {
        return QString::fromUtf8("[Cabecera]\r\nNumBañera=2\r\nNumTexto=2\r\n"
                                 "[Bañera(1)]\r\nLeft=300\r\nTop=300\r\nVisible=Verdadero\r\n"
                                 "[TextoLibre(1)]\r\nLeft=10\r\nTop=10\r\nText=") +
               rotulo + QStringLiteral("\r\n");
    }
    void EsperarDibujo(const QString& rotulo) {
        EXPECT_TRUE(servicios.mensajes.empty());
        EXPECT_EQ(d.Num(ElementoDe(TipoMueble::Banera)), 2);
        ASSERT_TRUE(d.Mueble(TipoMueble::Banera).Existe(1));
        EXPECT_TRUE(d.Mueble(TipoMueble::Banera).Leer(1).Visible);
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, rotulo);
    }
};

struct Caso {
    const char* nombre;
    bool utf8, marca;   // how the file is written
    QString rotulo;     // a label it can hold
    bool marcaGuardada; // the mark that "Guardar" writes
};

} // namespace

TEST_F(Codificaciones, CadaDibujoSeAbreEnteroYSeGuardaEnSuCodificacion) {
    const QString ajenas = QString::fromUtf8("Salón → Ω Łódź");
    const QString ansi = QString::fromUtf8("Salón-comedor 28 m²");
    const Caso casos[] = {
        {"UTF-8 con marca", true, true, ajenas, true},
        {"UTF-8", true, false, ajenas, false},
        // The mark in front of Windows-1252 is no truth: left out.
        {"Windows-1252 con marca", false, true, ansi, false},
        {"Windows-1252", false, false, ansi, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto bytes = [&](const QString& texto) {
            return c.utf8 ? texto.toUtf8() : HaciaAnsi(texto);
        };
        const QString ruta = Ruta(QStringLiteral("editado.plv"));
        EscribirArchivo(ruta, (c.marca ? kMarca : QByteArray()) + bytes(TextoDibujo(c.rotulo)));
        ASSERT_TRUE(AbrirArchivo(ruta));
        EsperarDibujo(c.rotulo);

        const QString guardado = Ruta(QStringLiteral("guardado.plv"));
        ASSERT_TRUE(Guardar(guardado));
        const QByteArray escrito = LeerArchivo(guardado);
        EXPECT_EQ(escrito.startsWith(kMarca), c.marcaGuardada);
        EXPECT_TRUE(escrito.contains(bytes(QString::fromUtf8("\r\n[Bañera(1)]\r\n"))));
        EXPECT_TRUE(escrito.contains(bytes(QStringLiteral("\r\nText=") + c.rotulo + "\r\n")));

        ASSERT_TRUE(AbrirArchivo(guardado));
        EsperarDibujo(c.rotulo);
        EXPECT_EQ(BytesDibujo(d), escrito);
    }
}

// A drawing an editor saved in UTF-8 that holds a line in Windows-1252, a
// comment another editor added or a stray byte in a label: that line is read in
// Windows-1252 and the rest in UTF-8, so every piece and every letter is there,
// and "Guardar" writes the whole drawing in UTF-8.
TEST_F(Codificaciones, UnDibujoUtf8ConUnaLineaDeWindows1252SeAbreEntero) {
    const QByteArray pisoUtf8 = DesdeAnsi(Fixture("piso.plv")).toUtf8();
    for (const char* archivo : {"piso_utf8_comentario_1252.plv", "piso_utf8_byte_1252.plv"}) {
        SCOPED_TRACE(archivo);
        const QString ruta = Ruta(QStringLiteral("editado.plv"));
        EscribirArchivo(ruta, Fixture(archivo));
        ASSERT_TRUE(AbrirArchivo(ruta));
        EXPECT_TRUE(servicios.mensajes.empty());
        for (int k = 0; k < kTiposMueble; ++k)
            EXPECT_TRUE(d.Mueble(TipoMueble(k)).Existe(1)) << k;
        EXPECT_EQ(d.Num(ElementoDe(TipoMueble::Banera)), 2);
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, QString::fromUtf8("Salón"));
        EXPECT_TRUE(d.TextoLibre.Leer(3).Text.startsWith(
            QString::fromUtf8("Baño de la niña, 1.000 €; ñ€x")));
        EXPECT_EQ(BytesDibujo(d), pisoUtf8);

        const QString guardado = Ruta(QStringLiteral("guardado.plv"));
        ASSERT_TRUE(Guardar(guardado));
        EXPECT_EQ(LeerArchivo(guardado), pisoUtf8);
        ASSERT_TRUE(AbrirArchivo(guardado));
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, QString::fromUtf8("Salón"));
        EXPECT_EQ(BytesDibujo(d), pisoUtf8);
    }
}

namespace {

// A drawing's bytes, each line as `cambios` has it, the first bytes found
// replaced by the second.
QByteArray Cambiado(QByteArray bytes,
                    std::initializer_list<std::pair<QByteArray, QByteArray>> cambios) {
    for (const auto& [antes, despues] : cambios) {
        EXPECT_TRUE(bytes.contains(antes)) << antes.toStdString();
        bytes.replace(antes, despues);
    }
    return bytes;
}

struct Dibujo1252 {
    const char* nombre;
    QByteArray bytes;
    Codificacion codificacion;
    QString rotulo;      // the first label
    QByteArray guardado; // what "Guardar" writes with nothing changed
};

} // namespace

// A drawing is the encoding most of its runs of bytes beyond ASCII are valid
// in. One in Windows-1252 whose labels happen to be UTF-8 too ("CAFÉ®" is C9 AE,
// "PLATÓ…" D3 85), or hold a label an editor wrote in UTF-8, opens in
// Windows-1252 and "Guardar" writes it back byte for byte; a counter or a
// section written in UTF-8 is found all the same, and written as the program
// writes it. In a drawing mostly UTF-8, a "€" that a Windows-1252 editor added
// to a label reads as "€", and is saved in UTF-8.
TEST_F(Codificaciones, CadaDibujoEsLaCodificacionDeLaMayoriaDeSusTramos) {
    const QByteArray piso = Fixture("piso.plv");
    const QByteArray pisoUtf8 = DesdeAnsi(piso).toUtf8();
    const QByteArray salon = "\r\nText=Sal\xF3n\r\n";
    const QByteArray salonUtf8 = "\r\nText=Sal\xC3\xB3n\r\n";
    const QByteArray numBanera = "\r\nNumBa\xF1"
                                 "era=2\r\n";
    const QByteArray numBaneraUtf8 = "\r\nNumBa\xC3\xB1"
                                     "era=2\r\n";
    const QByteArray banera1 = "\r\n[Ba\xF1"
                               "era(1)]\r\n";
    const QByteArray banera1Utf8 = "\r\n[Ba\xC3\xB1"
                                   "era(1)]\r\n";
    const QByteArray cafe = Cambiado(piso, {{salon, "\r\nText=CAF\xC9\xAE PLAT\xD3\x85\r\n"}});
    const QByteArray etiquetaUtf8 = Cambiado(piso, {{salon, salonUtf8}});
    const QByteArray euro = Cambiado(pisoUtf8, {{salonUtf8, "\r\nText=Sal\xC3\xB3n 25\x80\r\n"}});
    using C = Codificacion;
    const Dibujo1252 casos[] = {
        {"Windows-1252", piso, C::Ansi, QString::fromUtf8("Salón"), piso},
        {"Windows-1252 con etiquetas que son UTF-8 también", cafe, C::Ansi,
         QString::fromUtf8("CAFÉ® PLATÓ…"), cafe},
        {"Windows-1252 con una etiqueta en UTF-8", etiquetaUtf8, C::Ansi,
         QString::fromUtf8("SalÃ³n"), etiquetaUtf8},
        {"Windows-1252 con el contador en UTF-8", Cambiado(piso, {{numBanera, numBaneraUtf8}}),
         C::Ansi, QString::fromUtf8("Salón"), piso},
        {"Windows-1252 con una sección en UTF-8", Cambiado(piso, {{banera1, banera1Utf8}}), C::Ansi,
         QString::fromUtf8("Salón"), piso},
        {"Windows-1252 con los nombres en UTF-8",
         Cambiado(piso, {{numBanera, numBaneraUtf8},
                         {banera1, banera1Utf8},
                         {"\r\n[Ba\xF1"
                          "era(0)]\r\n",
                          "\r\n[Ba\xC3\xB1"
                          "era(0)]\r\n"}}),
         C::Ansi, QString::fromUtf8("Salón"), piso},
        {"UTF-8", pisoUtf8, C::Utf8, QString::fromUtf8("Salón"), pisoUtf8},
        {"UTF-8 con marca", kMarca + pisoUtf8, C::Utf8ConMarca, QString::fromUtf8("Salón"),
         kMarca + pisoUtf8},
        {"UTF-8 con un € de Windows-1252", euro, C::Utf8, QString::fromUtf8("Salón 25€"),
         Cambiado(pisoUtf8, {{salonUtf8, "\r\nText=Sal\xC3\xB3n 25\xE2\x82\xAC\r\n"}})},
    };
    for (const Dibujo1252& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = Ruta(QStringLiteral("editado.plv"));
        EscribirArchivo(ruta, c.bytes);
        ASSERT_TRUE(AbrirArchivo(ruta));
        EXPECT_TRUE(servicios.mensajes.empty());
        EXPECT_EQ(d.CodificacionArchivo, c.codificacion);
        for (int k = 0; k < kTiposMueble; ++k)
            EXPECT_TRUE(d.Mueble(TipoMueble(k)).Existe(1)) << k;
        EXPECT_EQ(d.Num(ElementoDe(TipoMueble::Banera)), 2);
        EXPECT_TRUE(d.Mueble(TipoMueble::Banera).Leer(1).Visible);
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, c.rotulo);
        EXPECT_TRUE(d.TextoLibre.Leer(3).Text.startsWith(
            QString::fromUtf8("Baño de la niña, 1.000 €; ñ€x")));

        const QString guardado = Ruta(QStringLiteral("guardado.plv"));
        ASSERT_TRUE(Guardar(guardado));
        EXPECT_EQ(LeerArchivo(guardado), c.guardado);
        ASSERT_TRUE(AbrirArchivo(guardado));
        EXPECT_EQ(d.CodificacionArchivo, c.codificacion);
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, c.rotulo);
        EXPECT_EQ(BytesDibujo(d), c.guardado);
    }
}

// Lines that a save leaves out (comments, here) count as much as the rest: a
// drawing mostly Windows-1252 only for its comments opens so, its label read as
// its bytes are, and is saved so, the label byte for byte. What that save wrote
// is mostly UTF-8, the label's letters, and opens as such, the label now read in
// UTF-8; the next save writes it whole in UTF-8, and is the same ever after.
TEST_F(Codificaciones, UnDibujoQueSoloSusComentariosHacenDeWindows1252LoEsHastaGuardarlo) {
    const QString rotulo = QString::fromUtf8("Salón, baño, niño, año");
    const QByteArray comentario = "; revisado por Jos\xE9, Bego\xF1"
                                  "a, \xCD\xF1igo y Ram\xF3n\r\n";
    const QString ruta = Ruta(QStringLiteral("editado.plv"));
    EscribirArchivo(ruta, comentario + HaciaAnsi(TextoDibujo(QString())).chopped(2) +
                              rotulo.toUtf8() + "\r\n");
    ASSERT_TRUE(AbrirArchivo(ruta));
    EXPECT_EQ(d.CodificacionArchivo, Codificacion::Ansi);
    EsperarDibujo(DesdeAnsi(rotulo.toUtf8()));
    const QString guardado = Ruta(QStringLiteral("guardado.plv"));
    ASSERT_TRUE(Guardar(guardado));
    const QByteArray ansi = LeerArchivo(guardado);
    EXPECT_TRUE(ansi.contains("\r\nText=" + rotulo.toUtf8() + "\r\n"));
    EXPECT_TRUE(ansi.contains("\r\n[Ba\xF1"
                              "era(1)]\r\n"));

    ASSERT_TRUE(AbrirArchivo(guardado));
    EXPECT_EQ(d.CodificacionArchivo, Codificacion::Utf8);
    EsperarDibujo(rotulo);
    ASSERT_TRUE(Guardar(guardado));
    const QByteArray utf8 = LeerArchivo(guardado);
    EXPECT_EQ(utf8, DesdeAnsi(ansi).replace(DesdeAnsi(rotulo.toUtf8()), rotulo).toUtf8());
    ASSERT_TRUE(AbrirArchivo(guardado));
    EsperarDibujo(rotulo);
    EXPECT_EQ(BytesDibujo(d), utf8);
}

// "Nuevo" starts a drawing that is written as new ones always were.
TEST_F(Codificaciones, UnDibujoNuevoSeGuardaEnWindows1252) {
    const QString ruta = Ruta(QStringLiteral("utf8.plv"));
    EscribirArchivo(ruta, kMarca + TextoDibujo(QStringLiteral("Ω")).toUtf8());
    ASSERT_TRUE(AbrirArchivo(ruta));
    EliminarTodos(d);
    ResetearDibujo(d, RutaConfiguracion());
    Texto(QString::fromUtf8("Salón Ω"), 500, 500);
    const QString nuevo = Ruta(QStringLiteral("nuevo.plv"));
    ASSERT_TRUE(Guardar(nuevo));
    const QByteArray escrito = LeerArchivo(nuevo);
    EXPECT_TRUE(escrito.startsWith("[Cabecera]\r\n"));
    EXPECT_TRUE(escrito.contains("\r\n[Ba\xF1"
                                 "era(0)]\r\n"));
    EXPECT_TRUE(escrito.contains("\r\nText=Sal\xF3n ?\r\n"));
}
