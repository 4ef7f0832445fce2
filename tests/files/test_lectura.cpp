// Opening a drawing file: the round trip, the defaults of missing keys, values
// the program cannot hold, and the state the sketch is left in.
#include "DibujoArchivos.h"

#include <functional>

namespace {

struct Caso {
    const char* nombre;
    QByteArray archivo;
    std::function<void(Dibujo&)> comprobar;
};

class Lectura : public DibujoArchivos {
protected:
    // Each file opened into a drawing of its own.
    void Comprobar(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            Dibujo dib;
            ElementosPrueba elementos;
            dib.ContImagen() = Visor{7500, 6000};
            AbrirEn(dib, elementos, c.archivo);
            c.comprobar(dib);
        }
    }
};

const char* const kCabeceraMinima = "[Cabecera]";

} // namespace

TEST_F(Lectura, GuardarAbrirGuardarDaLosMismosBytes) {
    d.FactorZoomActual = 1.5;
    Piso();
    const QByteArray antes = BytesDibujo(d);
    Abrir(antes);
    EXPECT_EQ(BytesDibujo(d), antes);

    EXPECT_EQ(d.FactorZoomActual, 1.5);
    EXPECT_FALSE(d.Mueble(TipoMueble::Silla)(2).Visible);
    EXPECT_TRUE(d.Mueble(TipoMueble::Silla)(1).Visible);
    EXPECT_FALSE(d.TextoLibre.Existe(2));
    EXPECT_FALSE(d.Pared.Existe(3));
    EXPECT_FALSE(d.LineaPared.Leer(1, 4).Visible);
    EXPECT_FALSE(d.LineaPared.Leer(2, 2).Visible);
    EXPECT_TRUE(d.LineaPared.Leer(1, 2).Visible);
    EXPECT_EQ(d.Puerta.Leer(1).OrientacionLateral, LadoPuerta::Doble);
    // Windows and doors drawn in their walls, their handles white.
    EXPECT_TRUE(d.LineaVentana.Leer(1, 1).Visible);
    EXPECT_TRUE(d.LineaVentana.Leer(1, 8).Visible); // a window in a "Muro"
    EXPECT_TRUE(d.LineaPuerta.Leer(1, 9).Visible);  // the second leaf
    EXPECT_EQ(d.VentanaPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(d.PuertaPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(d.TextoLibre.Leer(3).Text.size(), 300);
    EXPECT_TRUE(d.TextoLibre.Leer(3).Text.contains(QStringLiteral("ñ€")));
    EXPECT_EQ(d.TextoLibre.Leer(3).FontSize, 18);
    EXPECT_EQ(d.Mueble(TipoMueble::Mesa)(0).MesaDimX, 1200);
    EXPECT_EQ(d.Pared.Leer(0).AnchoMuro, 250);
}

// A file moved between systems may end its lines with CR, LF or CR LF, or a mix.
TEST_F(Lectura, CualquierFinDeLineaDaElMismoDibujo) {
    const QByteArray piso = Fixture("piso.plv");
    QByteArray lf = piso;
    lf.replace("\r\n", "\n");
    QByteArray mezcla;
    const char* const fines[] = {"\r", "\n", "\r\n"};
    int n = 0;
    for (const QByteArray& linea : piso.split('\n'))
        if (!linea.isEmpty())
            mezcla += linea.chopped(1) + fines[n++ % 3];
    const std::pair<const char*, QByteArray> casos[] = {
        {"CR", Fixture("piso_cr.plv")}, {"LF", lf}, {"CR LF", piso}, {"mezcla", mezcla}};
    for (const auto& [nombre, bytes] : casos) {
        SCOPED_TRACE(nombre);
        Dibujo dib;
        ElementosPrueba elementos;
        dib.ContImagen() = Visor{7500, 6000};
        AbrirEn(dib, elementos, bytes);
        EXPECT_EQ(BytesDibujo(dib), piso);
    }
}

TEST_F(Lectura, ElDibujoQuedaComoElArchivoDice) {
    Piso();
    d.VerCuadricula = false;
    const QByteArray bytes = BytesDibujo(d);
    // A settings file that draws the grid at every reset.
    EscribirArchivo(RutaConfiguracion(), "[Smart]\r\nGridView=Verdadero\r\n");
    d.ElementoActivo = QStringLiteral("Pared");
    d.IndiceActivo = 1;
    d.RectSel().Visible = true;
    QByteArray otro = bytes;
    otro.replace("FactorZoomActual=0,5", "FactorZoomActual=1,5")
        .replace("AnchoAreaDibujo=10000", "AnchoAreaDibujo=30000")
        .replace("AltoAreaDibujo=10000", "AltoAreaDibujo=5000");
    Abrir(otro);

    EXPECT_FALSE(d.Picture1.Leer().Imagen.Cuadricula); // the reset's grid is gone
    EXPECT_EQ(d.Picture1.Leer().Width, 30000);
    EXPECT_EQ(d.Regla.Leer().FactorZOOM, 1.5);
    EXPECT_TRUE(d.HScroll1.Leer().Enabled); // the bars follow the wider sheet
    EXPECT_FALSE(d.VScroll1.Leer().Enabled);
    EXPECT_EQ(d.ElementoActivo, QString());
    EXPECT_EQ(d.IndiceActivo, 0);
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    for (const auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
        asas->ParaCada([](int s, int, const Asa& a) { EXPECT_EQ(a.BackColor, kBlanco) << s; });
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

TEST_F(Lectura, LoQueFaltaTomaSuValorPorDefecto) {
    const std::vector<Caso> casos = {
        {"solo la cabecera", Lineas({kCabeceraMinima}),
         [](Dibujo& d) {
             EXPECT_EQ(d.FactorZoomActual, 0.5);
             EXPECT_EQ(d.Picture1.Leer().Width, 10000);
             EXPECT_EQ(d.Picture1.Leer().Height, 10000);
             EXPECT_TRUE(d.NoDrag);
             EXPECT_TRUE(d.Iman);
             EXPECT_TRUE(d.VerCuadricula);
             EXPECT_TRUE(d.Picture1.Leer().Imagen.Cuadricula);
             EXPECT_EQ(d.Picture1.Leer().Imagen.Paso, 50);
             EXPECT_EQ(d.Cuadricula, 100);
             EXPECT_EQ(d.DistParalela, 1);
             EXPECT_EQ(d.TotalGrupos, 0);
             for (int16_t n : d.Contadores)
                 EXPECT_EQ(n, 1);
             // The table's template takes the table's own defaults.
             const ElementoMueble& mesa = d.Mueble(TipoMueble::Mesa).Leer(0);
             EXPECT_EQ(mesa.AltoSilla, 300);
             EXPECT_EQ(mesa.AnchoSilla, 400);
             EXPECT_EQ(mesa.MesaDimX, 1000);
             EXPECT_EQ(mesa.ColocacionSillas, QStringLiteral("4RLUD"));
             EXPECT_FALSE(mesa.Visible);
         }},
        {"sillas 0 y 2 de 3",
         Lineas({kCabeceraMinima, "NumSilla=3", "[Silla(0)]", "AnchoSilla=500", "Orientacion=Este",
                 "[Silla(2)]", "Left=100", "Top=200", "Visible=Verdadero"}),
         [](Dibujo& d) {
             const auto& sillas = d.Mueble(TipoMueble::Silla);
             ASSERT_TRUE(sillas.Existe(1));
             EXPECT_FALSE(sillas.Leer(1).Visible);
             EXPECT_EQ(sillas.Leer(1).AnchoSilla, 500);
             EXPECT_EQ(sillas.Leer(1).Orientacion, QStringLiteral("Este"));
             EXPECT_TRUE(sillas.Leer(2).Visible);
             EXPECT_EQ(sillas.Leer(2).Left, 100);
             EXPECT_EQ(sillas.Leer(2).AnchoSilla, 500);
             EXPECT_EQ(d.Num(TipoElemento::MblSilla), 3);
         }},
        {"secciones en minusculas con blancos",
         Lineas({kCabeceraMinima, "NumSilla=40",
                 "NumBa\xC3\xB1"
                 "era=3",
                 "[ silla(37) ]", "Left=100", "Visible=Verdadero",
                 "[BA\xC3\x91"
                 "ERA(2)]",
                 "Visible=Verdadero", "[Silla(07)]", "Visible=Verdadero"}),
         [](Dibujo& d) {
             EXPECT_TRUE(d.Mueble(TipoMueble::Silla).Leer(37).Visible);
             EXPECT_EQ(d.Mueble(TipoMueble::Silla).Leer(37).Left, 100);
             EXPECT_FALSE(d.Mueble(TipoMueble::Silla).Leer(7).Visible);
             EXPECT_TRUE(d.Mueble(TipoMueble::Banera).Leer(2).Visible);
         }},
        {"una mesa sin claves y la cocina sin escurridor",
         Lineas({kCabeceraMinima, "FactorZoomActual=1", "NumMesa=2", "NumFregadero=2", "[Mesa(0)]",
                 "MesaDimX=2000", "[Fregadero(0)]", "Escurridor=Falso", "[Fregadero(1)]",
                 "Left=5"}),
         [](Dibujo& d) {
             const ElementoMueble& mesa = d.Mueble(TipoMueble::Mesa).Leer(1);
             EXPECT_EQ(mesa.MesaDimX, 1000); // its own default, not the template's
             EXPECT_EQ(mesa.FactorZOOM, 1);
             EXPECT_EQ(mesa.AltoSilla, 300);
             EXPECT_FALSE(mesa.Visible);
             EXPECT_EQ(d.Mueble(TipoMueble::Fregadero).Leer(0).Escurridor, 0);
             EXPECT_EQ(d.Mueble(TipoMueble::Fregadero).Leer(1).Escurridor, 1);
         }},
        {"paredes ausentes, -1000 y sin numero",
         Lineas({kCabeceraMinima, "NumPared=5", "[Pared(0)]", "AnchoMuro=300", "[Pared(2)]",
                 "AnchoMuro=abc", "Tipo=Muro", "InicialX=1000", "InicialY=1000", "[Pared(3)]",
                 "AnchoMuro=-1000", "Tipo=Muro", "[Pared(4)]", "AnchoMuro=-1000,0"}),
         [](Dibujo& d) {
             EXPECT_FALSE(d.Pared.Existe(1));
             EXPECT_FALSE(d.Pared.Existe(3));
             EXPECT_FALSE(d.Pared.Existe(4));
             ASSERT_TRUE(d.Pared.Existe(2));
             EXPECT_EQ(d.Pared.Leer(2).AnchoMuro, 300); // the template's, as read
             // Drawn from its start, angle and length, 300 mm thick at zoom 0.5.
             const Segmento& cara1 = d.LineaPared.Leer(2, 1);
             EXPECT_EQ(cara1.X1, 1000);
             EXPECT_EQ(cara1.X2, 1000 + 4000 * 0.5);
             EXPECT_EQ(d.LineaPared.Leer(2, 3).Y1, 1000 + 150);
             EXPECT_TRUE(d.LineaPared.Leer(2, 2).Visible);
             EXPECT_EQ(d.NumPared, 5);
         }},
        {"extremos en minusculas",
         Lineas({kCabeceraMinima, "NumPared=2", "[Pared(1)]", "AnchoMuro=200", "Visible1=verdadero",
                 "Linea1X1=10", "Linea3Y2=7.5"}),
         [](Dibujo& d) {
             EXPECT_FALSE(d.Pared.Leer(1).Visible1);
             EXPECT_TRUE(d.Pared.Leer(1).Visible2);
             EXPECT_FALSE(d.LineaPared.Leer(1, 2).Visible);
             EXPECT_EQ(d.LineaPared.Leer(1, 1).X1, 10);
             EXPECT_EQ(d.LineaPared.Leer(1, 1).X2, 2000); // the computed end stays
             EXPECT_EQ(d.LineaPared.Leer(1, 3).Y2, 7.5);
             EXPECT_EQ(d.LineaPared.Leer(1, 2).X1, 10); // the cap joins the faces read
         }},
        {"textos",
         Lineas({kCabeceraMinima, "FactorZoomActual=1,5", "NumTexto=3", "[TextoLibre(0)]", "Left=1",
                 "Text=plantilla", "[TextoLibre(2)]", "Left=30", "Top=40", "Text=Dormitorio"}),
         [](Dibujo& d) {
             EXPECT_FALSE(d.TextoLibre.Leer(0).Visible);
             EXPECT_FALSE(d.TextoLibre.Existe(1));
             const ElementoTextoLibre& t = d.TextoLibre.Leer(2);
             EXPECT_TRUE(t.Visible);
             EXPECT_EQ(t.FontSize, 18);
             EXPECT_EQ(t.Text, QStringLiteral("Dormitorio"));
             EXPECT_GT(t.Width, 60); // sized to its text
         }},
        {"plantillas de ventana y puerta",
         Lineas({kCabeceraMinima, "NumVentana=2", "[Ventana(1)]", "AnchoMuro=150", "NumeroPared=7",
                 "Tipo=Muro"}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Ventana.Leer(0).Longitud, 1000);
             EXPECT_EQ(d.Puerta.Leer(0).Longitud, 720);
             EXPECT_EQ(d.Ventana.Leer(1).AnchoMuro, 150);
             EXPECT_EQ(d.Ventana.Leer(1).NumeroPared, 7);
             EXPECT_EQ(d.Ventana.Leer(1).Longitud, 1000);
         }},
    };
    Comprobar(casos);
}

TEST_F(Lectura, ValoresQueElProgramaNoPuedeTenerSeLeenComoSuValorPorDefecto) {
    const std::vector<Caso> casos = {
        {"zoom que no es un nivel del programa",
         Lineas({kCabeceraMinima, "FactorZoomActual=1E+30", "NumTexto=2", "[TextoLibre(1)]",
                 "Left=10", "Text=Cocina"}),
         [](Dibujo& d) {
             EXPECT_EQ(d.FactorZoomActual, 0.5);
             EXPECT_EQ(d.TextoLibre.Leer(1).FontSize, 6);
         }},
        {"zoom entre niveles", Lineas({kCabeceraMinima, "FactorZoomActual=0,75"}),
         [](Dibujo& d) { EXPECT_EQ(d.FactorZoomActual, 0.5); }},
        {"zoom de nivel con punto", Lineas({kCabeceraMinima, "FactorZoomActual=1.5"}),
         [](Dibujo& d) { EXPECT_EQ(d.FactorZoomActual, 1.5); }},
        {"contadores",
         Lineas({kCabeceraMinima, "NumMesa=0", "NumSilla=-5", "NumPared=40000", "NumTexto=abc",
                 "NumPuerta=3,4"}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Num(TipoElemento::MblMesa), 1);
             EXPECT_EQ(d.Num(TipoElemento::MblSilla), 1);
             EXPECT_EQ(d.NumPared, 1);
             EXPECT_EQ(d.NumTexto, 1);
             EXPECT_EQ(d.NumPuerta, 3);
         }},
        {"zoom", Lineas({kCabeceraMinima, "FactorZoomActual=x"}),
         [](Dibujo& d) { EXPECT_EQ(d.FactorZoomActual, 0.5); }},
        {"zoom negativo", Lineas({kCabeceraMinima, "FactorZoomActual=-1"}),
         [](Dibujo& d) { EXPECT_EQ(d.FactorZoomActual, 0.5); }},
        {"rejilla de 0 a la vista",
         Lineas({kCabeceraMinima, "Cuadricula=0", "VerCuadricula=Verdadero"}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Cuadricula, 100);
             EXPECT_EQ(d.Picture1.Leer().Imagen.Paso, 50);
         }},
        {"rejilla enorme", Lineas({kCabeceraMinima, "Cuadricula=1E+30"}),
         [](Dibujo& d) { EXPECT_EQ(d.Cuadricula, 100); }},
        {"hoja", Lineas({kCabeceraMinima, "AnchoAreaDibujo=-3", "AltoAreaDibujo=1E+30"}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Picture1.Leer().Width, 10000);
             EXPECT_EQ(d.Picture1.Leer().Height, 10000);
         }},
        {"grupos",
         Lineas({kCabeceraMinima, "TotalGrupos=2", "NumPared=3", "[Pared(1)]", "AnchoMuro=200",
                 "NumeroGrupo=7", "[Pared(2)]", "AnchoMuro=200", "NumeroGrupo=5"}),
         [](Dibujo& d) { EXPECT_EQ(d.TotalGrupos, 7); }},
        {"grupos negativos", Lineas({kCabeceraMinima, "TotalGrupos=-4"}),
         [](Dibujo& d) { EXPECT_EQ(d.TotalGrupos, 0); }},
        {"grosor y numeros con punto",
         Lineas({kCabeceraMinima, "DistParalela=2.5", "NumPared=2", "[Pared(1)]", "AnchoMuro=200",
                 "AnchoTabique=abc", "Angulo=99999", "Longitud=1.234,5"}),
         [](Dibujo& d) {
             EXPECT_EQ(d.DistParalela, 2.5);
             EXPECT_EQ(d.Pared.Leer(1).AnchoTabique, 100);
             EXPECT_EQ(d.Pared.Leer(1).Angulo, 0);
             EXPECT_EQ(d.Pared.Leer(1).Longitud, 1234.5);
         }},
        {"plantilla visible", Lineas({kCabeceraMinima, "[Armario(0)]", "Visible=Verdadero"}),
         [](Dibujo& d) { EXPECT_FALSE(d.Mueble(TipoMueble::Armario).Leer(0).Visible); }},
    };
    Comprobar(casos);
}

