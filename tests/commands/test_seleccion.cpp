// "Definir", "Eliminar", Timer2's tick and the deletion of every element, on
// plain data, with the group question answered from the scripted services.
#include "DibujoOrdenes.h"
#include "commands/Seleccion.h"

#include <vector>

namespace {

const QString kPregunta = QStringLiteral("La última pared seleccionada pertenece a un grupo\r\r"
                                         "¿ Desea eliminar todas las paredes del grupo ?");

class Seleccion : public DibujoOrdenes {
protected:
    void Seleccionar(Activo elemento, int16_t n) {
        d.ElementoActivo = elemento;
        d.IndiceActivo = n;
    }
    bool ParedEntera(int16_t n) {
        return d.Pared.Existe(n) && d.ParedPick.Existe(n) && d.ParedPickBIS.Existe(n) &&
               d.ParedPickCentro.Existe(n) && d.LineaPared.Existe(n, kCara1) &&
               d.LineaPared.Existe(n, kExtremo2);
    }
    bool SinRastro(int16_t n) {
        bool alguno = d.Pared.Existe(n) || d.ParedPick.Existe(n) || d.ParedPickBIS.Existe(n) ||
                      d.ParedPickCentro.Existe(n);
        for (int k = kCara1; k <= kExtremo2; ++k)
            alguno = alguno || d.LineaPared.Existe(n, k);
        return !alguno;
    }
};

TEST_F(Seleccion, EliminarUnSimboloOUnTextoDejaSuHuecoYLaSeleccion) {
    const int16_t mesa = Mueble(TipoMueble::Mesa, 10, 10);
    Mueble(TipoMueble::Mesa, 20, 20);
    const int16_t texto = Texto(QStringLiteral("Baño"), 5, 5);
    Seleccionar(TipoElemento::MblMesa, mesa);
    EliminarElemento(d, false);
    EXPECT_FALSE(d.Mueble(TipoMueble::Mesa).Existe(mesa));
    EXPECT_TRUE(d.Mueble(TipoMueble::Mesa).Existe(2));
    EXPECT_EQ(d.Num(TipoElemento::MblMesa), 3);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);
    EXPECT_EQ(d.IndiceActivo, mesa);
    // A second "Eliminar" on the same selection does nothing.
    EliminarElemento(d, false);
    EXPECT_TRUE(d.Mueble(TipoMueble::Mesa).Existe(2));

    Seleccionar(TipoElemento::TextoLibre, texto);
    EliminarElemento(d, false);
    EXPECT_FALSE(d.TextoLibre.Existe(texto));
    EXPECT_TRUE(d.TextoLibre.Existe(0));
    // The next symbol takes the counter's slot, above the deleted one.
    EXPECT_EQ(Mueble(TipoMueble::Mesa, 0, 0), 3);
}

TEST_F(Seleccion, UnaParedSinGrupoSeVaSinPreguntar) {
    const int16_t n = Pared(100, 100, 0, 1000);
    Pared(100, 900, 0, 1000);
    Seleccionar(TipoElemento::Pared, n);
    EliminarElemento(d, false);
    EXPECT_TRUE(SinRastro(n));
    EXPECT_TRUE(ParedEntera(2));
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(d.NumPared, 3);
}

struct CasoGrupo {
    int respuesta;
    std::vector<bool> quedan; // walls 1 to 6
};

class GrupoDeParedes : public Seleccion, public ::testing::WithParamInterface<CasoGrupo> {};

