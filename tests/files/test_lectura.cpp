// Opening a drawing file: the round trip, the defaults of missing keys, values
// the program cannot hold, and the state the sketch is left in.
#include "DibujoArchivos.h"

#include "DentroDeHoja.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// A hand-edited drawing whose header stands in two copies, the zoom in the first
// and the counters in a later one, opens whole; where both copies hold a key,
// the first one's value is read.
TEST_F(Lectura, UnaCabeceraEnDosCopiasSeLeeEntera) {
    Dibujo dib;
    ElementosPrueba elementos;
    dib.ContImagen() = Visor{7500, 6000};
    AbrirEn(dib, elementos, Fixture("cabecera_partida.plv"));
    EXPECT_EQ(dib.NumPared, 5);
    EXPECT_EQ(dib.FactorZoomActual, 0.5);
    EXPECT_EQ(BytesDibujo(dib), Fixture("piso.plv"));
}

TEST_F(Lectura, ElDibujoQuedaComoElArchivoDice) {
    Piso();
    d.VerCuadricula = false;
    const QByteArray bytes = BytesDibujo(d);
    // A settings file that draws the grid at every reset.
    EscribirArchivo(RutaConfiguracion(), "[Smart]\r\nGridView=Verdadero\r\n");
    d.ElementoActivo = TipoElemento::Pared;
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
    EXPECT_EQ(d.ElementoActivo, Activo::Ninguno());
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
        {"secciones de muebles con otras mayúsculas",
         Lineas({kCabeceraMinima, "NumSilla=4", "NumBañera=3", "[ SILLA(3) ]", "Left=700",
                 "Visible=Verdadero", "[silla(1)]", "Top=300", "[BAÑERA(2)]", "Left=900"}),
         [](Dibujo& d) {
             const auto& sillas = d.Mueble(TipoMueble::Silla);
             EXPECT_EQ(sillas.Leer(1).Top, 300);
             EXPECT_FALSE(sillas.Leer(2).Visible);
             EXPECT_EQ(sillas.Leer(3).Left, 700);
             EXPECT_TRUE(sillas.Leer(3).Visible);
             EXPECT_EQ(d.Mueble(TipoMueble::Banera).Leer(2).Left, 900);
         }},
        {"sillas 0 y 2 de 3",
         Lineas({kCabeceraMinima, "NumSilla=3", "[Silla(0)]", "AnchoSilla=500", "Orientacion=Este",
                 "[Silla(2)]", "Left=100", "Top=200", "Visible=Verdadero"}),
         [](Dibujo& d) {
             const auto& sillas = d.Mueble(TipoMueble::Silla);
             ASSERT_TRUE(sillas.Existe(1));
             EXPECT_FALSE(sillas.Leer(1).Visible);
             EXPECT_EQ(sillas.Leer(1).AnchoSilla, 500);
             EXPECT_EQ(sillas.Leer(1).Orientacion.Texto(), QStringLiteral("Este"));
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

namespace {

// Whether every outline segment and handle of the walls, windows and doors lies
// within the largest sheet.
bool TodoDentroDeHoja(const Dibujo& d) {
    bool dentro = true;
    const auto segmentos = [&](int, int, const Segmento& s) { dentro = dentro && DentroDeHoja(s); };
    const auto asas = [&](int, int, const Asa& a) { dentro = dentro && DentroDeHoja(a); };
    d.LineaPared.ParaCada(segmentos);
    d.LineaVentana.ParaCada(segmentos);
    d.LineaPuerta.ParaCada(segmentos);
    for (const auto* a :
         {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick})
        a->ParaCada(asas);
    return dentro;
}

} // namespace

// A drawing opens at the zoom it was saved at, also between the levels, so that
// its stored face lines, the ruler and what is drawn next share one scale. Only
// a zoom outside the levels' range, or no number, reads 0.5.
TEST_F(Lectura, ElZoomDelArchivoSeConservaDentroDeLosNiveles) {
    const std::pair<const char*, double> casos[] = {
        {"0,75", 0.75},   {"1,25", 1.25},  {"0.75", 0.75}, {"0,5", 0.5}, {"1,5", 1.5},
        {"1", 1},         {"0", 0.5},      {"-1", 0.5},    {"NaN", 0.5}, {"inf", 0.5},
        {"-inf", 0.5},    {"1E+308", 0.5}, {"1,6", 0.5},   {"0,4", 0.5}, {"0,49999", 0.5},
        {"1,50001", 0.5}, {"x", 0.5},
    };
    for (const auto& [texto, zoom] : casos) {
        SCOPED_TRACE(texto);
        // A wall of 4 m with its face lines stored at the scale of the zoom expected.
        const float largo = float(4000 * zoom);
        const QByteArray factor = QByteArray("FactorZoomActual=") + texto;
        const QByteArray x2 = "Linea1X2=" + QByteArray::number(1000 + largo);
        Dibujo dib;
        ElementosPrueba elementos;
        dib.ContImagen() = Visor{7500, 6000};
        AbrirEn(
            dib, elementos,
            Lineas({kCabeceraMinima, factor.constData(), "NumPared=2", "NumTexto=2", "[Pared(1)]",
                    "AnchoMuro=200", "Angulo=0", "InicialX=1000", "InicialY=1000", "Longitud=4000",
                    "Tipo=Muro", "Linea1X1=1000", "Linea1Y1=1000", x2.constData(), "Linea1Y2=1000",
                    "[TextoLibre(1)]", "Left=10", "Text=Cocina"}));
        EXPECT_EQ(dib.FactorZoomActual, zoom);
        EXPECT_EQ(dib.Regla.Leer().FactorZOOM, zoom);
        EXPECT_EQ(dib.TextoLibre.Leer(1).FontSize, 12 * zoom);
        // The stored face line and the one the kernel draws now have one length.
        const Segmento guardada = dib.LineaPared.Leer(1, 1);
        PintarPared(dib, 1, false);
        const Segmento dibujada = dib.LineaPared.Leer(1, 1);
        EXPECT_FLOAT_EQ(guardada.X2 - guardada.X1, largo);
        EXPECT_FLOAT_EQ(dibujada.X2 - dibujada.X1, guardada.X2 - guardada.X1);
    }
}

// One element of every kind with its template, each case changing one value of the
// file: a position or measure beyond what the program draws reads as the template's,
// the element stays, drawn within the sheet, and the drawing saves and reopens the same.
TEST_F(Lectura, PosicionesYMedidasQueNoSePuedenDibujarSeLeenComoLasDeLaPlantilla) {
    const std::vector<std::string> base = {"[Cabecera]",
                                           "FactorZoomActual=0,5",
                                           "NumMesa=2",
                                           "NumSilla=2",
                                           "NumCama90=2",
                                           "NumArmario=2",
                                           "NumBañera=2",
                                           "NumPared=2",
                                           "NumVentana=2",
                                           "NumPuerta=2",
                                           "NumTexto=2",
                                           "[Mesa(0)]",
                                           "Left=30",
                                           "Top=40",
                                           "[Mesa(1)]",
                                           "Left=300",
                                           "Top=400",
                                           "MesaDimX=1200",
                                           "Visible=Verdadero",
                                           "[Silla(0)]",
                                           "Left=30",
                                           "Top=40",
                                           "[Silla(1)]",
                                           "Left=300",
                                           "Top=1000",
                                           "Visible=Verdadero",
                                           "[Cama90(0)]",
                                           "FactorZOOM=0,5",
                                           "[Cama90(1)]",
                                           "Left=1500",
                                           "Top=400",
                                           "FactorZOOM=0,5",
                                           "Visible=Verdadero",
                                           "[Armario(0)]",
                                           "DimX=1000",
                                           "[Armario(1)]",
                                           "Left=800",
                                           "Top=400",
                                           "DimX=1200",
                                           "DimY=600",
                                           "Visible=Verdadero",
                                           "[Bañera(0)]",
                                           "Longitud=1600",
                                           "[Bañera(1)]",
                                           "Left=2000",
                                           "Top=400",
                                           "Longitud=1800",
                                           "Visible=Verdadero",
                                           "[Pared(0)]",
                                           "AnchoMuro=250",
                                           "AnchoTabique=100",
                                           "Angulo=90",
                                           "InicialX=300",
                                           "InicialY=600",
                                           "Longitud=4000",
                                           "Tipo=Tabique",
                                           "[Pared(1)]",
                                           "AnchoMuro=200",
                                           "AnchoTabique=100",
                                           "Angulo=0",
                                           "InicialX=3000",
                                           "InicialY=2000",
                                           "Longitud=5000",
                                           "Tipo=Muro",
                                           "Estado=Edicion",
                                           "Linea1X1=3000",
                                           "Linea1Y1=2000",
                                           "Linea1X2=5500",
                                           "Linea1Y2=2000",
                                           "Linea3X1=3000",
                                           "Linea3Y1=2100",
                                           "Linea3X2=5500",
                                           "Linea3Y2=2100",
                                           "[Ventana(1)]",
                                           "Alineacion=Izquierda",
                                           "AnchoMuro=200",
                                           "AnchoTabique=100",
                                           "Distancia=500",
                                           "Estado=Edicion",
                                           "Longitud=1000",
                                           "NumeroPared=1",
                                           "Tipo=Muro",
                                           "[Puerta(1)]",
                                           "Alineacion=Izquierda",
                                           "AnchoMuro=200",
                                           "AnchoTabique=100",
                                           "Distancia=2500",
                                           "Estado=Edicion",
                                           "Longitud=720",
                                           "NumeroPared=1",
                                           "OrientacionLateral=Izquierda",
                                           "[TextoLibre(0)]",
                                           "Left=30",
                                           "Top=40",
                                           "Text=",
                                           "[TextoLibre(1)]",
                                           "Left=1000",
                                           "Top=3000",
                                           "Text=Cocina"};
    // The base file with each "key=value" given put in its section's place.
    const auto con = [&](std::initializer_list<std::pair<const char*, const char*>> cambios) {
        std::vector<std::string> lineas = base;
        for (const auto& [seccion, valor] : cambios) {
            const std::string clave =
                std::string(valor).substr(0, std::string(valor).find('=') + 1);
            auto l = std::find(lineas.begin(), lineas.end(), std::string("[") + seccion + "]");
            EXPECT_NE(l, lineas.end()) << seccion;
            while (l != lineas.end() && l->rfind(clave, 0) != 0)
                ++l;
            EXPECT_NE(l, lineas.end()) << seccion << " " << valor;
            if (l != lineas.end())
                *l = valor;
        }
        QString t;
        for (const std::string& l : lineas)
            t += QString::fromStdString(l) + QStringLiteral("\r\n");
        return t.toLatin1();
    };
    const auto mueble = [](TipoMueble t) {
        return [t](Dibujo& d) -> const ElementoMueble& { return d.Mueble(t).Leer(1); };
    };
    const std::vector<Caso> casos = {
        {"intacto", con({}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Pared.Leer(1).InicialX, 3000);
             EXPECT_EQ(d.Ventana.Leer(1).Distancia, 500);
             EXPECT_EQ(d.Puerta.Leer(1).Distancia, 2500);
         }},
        {"pared lejos", con({{"Pared(1)", "InicialX=1E+30"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Pared.Leer(1).InicialX, 300);
             EXPECT_EQ(d.Pared.Leer(1).InicialY, 2000);
             EXPECT_EQ(d.Pared.Leer(1).Longitud, 5000);
         }},
        {"pared lejos hacia arriba", con({{"Pared(1)", "InicialY=-3,4E+38"}}),
         [](Dibujo& d) { EXPECT_EQ(d.Pared.Leer(1).InicialY, 600); }},
        {"cara lejos", con({{"Pared(1)", "Linea1X2=-1E+20"}, {"Pared(1)", "Linea3X1=2900"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.LineaPared.Leer(1, 1).X2, 5500); // as the kernel drew it
             EXPECT_EQ(d.LineaPared.Leer(1, 3).X1, 2900); // as stored
         }},
        {"pared larguisima", con({{"Pared(1)", "Longitud=1E+30"}}),
         [](Dibujo& d) { EXPECT_EQ(d.Pared.Leer(1).Longitud, 4000); }},
        {"muro gruesisimo", con({{"Pared(1)", "AnchoMuro=1E+10"}}),
         [](Dibujo& d) { EXPECT_EQ(d.Pared.Leer(1).AnchoMuro, 250); }},
        {"tabique cuyo doble no cabe en 16 bits", con({{"Pared(1)", "AnchoTabique=16384"}}),
         [](Dibujo& d) { EXPECT_EQ(d.Pared.Leer(1).AnchoTabique, 100); }},
        {"angulo que no se puede girar", con({{"Pared(1)", "Angulo=32767"}}),
         [](Dibujo& d) { EXPECT_EQ(d.Pared.Leer(1).Angulo, 90); }},
        // Each value within the sheet, the wall together beyond it: it keeps its length.
        {"pared que sale de la hoja",
         con({{"Pared(1)", "InicialX=16000000"}, {"Pared(1)", "Longitud=3000000"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Pared.Leer(1).InicialX, 300);
             EXPECT_EQ(d.Pared.Leer(1).Longitud, 3000000);
         }},
        {"pared al borde de la hoja mayor",
         con({{"Pared(1)", "InicialX=-16000000"},
              {"Pared(1)", "Linea1X1=-16000000"},
              {"Pared(1)", "Linea3X1=-16000000"}}),
         [](Dibujo& d) { EXPECT_EQ(d.Pared.Leer(1).InicialX, -16000000); }},
        {"ventana lejos", con({{"Ventana(1)", "Distancia=1E+30"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Ventana.Leer(1).Distancia, d.Ventana.Leer(0).Distancia);
             EXPECT_TRUE(d.VentanaPick.Existe(1));
         }},
        {"ventana larguisima", con({{"Ventana(1)", "Longitud=-1E+30"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Ventana.Leer(1).Longitud, d.Ventana.Leer(0).Longitud);
             EXPECT_TRUE(d.VentanaPick.Existe(1));
         }},
        {"puerta larguisima", con({{"Puerta(1)", "Longitud=1E+30"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Puerta.Leer(1).Longitud, d.Puerta.Leer(0).Longitud);
             EXPECT_TRUE(d.PuertaPick.Existe(1));
         }},
        // At zoom 1.5 the distance fits the largest sheet, the door past it does not.
        {"puerta que sale de la hoja",
         con({{"Cabecera", "FactorZoomActual=1,5"}, {"Puerta(1)", "Distancia=11184000"}}),
         [](Dibujo& d) {
             EXPECT_EQ(d.Puerta.Leer(1).Distancia, d.Puerta.Leer(0).Distancia);
             EXPECT_EQ(d.Puerta.Leer(1).Longitud, 720);
             EXPECT_TRUE(d.PuertaPick.Existe(1));
         }},
        {"mesa lejos", con({{"Mesa(1)", "Left=1E+30"}}),
         [=](Dibujo& d) {
             EXPECT_EQ(mueble(TipoMueble::Mesa)(d).Left, 30);
             EXPECT_EQ(mueble(TipoMueble::Mesa)(d).MesaDimX, 1200);
             EXPECT_TRUE(mueble(TipoMueble::Mesa)(d).Visible);
         }},
        {"silla lejos", con({{"Silla(1)", "Top=-1E+30"}}),
         [=](Dibujo& d) { EXPECT_EQ(mueble(TipoMueble::Silla)(d).Top, 40); }},
        {"armario enorme", con({{"Armario(1)", "DimX=1E+30"}}),
         [=](Dibujo& d) {
             EXPECT_EQ(mueble(TipoMueble::Armario)(d).DimX, 1000);
             EXPECT_EQ(mueble(TipoMueble::Armario)(d).DimY, 600);
         }},
        {"banera enorme", con({{"Bañera(1)", "Longitud=1E+30"}}),
         [=](Dibujo& d) { EXPECT_EQ(mueble(TipoMueble::Banera)(d).Longitud, 1600); }},
        {"cama con zoom enorme", con({{"Cama90(1)", "FactorZOOM=1E+30"}}),
         [=](Dibujo& d) { EXPECT_EQ(mueble(TipoMueble::Cama90)(d).FactorZOOM, 0.5); }},
        {"cama con zoom 0", con({{"Cama90(1)", "FactorZOOM=0"}}),
         [=](Dibujo& d) { EXPECT_EQ(mueble(TipoMueble::Cama90)(d).FactorZOOM, 0.5); }},
        {"texto lejos", con({{"TextoLibre(1)", "Left=1E+30"}, {"TextoLibre(1)", "Top=-1E+30"}}),
         [](Dibujo& d) {
             ASSERT_TRUE(d.TextoLibre.Existe(1));
             EXPECT_EQ(d.TextoLibre.Leer(1).Left, 30);
             EXPECT_EQ(d.TextoLibre.Leer(1).Top, 40);
             EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Cocina"));
         }},
    };
    std::vector<Caso> conTodo;
    for (const Caso& c : casos)
        conTodo.push_back({c.nombre, c.archivo, [this, c](Dibujo& d) {
                               ASSERT_TRUE(d.Pared.Existe(1));
                               ASSERT_TRUE(d.Ventana.Existe(1));
                               ASSERT_TRUE(d.Puerta.Existe(1));
                               c.comprobar(d);
                               EXPECT_TRUE(TodoDentroDeHoja(d));
                               const QByteArray guardado = BytesDibujo(d);
                               Dibujo otro;
                               ElementosPrueba elementos;
                               otro.ContImagen() = Visor{7500, 6000};
                               CargarDibujo(otro, elementos,
                                            DocumentoIni::DesdeTexto(DesdeAnsi(guardado)),
                                            RutaConfiguracion());
                               EXPECT_EQ(BytesDibujo(otro), guardado);
                           }});
    Comprobar(conTodo);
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
