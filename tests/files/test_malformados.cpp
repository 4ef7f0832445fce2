// Damaged drawing files opened through "Abrir": each gives a drawing that saves
// and reopens to the same bytes, or the "Aviso" with the sketch kept as it was.
#include "DibujoArchivos.h"

#include "files/OrdenesArchivo.h"

#include "DentroDeHoja.h"

#include <QDir>

#include <functional>
#include <utility>
#include <vector>

namespace {

class Malformados : public DibujoArchivos {
protected:
    // A sketch to keep: a wall and a text.
    void Boceto() {
        Pared(1000, 1000, 0, 3000);
        Texto(QStringLiteral("Estudio"), 500, 500);
    }
    // Opens the bytes; true when they gave a drawing.
    bool AbrirBytes(const QByteArray& bytes) {
        const QByteArray antes = BytesDibujo(d);
        const QString ruta = Ruta(QStringLiteral("malformado.plv"));
        EscribirArchivo(ruta, bytes);
        servicios.respuestas.push_back(vbOK);
        const bool abierto = AbrirArchivo(ruta).has_value();
        if (abierto) {
            EXPECT_TRUE(servicios.mensajes.empty());
            servicios.respuestas.clear();
            ComprobarQueSeReabreIgual();
        } else {
            EXPECT_EQ(servicios.mensajes.size(), 1u);
            if (!servicios.mensajes.empty()) {
                EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
            }
            EXPECT_EQ(BytesDibujo(d), antes); // the sketch on screen stays
        }
        servicios.mensajes.clear();
        return abierto;
    }
    void ComprobarQueSeReabreIgual() {
        const QByteArray guardado = BytesDibujo(d);
        Dibujo otro;
        otro.ContImagen() = Visor{7500, 6000};
        ElementosPrueba elementos;
        AbrirEn(otro, elementos, guardado);
        EXPECT_EQ(BytesDibujo(otro), guardado);
    }
};

} // namespace