TEST_F(Lectura, LoQueNuncaSeColocoNoSeCargaNiSeDibuja) {
    // As an earlier save wrote them: a wall, a window and a door that the palette
    // loaded and the user never placed, beside a drawn wall.
    const QByteArray archivo =
        Lineas({kCabeceraMinima, "NumPared=3",    "NumVentana=2",  "NumPuerta=2",  "[Pared(1)]",
                "AnchoMuro=200", "Longitud=4000", "Tipo=Muro",     "Estado=Nuevo", "[Pared(2)]",
                "AnchoMuro=100", "InicialX=1000", "InicialY=1000", "Tipo=Tabique", "[Ventana(1)]",
                "AnchoMuro=200", "Estado=Nuevo",  "NumeroPared=0", "[Puerta(1)]",  "AnchoMuro=200",
                "Estado=Nuevo",  "NumeroPared=0"});
    Abrir(archivo);
    EXPECT_FALSE(d.Pared.Existe(1));
    EXPECT_FALSE(d.LineaPared.Existe(1, 1));
    EXPECT_FALSE(d.ParedPick.Existe(1));
    ASSERT_TRUE(d.Pared.Existe(2));
    EXPECT_TRUE(d.LineaPared.Existe(2, 1));
    // Without a state of its own it was drawn all the same, and saved it stays.
    EXPECT_EQ(d.Pared.Leer(2).Estado, EstadoElemento::Edicion);
    EXPECT_TRUE(BytesDibujo(d).contains("[Pared(2)]\r\n"));
    EXPECT_FALSE(d.Ventana.Existe(1));
    EXPECT_FALSE(d.Puerta.Existe(1));
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_EQ(d.NumVentana, 2);
    EXPECT_EQ(d.NumPuerta, 2);
}

