// A drawing in any encoding opens with every letter, and "Guardar" writes it back
// in the encoding it was read in: Windows-1252, as the program always wrote, or
// UTF-8, as an editor saved it, with its byte-order mark where it had one.
#include "DibujoArchivos.h"

#include "commands/Seleccion.h"
#include "files/OrdenesArchivo.h"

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
