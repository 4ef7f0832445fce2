// The options dialog driven by clicks and keys: its controls as it opens, the key
// filters, "Aplicar", boxes it refuses, "Predeterminar", "Valores originales",
// "Cancelar" and Escape.
#include "ArchivoSinLeer.h"
#include "ArchivosPrueba.h"
#include "BarrasPrueba.h"
#include "ControlesDialogo.h"
#include "DiscoPequeno.h"
#include "EnOtroProceso.h"
#include "Esperas.h"
#include "NodoEspecial.h"
#include "ServiciosPrueba.h"
#include "commands/Reset.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/LimitesHoja.h"
#include "shell/Opciones.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The "Aviso" texts of "Predeterminar" over the settings file `ruta`: one that
// could not be written, and one left alone because it could not be read
// (NoLeida), was in use (EnUso) or did not fit in the memory (SinMemoria).
enum class AvisoPredeterminar { Ninguno, NoGuardada, NoLeida, EnUso, SinMemoria, Otro };
QString TextoAviso(AvisoPredeterminar aviso, const QString& ruta) {
    const QString dejado = QStringLiteral("No se ha guardado la configuración: el archivo\r\n") +
                           QDir::toNativeSeparators(ruta) + QStringLiteral("\r\n");
    switch (aviso) {
    case AvisoPredeterminar::NoGuardada:
        return QStringLiteral("No se ha podido guardar la configuración en ") +
               QDir::toNativeSeparators(ruta);
    case AvisoPredeterminar::NoLeida:
        return dejado + QStringLiteral("no se ha podido leer y se ha dejado como estaba.");
    case AvisoPredeterminar::EnUso:
        return dejado + QStringLiteral("lo está usando otro programa y se ha dejado como estaba."
                                       "\r\nVuelva a intentarlo dentro de un momento.");
    case AvisoPredeterminar::SinMemoria:
        return dejado + QStringLiteral("es demasiado grande para la memoria disponible y se ha "
                                       "dejado como estaba.");
    case AvisoPredeterminar::Ninguno:
    case AvisoPredeterminar::Otro:
        break;
    }
    return QString();
}

// The program started with the settings file `ruta`, the options dialog opened
// and "Predeterminar" pressed, as the user meets it: the one "Aviso" it showed
// (Otro for any other box, or more than one), plus 10 when the start read the
// grid the file holds, 20 when the dialog closed, and 40 when it never became
// the active window.
int Predeterminar(const QString& ruta) {
    ServiciosPrueba servicios;
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    ResetearDibujo(d, ruta);
    int resultado = d.Cuadricula == 5 ? 10 : 0;
    servicios.respuestas.push_back(vbOK);
    servicios.dialogos.push_back([&](QDialog& visto) {
        QApplication::setActiveWindow(&visto);
        if (!VentanaActiva(&visto))
            resultado += 40;
        QTest::mouseClick(Control<QPushButton>(visto, "BttPredeterminar"), Qt::LeftButton);
        resultado += visto.isVisible() ? 0 : 20;
        QTest::mouseClick(Control<QPushButton>(visto, "BttCancelar"), Qt::LeftButton);
    });
    Opciones dialogo(d, nullptr, ruta);
    servicios.MostrarModal(dialogo);
    servicios.respuestas.clear();
    if (servicios.mensajes.empty())
        return resultado + int(AvisoPredeterminar::Ninguno);
    const ServiciosPrueba::Mensaje& m = servicios.mensajes[0];
    for (const auto aviso : {AvisoPredeterminar::NoGuardada, AvisoPredeterminar::NoLeida,
                             AvisoPredeterminar::EnUso, AvisoPredeterminar::SinMemoria})
        if (servicios.mensajes.size() == 1 && m.titulo == QStringLiteral("Aviso") &&
            m.estilo == vbOKOnly + vbExclamation && m.texto == TextoAviso(aviso, ruta))
            return resultado + int(aviso);
    return resultado + int(AvisoPredeterminar::Otro);
}
const EnOtroProceso kPredeterminar("PredeterminarEnOtroProceso", Predeterminar);
const EnOtroProceso kPredeterminarComoOtroUsuario("PredeterminarComoOtroUsuario",
                                                  [](const QString& ruta) {
                                                      return ComoOtroUsuario() ? Predeterminar(ruta)
                                                                               : 99;
                                                  });