TEST_F(Lectura, LasParedesDeRanurasAltasConservanSusCarasRecortadas) {
    std::vector<int16_t> paredes;
    for (int16_t ranura : {int16_t(3277), int16_t(32766)}) {
        d.NumPared = ranura;
        const int16_t n = Pared(1000, 1000, 0, 3000);
        // Trimmed and lengthened by a join, its start cap hidden.
        d.LineaPared(n, 1).X2 += 100;
        d.LineaPared(n, 3).X1 -= 50;
        d.Pared(n).Visible1 = false;
        RehacerExtremosPared(d, n);
        paredes.push_back(n);
    }
    std::vector<Segmento> caras;
    for (int16_t n : paredes)
        for (int k = 1; k <= 4; ++k)
            caras.push_back(d.LineaPared.Leer(n, k));
    const QByteArray antes = BytesDibujo(d);
    Abrir(antes);
    std::size_t i = 0;
    for (int16_t n : paredes) {
        for (int k = 1; k <= 4; ++k, ++i) {
            SCOPED_TRACE(QStringLiteral("pared %1, linea %2").arg(n).arg(k).toStdString());
            const Segmento& s = d.LineaPared.Leer(n, k);
            EXPECT_EQ(s.X1, caras[i].X1);
            EXPECT_EQ(s.Y1, caras[i].Y1);
            EXPECT_EQ(s.X2, caras[i].X2);
            EXPECT_EQ(s.Y2, caras[i].Y2);
            EXPECT_EQ(s.Visible, caras[i].Visible);
        }
    }
    EXPECT_EQ(BytesDibujo(d), antes);
}