TEST_P(GrupoDeParedes, UnaParedDeUnGrupoPreguntaPorElGrupo) {
    const CasoGrupo& c = GetParam();
    // Group 5: walls 1, 2 and 4; group 7: wall 5; ungrouped: 3 and 6.
    const int16_t grupos[] = {5, 5, 0, 5, 7, 0};
    for (int16_t g : grupos)
        Pared(100, float(100 + 500 * d.NumPared), 0, 1000, QStringLiteral("Muro"), g);
    d.TotalGrupos = 7;
    Seleccionar(TipoElemento::Pared, 2);
    servicios.respuestas.push_back(c.respuesta);
    EliminarElemento(d, false);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(servicios.mensajes[0].texto, kPregunta);
    EXPECT_EQ(servicios.mensajes[0].estilo, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Eliminar Pared"));
    for (int16_t n = 1; n <= 6; ++n) {
        EXPECT_EQ(ParedEntera(n), c.quedan[n - 1]) << n;
        if (!c.quedan[n - 1]) {
            EXPECT_TRUE(SinRastro(n)) << n;
        }
    }
    EXPECT_EQ(d.TotalGrupos, 7);
    EXPECT_EQ(d.NumPared, 7);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::Pared);
    EXPECT_EQ(d.IndiceActivo, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, GrupoDeParedes,
    ::testing::Values(CasoGrupo{vbYes, {false, false, true, false, true, true}},
                      CasoGrupo{vbNo, {true, false, true, true, true, true}},
                      CasoGrupo{vbCancel, {true, true, true, true, true, true}}),
    // Named by the answer: the case's bytes would name it after its vector's address.
    [](const ::testing::TestParamInfo<CasoGrupo>& caso) {
        return caso.param.respuesta == vbYes  ? std::string("Si")
               : caso.param.respuesta == vbNo ? std::string("No")
                                              : std::string("Cancelar");
    });

TEST_F(Seleccion, BorrarParedSiempreNoPregunta) {
    Pared(100, 100, 0, 1000, QStringLiteral("Muro"), 3);
    Pared(100, 900, 0, 1000, QStringLiteral("Muro"), 3);
    Seleccionar(TipoElemento::Pared, 1);
    EliminarElemento(d, true);
    EXPECT_TRUE(SinRastro(1));
    EXPECT_TRUE(ParedEntera(2));
}

TEST_F(Seleccion, UnHuecoVacioNoHaceNadaNiPregunta) {
    Pared(100, 100, 0, 1000, QStringLiteral("Muro"), 3);
    Pared(100, 900, 0, 1000, QStringLiteral("Muro"), 3);
    Seleccionar(TipoElemento::Pared, 1);
    servicios.respuestas.push_back(vbNo);
    EliminarElemento(d, false);
    ASSERT_EQ(servicios.mensajes.size(), 1u);
    // The selection names the empty slot now: "Eliminar" and "Definir" do nothing.
    EliminarElemento(d, false);
    int abiertos = 0;
    const DialogosSeleccion dialogos{
        [&](TipoMueble, int16_t) { ++abiertos; }, [&](int16_t) { ++abiertos; }, {}, {}};
    MostrarPropiedades(d, dialogos);
    EXPECT_EQ(servicios.mensajes.size(), 1u);
    EXPECT_EQ(abiertos, 0);
    EXPECT_TRUE(ParedEntera(2));
    for (Activo otro : {Activo::Hoja(), Activo::Ninguno()}) {
        Seleccionar(otro, 2);
        EliminarElemento(d, false);
        EXPECT_TRUE(ParedEntera(2));
    }
}

TEST_F(Seleccion, DefinirAbreElDialogoDelElementoSeleccionado) {
    Mueble(TipoMueble::Banera, 0, 0);
    Mueble(TipoMueble::Banera, 0, 0);
    Pared(100, 100, 0, 1000);
    Texto(QStringLiteral("t"), 0, 0);
    std::vector<QString> abiertos;
    const DialogosSeleccion dialogos{
        [&](TipoMueble tipo, int16_t n) {
            abiertos.push_back(NombreArreglo(ElementoDe(tipo)) + QString::number(n));
        },
        [&](int16_t n) { abiertos.push_back(QStringLiteral("Pared") + QString::number(n)); },
        [&](int16_t n) { abiertos.push_back(QStringLiteral("Ventana") + QString::number(n)); },
        [&](int16_t n) { abiertos.push_back(QStringLiteral("Puerta") + QString::number(n)); }};
    d.Ventana.Cargar(d.NumVentana++);
    d.Puerta.Cargar(d.NumPuerta++);
    d.Puerta.Cargar(d.NumPuerta++);
    struct Caso {
        Activo elemento;
        int16_t indice;
        QString abre; // empty: nothing opens
    } const casos[] = {
        {TipoElemento::MblBanera, 2, QStringLiteral("MblBañera2")},
        {TipoElemento::Pared, 1, QStringLiteral("Pared1")},
        {TipoElemento::Ventana, 1, QStringLiteral("Ventana1")},
        {TipoElemento::Puerta, 2, QStringLiteral("Puerta2")},
        {TipoElemento::Ventana, 2, QString()}, // empty slot
        {TipoElemento::TextoLibre, 1, QString()},
        {Activo::Hoja(), 1, QString()},
        {Activo::Ninguno(), 0, QString()},
        {TipoElemento::MblBanera, 3, QString()}, // empty slot
        {TipoElemento::MblMesa, 1, QString()},
    };
    for (const Caso& c : casos) {
        abiertos.clear();
        Seleccionar(c.elemento, c.indice);
        MostrarPropiedades(d, dialogos);
        EXPECT_EQ(abiertos,
                  c.abre.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.abre})
            << "caso " << (&c - casos);
    }
}