class DialogoOpciones : public ::testing::Test, protected PlvTemporal {
protected:
    ServiciosPrueba servicios;
    Dibujo d;

    void SetUp() override {
        d.ContImagen() = Visor{7500, 6000};
        ResetearDibujo(d, ruta);
    }

    // Shows the dialog as the toolbar does; accion plays the user inside it.
    void Mostrar(const std::function<void(Opciones&)>& accion) {
        Opciones dialogo(d, nullptr, ruta);
        bool mostrado = false;
        servicios.dialogos.push_back([&](QDialog& visto) {
            mostrado = true;
            QApplication::setActiveWindow(&visto);
            ASSERT_TRUE(VentanaActiva(&visto));
            accion(static_cast<Opciones&>(visto));
        });
        servicios.MostrarModal(dialogo);
        EXPECT_TRUE(mostrado);
    }

    // "Predeterminar" where Plv.ini is not written: the dialog stays open, and one
    // "Aviso" names the file and says why, by default that it could not be written.
    void PredeterminarAvisa(const QString& aviso = QString()) {
        servicios.respuestas.push_back(vbOK);
        Mostrar([&](Opciones& o) {
            Pulsar(o, "BttPredeterminar");
            EXPECT_TRUE(o.isVisible());
            Pulsar(o, "BttCancelar");
        });
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(servicios.mensajes[0].texto,
                  !aviso.isEmpty()
                      ? aviso
                      : QStringLiteral("No se ha podido guardar la configuración en ") +
                            QDir::toNativeSeparators(ruta));
        servicios.mensajes.clear();
    }

    static QLineEdit* Caja(QDialog& o, const char* nombre) { return Control<QLineEdit>(o, nombre); }
    static void Pulsar(QDialog& o, const char* nombre) {
        QTest::mouseClick(Control<QPushButton>(o, nombre), Qt::LeftButton);
    }
    // Typing replaces the box's text: a click into a box selects its whole text
    // when it gains the focus; in a box that has it already, Home and Shift+End.
    // (Ctrl+A would type a control code, which the filters refuse.)
    static void Escribir(QLineEdit* caja, const QString& texto) {
        if (caja->hasFocus()) {
            QTest::keyClick(caja, Qt::Key_Home);
            QTest::keyClick(caja, Qt::Key_End, Qt::ShiftModifier);
        } else {
            QTest::mouseClick(caja, Qt::LeftButton);
        }
        EXPECT_TRUE(Llega([&] { return caja->selectedText() == caja->text(); }))
            << caja->selectedText().toStdString();
        QTest::keyClicks(caja, texto);
    }
};

TEST_F(DialogoOpciones, AbreConLosAjustesEnCurso) {
    Mostrar([&](Opciones& o) {
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Configuración"));
        // The first box has the focus and, having gained it, its whole text selected.
        EXPECT_TRUE(Caja(o, "TxtAnchoHoja")->hasFocus());
        EXPECT_EQ(Caja(o, "TxtAnchoHoja")->selectedText(), QStringLiteral("200"));
        EXPECT_EQ(Caja(o, "TxtAnchoHoja")->text(), QStringLiteral("200"));
        EXPECT_EQ(Caja(o, "TxtAltoHoja")->text(), QStringLiteral("200"));
        EXPECT_EQ(Caja(o, "TxtCuadricula")->text(), QStringLiteral("0,10"));
        EXPECT_TRUE(Control<QCheckBox>(o, "ChkArrastre")->isChecked());
        EXPECT_EQ(Control<QCheckBox>(o, "ChkArrastre")->text(),
                  QStringLiteral("Arrastre inmediato"));
        EXPECT_FALSE(Control<QCheckBox>(o, "ChkIman")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(o, "ChkVisible")->isChecked());
        EXPECT_EQ(Control<QPushButton>(o, "BttOriginales")->text(),
                  QStringLiteral("Valores originales"));
        Pulsar(o, "BttCancelar");
        EXPECT_FALSE(o.isVisible());
    });
}