// What each damaged file must give besides: a usable drawing whose damaged values
// read as their defaults, or the "Aviso" with the sketch untouched (abre false).
TEST_F(Malformados, CadaArchivoDanadoDaUnDibujoOElAviso) {
    using Comprobar = std::function<void(Dibujo&)>;
    const auto pared = [](int16_t n, double longitud) {
        return [=](Dibujo& d) {
            ASSERT_TRUE(d.Pared.Existe(n)) << n;
            EXPECT_EQ(d.Pared.Leer(n).Longitud, longitud) << n;
            EXPECT_TRUE(d.LineaPared.Existe(n, 1)) << n; // drawn
        };
    };
    const auto sinParedesDesde = [](int16_t n) {
        return [=](Dibujo& d) {
            for (int16_t i = n; i < d.NumPared; ++i)
                EXPECT_FALSE(d.Pared.Existe(i)) << i;
            EXPECT_FALSE(d.Ventana.Existe(1));
            EXPECT_FALSE(d.Puerta.Existe(1));
        };
    };
    // The whole flat as stored.
    const Comprobar entero = [&](Dibujo& d) {
        EXPECT_EQ(d.FactorZoomActual, 0.5);
        EXPECT_EQ(d.Picture1.Leer().Width, 10000);
        EXPECT_EQ(d.Picture1.Leer().Height, 10000);
        EXPECT_EQ(d.Cuadricula, 100);
        EXPECT_EQ(d.NumPared, 5);
        for (auto [n, l] : {std::pair{1, 5000}, {2, 3000}, {4, 4000}})
            pared(int16_t(n), l)(d);
        EXPECT_FALSE(d.Pared.Existe(3));
        EXPECT_TRUE(d.VentanaPick.Existe(1));
        EXPECT_TRUE(d.PuertaPick.Existe(1));
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Salón"));
        EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(1).MesaDimX, 1000);
    };
    // Every counter unreadable but the bathtubs' (2): each reads 1, so only the
    // templates are loaded.
    const Comprobar contadoresA1 = [](Dibujo& d) {
        for (int k = 0; k < kTiposElemento; ++k)
            EXPECT_EQ(d.Contadores[size_t(k)],
                      TipoElemento(k) == ElementoDe(TipoMueble::Banera) ? 2 : 1)
                << k;
        EXPECT_FALSE(d.Mueble(TipoMueble::Mesa).Existe(1));
        EXPECT_FALSE(d.Pared.Existe(1));
        EXPECT_FALSE(d.TextoLibre.Existe(1));
    };
    const auto y = [](std::initializer_list<Comprobar> todas) {
        return Comprobar([v = std::vector<Comprobar>(todas)](Dibujo& d) {
            for (const Comprobar& c : v)
                c(d);
        });
    };
    const struct {
        const char* archivo;
        bool abre;
        Comprobar comprobar;
    } casos[] = {
        // Cut in the header: the furniture counters read, the rest at 1.
        {"truncado_cabecera", true,
         [](Dibujo& d) {
             EXPECT_EQ(d.Num(ElementoDe(TipoMueble::Silla)), 3);
             EXPECT_EQ(d.NumPared, 1);
             EXPECT_EQ(d.NumTexto, 1);
             EXPECT_FALSE(d.Pared.Existe(1));
         }},
        // Cut inside wall 1: it keeps the template's length for the keys lost.
        {"truncado_seccion", true, y({pared(1, 4000), sinParedesDesde(2)})},
        {"truncado_clave", true, y({pared(1, 5000), sinParedesDesde(2)})},
        // "NumPared 5" is no key: one wall slot, the template; the openings
        // stay loaded but undrawn, the rest reads.
        {"clave_sin_igual", true,
         [](Dibujo& d) {
             EXPECT_EQ(d.NumPared, 1);
             EXPECT_TRUE(d.Ventana.Existe(1));
             EXPECT_FALSE(d.VentanaPick.Existe(1));
             EXPECT_EQ(d.TextoLibre.Leer(1).Text, QStringLiteral("Salón"));
         }},
        {"contadores_0", true, contadoresA1},
        {"contadores_menos5", true, contadoresA1},
        {"contadores_32768", true, contadoresA1},
        {"contadores_abc", true, contadoresA1},
        // A zoom the program cannot work at reads 0.5.
        {"zoom_0", true, entero},
        {"zoom_menos1", true, entero},
        {"zoom_x", true, entero},
        {"zoom_1e308", true, entero},
        // A sheet side of none or beyond the largest sheet reads 10000.
        {"hoja_0", true, entero},
        {"hoja_2000000000", true, entero},
        {"cuadricula_0_visible", true,
         y({entero, [](Dibujo& d) { EXPECT_TRUE(d.VerCuadricula); }})},
        {"texto_largo", true,
         [](Dibujo& d) {
             // Whole: the label keeps what the file holds.
             EXPECT_EQ(d.TextoLibre.Leer(1).Text, QString(100000, QLatin1Char('x')));
         }},
        // A NUL is a character like another: "10 00" is no number, so the table
        // keeps the template's size, and the text keeps it.
        {"byte_nul", true,
         [](Dibujo& d) {
             EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(1).MesaDimX,
                       d.Mueble(TipoMueble::Mesa).Leer(0).MesaDimX);
             EXPECT_EQ(d.TextoLibre.Leer(1).Text,
                       QStringLiteral("Sal") + QChar(0) + QLatin1Char('n'));
         }},
        // A label in UTF-8 among lines in Windows-1252: the drawing is mostly
        // Windows-1252 and stays so, the label read as its bytes are there, and
        // written back as they were.
        {"texto_utf8", true,
         [](Dibujo& d) {
             EXPECT_EQ(d.TextoLibre.Leer(1).Text, QString::fromUtf8("SalÃ³n â‚¬"));
             EXPECT_TRUE(d.Mueble(TipoMueble::Banera).Existe(1));
             EXPECT_EQ(d.CodificacionArchivo, Codificacion::Ansi);
         }},
        // The first of repeated sections and keys counts.
        {"secciones_repetidas", true, entero},
        {"claves_repetidas", true, entero},
        // Openings whose wall is missing: kept, undrawn.
        {"hueco_sin_pared", true,
         [&](Dibujo& d) {
             EXPECT_TRUE(d.Ventana.Existe(1));
             EXPECT_FALSE(d.VentanaPick.Existe(1));
             EXPECT_TRUE(d.Puerta.Existe(1));
             EXPECT_FALSE(d.PuertaPick.Existe(1));
             pared(1, 5000)(d);
         }},
        // A wall stored beyond the largest sheet starts where the template does, its
        // far face ends where the kernel drew them; the walls around it as stored.
        {"pared_fuera_de_la_hoja", true,
         [&](Dibujo& d) {
             pared(1, 5000)(d);
             EXPECT_EQ(d.Pared.Leer(1).InicialX, d.Pared.Leer(0).InicialX);
             EXPECT_EQ(d.Pared.Leer(1).InicialY, 2000);
             EXPECT_EQ(d.LineaPared.Leer(1, 1).X2, 3100); // stored ends within the sheet stay
             EXPECT_EQ(d.LineaPared.Leer(1, 3).X1, 500);
             EXPECT_TRUE(d.VentanaPick.Existe(1));
             EXPECT_TRUE(DentroDeHoja(d.VentanaPick.Leer(1)));
             EXPECT_TRUE(DentroDeHoja(d.ParedPickCentro.Leer(1)));
             pared(2, 3000)(d);
             pared(4, 4000)(d);
             for (int16_t n : {1, 2, 4})
                 for (int k = 1; k <= 4; ++k)
                     if (d.LineaPared.Existe(n, k)) {
                         EXPECT_TRUE(DentroDeHoja(d.LineaPared.Leer(n, k))) << n << " " << k;
                     }
         }},
        // Unknown codes are kept as read; they draw nothing.
        {"codigos_desconocidos", true,
         [](Dibujo& d) {
             EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(1).ColocacionSillas, QStringLiteral("ZZ9"));
             EXPECT_EQ(d.Mueble(TipoMueble::Silla).Leer(1).Orientacion.Texto(),
                       QStringLiteral("ZZ9"));
             // An unknown orientation matches no known one, and keeps its text.
             EXPECT_EQ(d.Ventana.Leer(1).Orientacion, OrientacionHueco::Otro);
             EXPECT_EQ(d.Ventana.Leer(1).Orientacion.Texto(), QStringLiteral("ZZ9"));
             EXPECT_EQ(d.Puerta.Leer(1).OrientacionLateral, LadoPuerta::Otro);
             EXPECT_EQ(d.Puerta.Leer(1).OrientacionLateral.Texto(), QStringLiteral("ZZ9"));
         }},
        {"vacio", false, {}},
        {"bytes_al_azar", false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        Boceto();
        const QByteArray bytes =
            Fixture((std::string("malformados/") + c.archivo + ".plv").c_str());
        ASSERT_EQ(AbrirBytes(bytes), c.abre);
        if (c.comprobar)
            c.comprobar(d);
    }
}

TEST_F(Malformados, UnDibujoCortadoEnCadaFinDeLineaYEnMuestrasDeBytes) {
    const QByteArray piso = Fixture("piso.plv");
    std::vector<qsizetype> cortes;
    for (qsizetype i = 0; i < piso.size(); ++i)
        if (piso[i] == '\n' || i % 97 == 0)
            cortes.push_back(i + 1);
    for (const qsizetype corte : cortes) {
        SCOPED_TRACE(corte);
        Boceto();
        AbrirBytes(piso.left(corte));
    }
}