TEST_F(Lectura, UnTextoLargoSeLeeEntero) {
    QByteArray archivo = Lineas({kCabeceraMinima, "NumTexto=2", "[TextoLibre(1)]", "Left=0"});
    archivo += "Text=" + QByteArray(1000, 'a') + "\xF1\x80\r\n";
    Abrir(archivo);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, QString(1000, QLatin1Char('a')) + QStringLiteral("ñ€"));
}

TEST_F(Lectura, ArchivosQueNoSonDibujos) {
    EXPECT_EQ(LeerArchivoDibujo(Ruta(QStringLiteral("no-existe.plv"))).Problema,
              ProblemaArchivo::NoSeLee);
    EXPECT_EQ(LeerArchivoDibujo(dir.path()).Problema, ProblemaArchivo::NoSeLee);
    EscribirArchivo(Ruta(QStringLiteral("otro.plv")), "[PaperSize]\r\nAreaHight=3\r\n");
    EXPECT_EQ(LeerArchivoDibujo(Ruta(QStringLiteral("otro.plv"))).Problema,
              ProblemaArchivo::NoEsDibujo);
    EscribirArchivo(Ruta(QStringLiteral("vacio.plv")), "");
    EXPECT_EQ(LeerArchivoDibujo(Ruta(QStringLiteral("vacio.plv"))).Problema,
              ProblemaArchivo::NoEsDibujo);
}