TEST_F(DialogoOpciones, AplicarTomaLasCajasYCierra) {
    FijarValorHScroll1(d, 40);
    Mostrar([&](Opciones& o) {
        Escribir(Caja(o, "TxtAnchoHoja"), QStringLiteral("150"));
        EXPECT_EQ(Caja(o, "TxtAnchoHoja")->text(), QStringLiteral("150"));
        Escribir(Caja(o, "TxtCuadricula"), QStringLiteral("0.25"));
        QTest::mouseClick(Control<QCheckBox>(o, "ChkIman"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>(o, "ChkVisible"), Qt::LeftButton);
        Pulsar(o, "BttAplicar");
        EXPECT_FALSE(o.isVisible());
        EXPECT_EQ(o.result(), QDialog::Accepted);
    });
    EXPECT_EQ(d.AnchoArea, 15000);
    EXPECT_EQ(d.AltoArea, 20000);
    EXPECT_EQ(d.Picture1.Leer().Width, 7500);
    EXPECT_EQ(d.Picture1.Leer().Height, 10000);
    EXPECT_EQ(d.Cuadricula, 250);
    EXPECT_TRUE(d.Iman);
    EXPECT_TRUE(d.VerCuadricula);
    EXPECT_EQ(d.Picture1.Leer().Imagen.Paso, 125);
    EXPECT_EQ(servicios.pitidos, 0);
    EXPECT_FALSE(QFile::exists(ruta)); // only "Predeterminar" writes
}

// Typed through the key filters, or put in the box as it stands where the
// filters would not let the text through: what the dialog makes of any text.
TEST_F(DialogoOpciones, UnaCajaInservibleNoAplicaNadaYSeQuedaAbierto) {
    struct Caso {
        const char* caja;
        QString texto;
        bool poner = false;
        double zoom = 0.5;
    } const casos[] = {
        {"TxtAnchoHoja", QString()},
        {"TxtAnchoHoja", QStringLiteral("abc"), true},
        {"TxtAnchoHoja", QStringLiteral(","), true},
        {"TxtAnchoHoja", QStringLiteral("1e309"), true},
        {"TxtAnchoHoja", QStringLiteral("-5"), true},
        {"TxtAnchoHoja", QStringLiteral("335545")}, // beyond the largest sheet at zoom 0.5
        {"TxtAnchoHoja", QStringLiteral("111849"), false, 1.5},
        {"TxtAltoHoja", QString()},
        {"TxtAltoHoja", QStringLiteral("0")},
        {"TxtAltoHoja", QStringLiteral("abc"), true},
        {"TxtAltoHoja", QStringLiteral(","), true},
        {"TxtAltoHoja", QStringLiteral("1e309"), true},
        {"TxtAltoHoja", QStringLiteral("-5"), true},
        {"TxtAltoHoja", QStringLiteral("335545")},
        {"TxtCuadricula", QString()},
        {"TxtCuadricula", QStringLiteral("1,,5")},
        {"TxtCuadricula", QStringLiteral("0,0")},
        {"TxtCuadricula", QStringLiteral(",")},
        {"TxtCuadricula", QStringLiteral("abc"), true},
        {"TxtCuadricula", QStringLiteral("1e309"), true},
        {"TxtCuadricula", QStringLiteral("-0,1"), true},
        {"TxtCuadricula", QStringLiteral("16777,22")}, // wider than the largest sheet
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja + (" " + c.texto.toStdString()));
        servicios.pitidos = 0;
        d.FactorZoomActual = c.zoom;
        Mostrar([&](Opciones& o) {
            Escribir(Caja(o, "TxtAnchoHoja"), QStringLiteral("150"));
            QLineEdit* mala = Caja(o, c.caja);
            if (c.poner) {
                mala->setText(c.texto);
            } else {
                Escribir(mala, c.texto);
                if (c.texto.isEmpty())
                    QTest::keyClick(mala, Qt::Key_Backspace);
            }
            EXPECT_EQ(mala->text(), c.texto);
            if (mala != Caja(o, "TxtAnchoHoja"))
                Escribir(Caja(o, "TxtAnchoHoja"), QStringLiteral("160"));
            QTest::mouseClick(Control<QCheckBox>(o, "ChkArrastre"), Qt::LeftButton);
            Pulsar(o, "BttAplicar");
            EXPECT_TRUE(o.isVisible());
            EXPECT_EQ(servicios.pitidos, 1);
            EXPECT_TRUE(mala->hasFocus());
            EXPECT_EQ(mala->selectedText(), mala->text());
            Pulsar(o, "BttCancelar");
        });
        EXPECT_EQ(d.AnchoArea, 20000);
        EXPECT_EQ(d.Picture1.Leer().Width, 10000);
        EXPECT_TRUE(d.NoDrag);
    }
}