TEST_F(Seleccion, Timer2AbreSoloMesaSillaYAsiento) {
    for (TipoMueble tipo : {TipoMueble::Mesa, TipoMueble::Silla, TipoMueble::Asiento,
                            TipoMueble::Cama90, TipoMueble::Inodoro})
        Mueble(tipo, 0, 0);
    std::vector<TipoMueble> abiertos;
    const DialogosSeleccion dialogos{[&](TipoMueble tipo, int16_t) { abiertos.push_back(tipo); },
                                     [&](int16_t) { ADD_FAILURE(); },
                                     {},
                                     {}};
    for (TipoElemento tipo :
         {TipoElemento::MblMesa, TipoElemento::MblSilla, TipoElemento::MblAsiento,
          TipoElemento::MblCama90, TipoElemento::MblInodoro}) {
        Seleccionar(tipo, 1);
        Timer2_Timer(d, dialogos);
    }
    EXPECT_EQ(abiertos,
              (std::vector<TipoMueble>{TipoMueble::Mesa, TipoMueble::Silla, TipoMueble::Asiento}));
}

TEST_F(Seleccion, EliminarTodosEnSuOrdenYSinPreguntar) {
    std::vector<QString> orden;
    for (int k = 0; k < kTiposMueble; ++k)
        d.Muebles[k].alDescargar = [&, k](int n) {
            orden.push_back(NombreArreglo(TipoElemento(k)) + QString::number(n));
        };
    d.Pared.alDescargar = [&](int n) { orden.push_back(QStringLiteral("Pared%1").arg(n)); };
    d.TextoLibre.alDescargar = [&](int n) {
        orden.push_back(QStringLiteral("TextoLibre%1").arg(n));
    };
    Texto(QStringLiteral("a"), 0, 0);
    Pared(100, 100, 0, 1000, QStringLiteral("Muro"), 4);
    Pared(100, 900, 0, 1000, QStringLiteral("Muro"), 4);
    Mueble(TipoMueble::Vertedero, 0, 0);
    Mueble(TipoMueble::Mesa, 0, 0);
    Mueble(TipoMueble::Mesa, 0, 0);
    d.Mueble(TipoMueble::Mesa).Descargar(1);
    orden.clear();
    d.Mueble(TipoMueble::Cama130)(0).Orientacion =
        Codigo<OrientacionMueble>::DeTexto(QStringLiteral("SR")); // "Guardar como modelo"

    EliminarTodos(d);
    EXPECT_EQ(orden,
              (std::vector<QString>{QStringLiteral("MblMesa2"), QStringLiteral("MblVertedero1"),
                                    QStringLiteral("Pared1"), QStringLiteral("Pared2"),
                                    QStringLiteral("TextoLibre1")}));
    EXPECT_TRUE(servicios.mensajes.empty());
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_FALSE(d.LineaPared.Existe(1, kCara1));
    for (auto& muebles : d.Muebles)
        EXPECT_EQ(muebles.UBound(), 0);

    // "Nuevo" goes on with the reset: the furniture template keeps what was saved.
    ResetearDibujo(d, dir.filePath(QStringLiteral("Plv.ini")));
    EXPECT_EQ(d.Mueble(TipoMueble::Cama130).Leer(0).Orientacion.Texto(), QStringLiteral("SR"));
    EXPECT_EQ(Mueble(TipoMueble::Cama130, 0, 0), 1);
    EXPECT_EQ(d.Mueble(TipoMueble::Cama130).Leer(1).Orientacion.Texto(), QStringLiteral("SR"));
}

TEST_F(Seleccion, EliminarTodosQuitaVentanasYPuertasPendientes) {
    // New from the palette, still waiting for their wall: after clearing, the
    // palette can load slot 1 again.
    d.Ventana.Cargar(1).Estado = EstadoElemento::Nuevo;
    d.Puerta.Cargar(1).Estado = EstadoElemento::Nuevo;
    d.NumVentana = 2;
    d.NumPuerta = 2;
    Seleccionar(TipoElemento::Puerta, 1);
    EliminarElemento(d, false);
    EXPECT_FALSE(d.Puerta.Existe(1));
    EliminarTodos(d);
    EXPECT_FALSE(d.Ventana.Existe(1));
    EXPECT_NO_THROW(d.Ventana.Cargar(1));
}

TEST_F(Seleccion, EliminarTodosDejaLaSeleccionEnElUltimoHuecoVisitado) {
    Seleccionar(TipoElemento::Pared, 9);
    EliminarTodos(d); // every counter 1: nothing visited
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);
    EXPECT_EQ(d.IndiceActivo, 9);

    Pared(100, 100, 0, 1000);
    Pared(100, 900, 0, 1000);
    Mueble(TipoMueble::Lavabo, 0, 0);
    EliminarTodos(d); // no text: the walls were the latest kind visited
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);
    EXPECT_EQ(d.IndiceActivo, 2);
}

} // namespace
