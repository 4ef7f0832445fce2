// The drawing file as written: golden files, the sections and keys that appear,
// and the text forms of values.
#include "DibujoArchivos.h"

namespace {

using Escritura = DibujoArchivos;

// The keys of one section, in file order.
QStringList Claves(const QString& texto, const QString& seccion) {
    QStringList claves;
    const qsizetype inicio = texto.indexOf(QLatin1Char('[') + seccion + QLatin1String("]\r\n"));
    if (inicio < 0)
        return claves;
    const QStringList lineas = texto.mid(inicio).split(QStringLiteral("\r\n"));
    for (qsizetype i = 1; i < lineas.size() && !lineas[i].startsWith(QLatin1Char('[')); ++i)
        if (!lineas[i].isEmpty())
            claves << lineas[i].left(lineas[i].indexOf(QLatin1Char('=')));
    return claves;
}

} // namespace

TEST_F(Escritura, JustoTrasElResetCoincideConElArchivoDeReferencia) {
    EXPECT_EQ(BytesDibujo(d), Fixture("reset.plv"));
}

TEST_F(Escritura, UnPisoConCadaTipoCoincideConElArchivoDeReferencia) {
    Piso();
    EXPECT_EQ(BytesDibujo(d), Fixture("piso.plv"));
}

TEST_F(Escritura, SeccionesYClavesEnElOrdenDelFormato) {
    Piso();
    const QByteArray bytes = BytesDibujo(d);
    // One byte for the "ñ", CRLF line ends and nothing else.
    EXPECT_TRUE(bytes.contains("[Ba\xF1"
                               "era(1)]\r\n"));
    EXPECT_TRUE(bytes.contains("NumBa\xF1"
                               "era=2\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    const QString texto = DesdeAnsi(bytes);

    QStringList cabecera = {"FactorZoomActual", "AnchoAreaDibujo", "AltoAreaDibujo",
                            "NoDrag",           "Cuadricula",      "Iman",
                            "VerCuadricula",    "TotalGrupos",     "DistParalela",
                            "NumMesa",          "NumSilla",        "NumCama90",
                            "NumCama130",       "NumArmario",      "NumAsiento",
                            "NumInodoro",       "NumBidet",        "NumLavabo"};
    cabecera << QStringLiteral("NumBañera") << "NumDucha"
             << "NumUrinario"
             << "NumCocina"
             << "NumNevera"
             << "NumFregadero"
             << "NumLavadora"
             << "NumLavadero"
             << "NumVertedero"
             << "NumPared"
             << "NumVentana"
             << "NumPuerta"
             << "NumTexto";
    EXPECT_EQ(Claves(texto, QStringLiteral("Cabecera")), cabecera);
    EXPECT_EQ(Claves(texto, QStringLiteral("Mesa(0)")),
              QStringList({"Left", "Top", "AltoSilla", "AnchoSilla", "ColocacionSillas",
                           "FactorZOOM", "MesaDimX", "MesaDimY", "Visible"}));
    EXPECT_EQ(Claves(texto, QStringLiteral("Fregadero(1)")),
              QStringList({"Left", "Top", "FactorZOOM", "Orientacion", "Escurridor", "NumeroSenos",
                           "Visible"}));
    const QStringList pared0 = {"AnchoMuro", "AnchoTabique", "Angulo",      "InicialX",
                                "InicialY",  "Longitud",     "NumeroGrupo", "Tipo",
                                "Estado",    "Visible1",     "Visible2"};
    EXPECT_EQ(Claves(texto, QStringLiteral("Pared(0)")), pared0);
    QStringList pared1 = pared0.mid(0, 9);
    pared1 << "Linea1X1"
           << "Linea1Y1"
           << "Linea1X2"
           << "Linea1Y2"
           << "Linea3X1"
           << "Linea3Y1"
           << "Linea3X2"
           << "Linea3Y2"
           << "Visible1"
           << "Visible2";
    EXPECT_EQ(Claves(texto, QStringLiteral("Pared(1)")), pared1);
    EXPECT_EQ(Claves(texto, QStringLiteral("Puerta(1)")).last(),
              QStringLiteral("OrientacionLateral"));
    EXPECT_EQ(Claves(texto, QStringLiteral("Ventana(1)")).last(), QStringLiteral("Tipo"));
    EXPECT_EQ(Claves(texto, QStringLiteral("TextoLibre(1)")), QStringList({"Left", "Top", "Text"}));

    // Templates of windows and doors, and deleted slots, leave no section.
    for (const char* ausente : {"[Ventana(0)]", "[Puerta(0)]", "[Pared(3)]", "[TextoLibre(2)]"})
        EXPECT_FALSE(texto.contains(QLatin1String(ausente))) << ausente;
    EXPECT_TRUE(texto.contains(QStringLiteral("[TextoLibre(3)]")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NumTexto=4\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NumPared=5\r\n")));
    // Sections in the kind order, Lavabo before Bidet.
    EXPECT_LT(texto.indexOf(QStringLiteral("[Lavabo(0)]")),
              texto.indexOf(QStringLiteral("[Bidet(0)]")));
    EXPECT_LT(texto.indexOf(QStringLiteral("[Vertedero(1)]")),
              texto.indexOf(QStringLiteral("[Pared(0)]")));
    EXPECT_LT(texto.indexOf(QStringLiteral("[Puerta(1)]")),
              texto.indexOf(QStringLiteral("[TextoLibre(0)]")));
}

TEST_F(Escritura, FormasDeTextoDeLosValores) {
    struct Caso {
        double escurridor;
        const char* texto;
    };
    // Only exactly 1 is a drainer.
    for (const Caso c : {Caso{1, "Verdadero"}, Caso{0, "Falso"}, Caso{2, "Falso"},
                         Caso{0.5, "Falso"}, Caso{1.0000001, "Falso"}}) {
        d.Mueble(TipoMueble::Fregadero)(0).Escurridor = c.escurridor;
        const QString texto = DesdeAnsi(BytesDibujo(d));
        EXPECT_TRUE(texto.contains(QStringLiteral("[Fregadero(0)]\r\nLeft=0\r\nTop=0\r\n"
                                                  "FactorZOOM=0,5\r\nOrientacion=EU\r\n"
                                                  "Escurridor=%1\r\n")
                                       .arg(QLatin1String(c.texto))))
            << c.escurridor;
    }

    d.DistParalela = 1.25;
    d.Cuadricula = 12.5;
    d.TotalGrupos = 300;
    d.Pared(0).Angulo = -45;
    d.Pared(0).InicialX = 1234.567f; // single
    d.Pared(0).Longitud = 1.0 / 3;   // double: 15
    const int16_t t = Texto(QStringLiteral("Cocina\r\ny\nbaño"), 10, 20);
    d.TextoLibre(t).Text += QStringLiteral("\r[Pared(9)]");
    const QString texto = DesdeAnsi(BytesDibujo(d));
    for (const char* linea :
         {"\r\nDistParalela=1,25\r\n", "\r\nCuadricula=12,5\r\n", "\r\nTotalGrupos=300\r\n",
          "\r\nAngulo=-45\r\nInicialX=1234,567\r\n", "\r\nLongitud=0,333333333333333\r\n",
          "\r\nText=Cocina  y baño [Pared(9)]\r\n"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linea))) << linea;
}

TEST_F(Escritura, LoQueLaPaletaCargoYNuncaSeColocoNoSeGuarda) {
    Pared(1000, 1000, 0, 3000);
    // A wall, a window and a door still waiting, as the palette leaves them.
    d.Pared.Cargar(d.NumPared++).Estado = EstadoElemento::Nuevo;
    d.Ventana.Cargar(d.NumVentana++).Estado = EstadoElemento::Nuevo;
    d.Puerta.Cargar(d.NumPuerta++).Estado = EstadoElemento::Nuevo;
    // A drawn wall that a file left "Nuevo" stays in it.
    const int16_t dibujada = Pared(1000, 3000, 0, 3000);
    d.Pared(dibujada).Estado = EstadoElemento::Nuevo;
    const QString texto = DesdeAnsi(BytesDibujo(d));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Pared(0)]\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Pared(1)]\r\n")));
    EXPECT_FALSE(texto.contains(QStringLiteral("[Pared(2)]")));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Pared(3)]\r\n")));
    EXPECT_FALSE(texto.contains(QStringLiteral("[Ventana(")));
    EXPECT_FALSE(texto.contains(QStringLiteral("[Puerta(")));
    // The counters still count them, so no slot is handed out twice.
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nNumPared=4\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nNumVentana=2\r\n")));
}