// The largest value each box takes, typed: the sheet's sides up to the largest
// sheet at the zoom in force, the grid up to the largest sheet's side.
TEST_F(DialogoOpciones, LoMayorQueAdmiteCadaCaja) {
    struct Caso {
        double zoom;
        const char *lado, *cuadricula;
        int32_t milimetros;
    } const casos[] = {
        {0.5, "335544", "16777,21", 33554400},
        {1.5, "111848", "16777,21", 11184800},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zoom);
        d.FactorZoomActual = c.zoom;
        Mostrar([&](Opciones& o) {
            Escribir(Caja(o, "TxtAnchoHoja"), QString::fromLatin1(c.lado));
            Escribir(Caja(o, "TxtAltoHoja"), QString::fromLatin1(c.lado));
            Escribir(Caja(o, "TxtCuadricula"), QString::fromLatin1(c.cuadricula));
            Pulsar(o, "BttAplicar");
            EXPECT_FALSE(o.isVisible());
        });
        EXPECT_EQ(d.AnchoArea, c.milimetros);
        EXPECT_EQ(d.AltoArea, c.milimetros);
        EXPECT_EQ(d.Cuadricula, 16777210);
        EXPECT_LE(d.Picture1.Leer().Width, kLadoMaximoHoja);
        EXPECT_LE(d.Picture1.Leer().Height, kLadoMaximoHoja);
        EXPECT_EQ(servicios.pitidos, 0);
    }
}

TEST_F(DialogoOpciones, LasCajasFiltranLasTeclas) {
    Mostrar([&](Opciones& o) {
        Escribir(Caja(o, "TxtAnchoHoja"), QStringLiteral("1a.5-"));
        EXPECT_EQ(Caja(o, "TxtAnchoHoja")->text(), QStringLiteral("15"));
        EXPECT_EQ(servicios.pitidos, 3);
        Escribir(Caja(o, "TxtAltoHoja"), QStringLiteral("2,5"));
        EXPECT_EQ(Caja(o, "TxtAltoHoja")->text(), QStringLiteral("25"));
        EXPECT_EQ(servicios.pitidos, 4);
        Escribir(Caja(o, "TxtCuadricula"), QStringLiteral("1.5x"));
        EXPECT_EQ(Caja(o, "TxtCuadricula")->text(), QStringLiteral("1,5"));
        EXPECT_EQ(servicios.pitidos, 5);
        Pulsar(o, "BttCancelar");
    });
}

