// Damaged drawing files opened through "Abrir": each gives a drawing that saves
// and reopens to the same bytes, or the "Aviso" with the sketch kept as it was.
#include "DibujoArchivos.h"

#include "files/OrdenesArchivo.h"

#include <QDir>

namespace {

class Malformados : public DibujoArchivos {
protected:
    SalvarFicheros dialogo;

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
        servicios.archivos.push_back(ruta);
        servicios.respuestas.push_back(vbOK);
        const bool abierto = AbrirDibujo(d, e, dialogo, RutaConfiguracion()).has_value();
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

TEST_F(Malformados, CadaArchivoDanadoDaUnDibujoOElAviso) {
    const struct {
        const char* archivo;
        bool abre;
    } casos[] = {
        {"truncado_cabecera", true},
        {"truncado_seccion", true},
        {"truncado_clave", true},
        {"clave_sin_igual", true},
        {"contadores_0", true},
        {"contadores_menos5", true},
        {"contadores_32768", true},
        {"contadores_abc", true},
        {"zoom_0", true},
        {"zoom_menos1", true},
        {"zoom_x", true},
        {"zoom_1e308", true},
        {"hoja_0", true},
        {"hoja_2000000000", true},
        {"cuadricula_0_visible", true},
        {"texto_largo", true},
        {"byte_nul", true},
        {"texto_utf8", true},
        {"secciones_repetidas", true},
        {"claves_repetidas", true},
        {"hueco_sin_pared", true},
        {"pared_fuera_de_la_hoja", true},
        {"codigos_desconocidos", true},
        {"vacio", false},
        {"bytes_al_azar", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        Boceto();
        const QByteArray bytes =
            Fixture((std::string("malformados/") + c.archivo + ".plv").c_str());
        EXPECT_EQ(AbrirBytes(bytes), c.abre);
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
