#include "ordenes/Configuracion.h"
#include "platform/ArchivoIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ArchivoConfiguracion : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ruta = dir.filePath(QStringLiteral("Plv.ini"));

    void escribir(const QByteArray& bytes) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST_F(ArchivoConfiguracion, SinArchivoValoresOriginales) {
    const Configuracion c = LeerConfiguracion(ruta);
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
    const Configuracion c = LeerConfiguracion(ruta);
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
    Configuracion c = LeerConfiguracion(ruta);
    EXPECT_EQ(c.AltoArea, 20000);
    EXPECT_EQ(c.AnchoArea, 20000);
    EXPECT_FALSE(c.NoDrag);
    EXPECT_EQ(c.Cuadricula, 100);
    EXPECT_FALSE(c.Iman);

    escribir("[PaperSize]\r\nAreaHight=99999999999\r\nAreaWidth=0,2\r\n[Smart]\r\nGrid=0\r\n");
    c = LeerConfiguracion(ruta);
    EXPECT_EQ(c.AltoArea, 20000);
    EXPECT_EQ(c.AnchoArea, 20000);
    EXPECT_EQ(c.Cuadricula, 100);
}

TEST_F(ArchivoConfiguracion, EscribirYReleer) {
    escribir("; mis ajustes\r\n[Smart]\r\nOtra=1\r\n");
    Configuracion c;
    c.AltoArea = 12000;
    c.Cuadricula = 12.5;
    c.Iman = true;
    EscribirConfiguracion(ruta, c);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "; mis ajustes\r\n[Smart]\r\nOtra=1\r\nNoDrag=Verdadero\r\nGrid=12,5\r\n"
                           "Snap=Verdadero\r\nGridView=Falso\r\n[PaperSize]\r\nAreaHight=12000\r\n"
                           "AreaWidth=20000\r\n");
    const Configuracion r = LeerConfiguracion(ruta);
    EXPECT_EQ(r.AltoArea, 12000);
    EXPECT_EQ(r.Cuadricula, 12.5);
    EXPECT_TRUE(r.Iman);
    EXPECT_TRUE(r.NoDrag);
}