TEST_F(Escritura, UnaOrientacionDesconocidaDistintaDeLaDelModeloNoSeConfunde) {
    // A hidden chair that only the template's values would bring back is left out;
    // an unknown orientation is only the template's when it is the same text.
    struct Caso {
        const char* modelo;
        bool seGuarda;
    };
    for (const Caso c : {Caso{"Baja", false}, Caso{"Sube", true}, Caso{"Norte", true}}) {
        SCOPED_TRACE(c.modelo);
        d.Mueble(TipoMueble::Silla)(0).Orientacion =
            Codigo<OrientacionMueble>::DeTexto(QString::fromUtf8(c.modelo));
        const int16_t n = Mueble(TipoMueble::Silla, 0, 0);
        ElementoMueble& silla = d.Mueble(TipoMueble::Silla)(n);
        silla = d.Mueble(TipoMueble::Silla).Leer(0);
        silla.Visible = false;
        silla.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("Baja"));
        const QString texto = DesdeAnsi(BytesDibujo(d));
        const QString seccion = QStringLiteral("[Silla(%1)]\r\n").arg(n);
        EXPECT_EQ(texto.contains(seccion), c.seGuarda);
        if (c.seGuarda) {
            EXPECT_TRUE(texto.mid(texto.indexOf(seccion))
                            .contains(QStringLiteral("\r\nOrientacion=Baja\r\n")));
        }
    }
}