TEST_F(DialogoOpciones, PredeterminarEscribeLasSeisClavesYSigueAbierto) {
    Mostrar([&](Opciones& o) {
        Escribir(Caja(o, "TxtAltoHoja"), QStringLiteral("150"));
        Escribir(Caja(o, "TxtCuadricula"), QStringLiteral("0,125"));
        QTest::mouseClick(Control<QCheckBox>(o, "ChkVisible"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>(o, "ChkArrastre"), Qt::LeftButton);
        Pulsar(o, "BttPredeterminar");
        EXPECT_TRUE(o.isVisible());
        EXPECT_TRUE(d.VerCuadricula);
        EXPECT_EQ(d.Picture1.Leer().Height, 7500);
        Pulsar(o, "BttCancelar");
        EXPECT_FALSE(o.isVisible());
    });
    EXPECT_EQ(leer(), QByteArray("[PaperSize]\r\nAreaHight=15000\r\nAreaWidth=20000\r\n"
                                 "[Smart]\r\nNoDrag=Falso\r\nGrid=125\r\nSnap=Falso\r\n"
                                 "GridView=Verdadero\r\n"));
    // "Cancelar" undid nothing.
    EXPECT_EQ(d.AltoArea, 15000);
    EXPECT_FALSE(d.NoDrag);
    EXPECT_EQ(d.Cuadricula, 125);
}

TEST_F(DialogoOpciones, PredeterminarAvisaSiNoPuedeEscribir) {
    ruta = dir.filePath(QStringLiteral("no/existe/Plv.ini"));
    PredeterminarAvisa();
}

// A Plv.ini an editor saved as UTF-16 with its mark ("Unicode"), which the
// program does not read: "Predeterminar" leaves it byte for byte and says why.
TEST_F(DialogoOpciones, PredeterminarNoTocaUnArchivoEnUnaCodificacionQueNoLee) {
    const QString texto = QString::fromUtf8("; Configuración\r\n[Smart]\r\nGrid=250\r\n");
    for (const auto codificacion : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(codificacion);
        const QByteArray bytes =
            QStringEncoder(codificacion, QStringConverter::Flag::WriteBom).encode(texto);
        escribir(bytes);
        PredeterminarAvisa(QStringLiteral("No se ha guardado la configuración: el archivo\r\n") +
                           QDir::toNativeSeparators(ruta) +
                           QStringLiteral("\r\nestá en una codificación que el programa no lee y "
                                          "se ha dejado como estaba.\r\nGuárdelo como ANSI o "
                                          "UTF-8 y vuelva a intentarlo."));
        EXPECT_EQ(leer(), bytes);
    }
}

// Plv.ini a pipe, a socket or a device, or a link to one (a common way to throw
// the settings away): the user is told, and the node stays.
class PredeterminarSobreNodo : public DialogoOpciones,
                               public ::testing::WithParamInterface<Nodo> {};

TEST_P(PredeterminarSobreNodo, AvisaYDejaElNodo) {
    const NodoEspecial nodo(ruta, GetParam());
    if (!nodo.Hecho())
        GTEST_SKIP() << nodo.Motivo();
    PredeterminarAvisa();
    EXPECT_TRUE(nodo.Sigue());
}

INSTANTIATE_TEST_SUITE_P(Nodos, PredeterminarSobreNodo, ::testing::ValuesIn(kNodosEspeciales),
                         [](const auto& caso) { return NombreNodo(caso.param); });

// A full disk, or one with room for part of the file: the settings stay as they
// were and the user is told.
TEST_F(DialogoOpciones, PredeterminarEnUnDiscoLlenoAvisaYDejaElArchivo) {
    const QByteArray viejo =
        "[Smart]\r\nGrid=100\r\n[Notas]\r\n; " + QByteArray(6000, 'n') + "\r\n";
    EnDiscoLleno(QStringLiteral("Plv.ini"), viejo, [&](const QString& archivo) {
        ruta = archivo;
        PredeterminarAvisa();
    });
}

// A settings file that is there but could not be read, whatever the reason, is
// left byte for byte: its other lines would be lost. The program starts with the
// built-in settings, and "Predeterminar" tells why, once, in one "Aviso". A file
// whose rewrite does not fit in the memory is told the same. (Folders, links
// and other nodes: PredeterminarSobreNodo.)
class PredeterminarSinLeer : public ::testing::TestWithParam<SinLeer> {
protected:
    QTemporaryDir dir;
};

TEST_P(PredeterminarSinLeer, AvisaUnaVezYDejaElArchivo) {
    ArchivoSinLeer archivo(GetParam(), dir.path());
    if (!archivo.Listo())
        GTEST_SKIP() << archivo.Motivo();
    const QString ruta = archivo.Ruta();
    std::optional<int> visto;
    switch (archivo.Donde()) {
    case Lector::Este:
        visto = Predeterminar(ruta);
        break;
    case Lector::OtroProceso:
        visto = kPredeterminar(ruta);
        break;
    case Lector::OtroUsuario:
        visto = kPredeterminarComoOtroUsuario(ruta);
        break;
    }
    AvisoPredeterminar aviso = AvisoPredeterminar::NoGuardada;
    switch (GetParam()) {
    case SinLeer::Carpeta:
    case SinLeer::BucleDeEnlaces:
    case SinLeer::DelNucleo:
        break;
    case SinLeer::DiscoQueFalla:
    case SinLeer::SinPermiso:
        aviso = AvisoPredeterminar::NoLeida;
        break;
    case SinLeer::EnUso:
        aviso = AvisoPredeterminar::EnUso;
        break;
    case SinLeer::BytesSinMemoria:
    case SinLeer::TextoSinMemoria:
    case SinLeer::ReescrituraSinMemoria:
        aviso = AvisoPredeterminar::SinMemoria;
        break;
    }
    // Only the file whose rewrite does not fit reads at the start.
    const int leida = GetParam() == SinLeer::ReescrituraSinMemoria ? 10 : 0;
    EXPECT_EQ(visto, leida + int(aviso));
    EXPECT_TRUE(archivo.Intacto());
}

INSTANTIATE_TEST_SUITE_P(Motivos, PredeterminarSinLeer,
                         ::testing::Values(SinLeer::DelNucleo, SinLeer::DiscoQueFalla,
                                           SinLeer::SinPermiso, SinLeer::EnUso,
                                           SinLeer::BytesSinMemoria, SinLeer::TextoSinMemoria,
                                           SinLeer::ReescrituraSinMemoria),
                         [](const auto& caso) { return NombreSinLeer(caso.param); });

TEST_F(DialogoOpciones, ValoresOriginalesYCancelar) {
    d.AnchoArea = 30000;
    ColocarHoja(d, 0, 0, 15000, 10000);
    d.NoDrag = false;
    d.Iman = true;
    d.VerCuadricula = true;
    d.Cuadricula = 500;
    DibujarCuadricula(d);
    const ImagenHoja rejilla = d.Picture1.Leer().Imagen;
    Mostrar([&](Opciones& o) {
        EXPECT_EQ(Caja(o, "TxtAnchoHoja")->text(), QStringLiteral("300"));
        EXPECT_EQ(Caja(o, "TxtCuadricula")->text(), QStringLiteral("0,50"));
        Pulsar(o, "BttOriginales");
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(Caja(o, "TxtAnchoHoja")->text(), QStringLiteral("200"));
        EXPECT_EQ(Caja(o, "TxtCuadricula")->text(), QStringLiteral("0,10"));
        EXPECT_TRUE(Control<QCheckBox>(o, "ChkArrastre")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(o, "ChkIman")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(o, "ChkVisible")->isChecked());
        Pulsar(o, "BttCancelar");
    });
    EXPECT_EQ(d.AnchoArea, 20000);
    EXPECT_TRUE(d.NoDrag);
    EXPECT_FALSE(d.Iman);
    EXPECT_FALSE(d.VerCuadricula);
    EXPECT_EQ(d.Cuadricula, 100);
    // The sheet and the grid on the screen stay as they were.
    EXPECT_EQ(d.Picture1.Leer().Width, 15000);
    EXPECT_EQ(d.Picture1.Leer().Imagen, rejilla);
}

TEST_F(DialogoOpciones, EscapeCierraSinAplicar) {
    Mostrar([&](Opciones& o) {
        Escribir(Caja(o, "TxtAnchoHoja"), QStringLiteral("150"));
        QTest::keyClick(Caja(o, "TxtAnchoHoja"), Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
        EXPECT_EQ(o.result(), QDialog::Rejected);
    });
    EXPECT_EQ(d.AnchoArea, 20000);
}

} // namespace

namespace {

TEST_F(DialogoOpciones, IntroNoPulsaNingunBoton) {
    Mostrar([&](Opciones& o) {
        Escribir(Caja(o, "TxtAnchoHoja"), QStringLiteral("150"));
        QTest::keyClick(Caja(o, "TxtAnchoHoja"), Qt::Key_Return); // refused by the box
        auto* casilla = Control<QCheckBox>(o, "ChkArrastre");
        casilla->setFocus();
        QTest::keyClick(casilla, Qt::Key_Return); // no default button takes it
        EXPECT_TRUE(o.isVisible());
        Pulsar(o, "BttCancelar");
    });
    EXPECT_EQ(d.AnchoArea, 20000);
    EXPECT_EQ(servicios.pitidos, 1);
}

} // namespace
