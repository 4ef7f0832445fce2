// The bitmap export as the user runs it: the crop dialog shown by EnviarA, the
// frame drawn with real mouse events, scrolling, and the four buttons with the
// clipboard, the save dialog and the message boxes answered by the test; the texts
// of a saved bitmap read as typed at every zoom.
#include "export/ui/EnviarA.h"
#include "export/ui/ImageCrop.h"

#include "ArchivosPrueba.h"
#include "ControlesDialogo.h"
#include "DibujoExportacion.h"
#include "DiscoPequeno.h"
#include "EnOtroProceso.h"
#include "Lastre.h"
#include "NodoEspecial.h"
#include "PaletaOscura.h"
#include "ServiciosPrueba.h"
#include "canvas/SimboloMueble.h"
#include "platform/ui/BotonImagen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

QWidget* Vista(QDialog& dlg) {
    return Control<QWidget>(dlg, "Picture1");
}

void Clic(QDialog& dlg, const char* boton) {
    QTest::mouseClick(Control<BotonImagen>(dlg, boton), Qt::LeftButton);
}

// A drag on the picture from a to b, in pixels of the picture widget.
void Arrastrar(QDialog& dlg, QPoint a, QPoint b) {
    QWidget* w = Vista(dlg);
    QTest::mousePress(w, Qt::LeftButton, {}, a);
    QTest::mouseMove(w, a);
    QTest::mouseMove(w, b);
    QTest::mouseRelease(w, Qt::LeftButton, {}, b);
}

ImageCrop& Recorte(QDialog& dlg) {
    return dynamic_cast<ImageCrop&>(dlg);
}

int Negros(const QImage& im) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += qGray(im.pixel(x, y)) < 128;
    return n;
}

const QString kPregunta = QStringLiteral("Debe seleccionar un área antes de guardar.\r\n"
                                         "¿Desea seleccionar todo el dibujo?");

class Exportar : public ::testing::Test {
protected:
    Exportar() {
        // A sheet of 1000 by 600 pixels, larger than the viewport both ways.
        d.Picture1().Width = 15000;
        d.Picture1().Height = 9000;
        // One horizontal wall face along pixel row 20, from column 10 to 60.
        Pared(d, 1,
              {{150, 300, 900, 300},
               {150, 300, 150, 300},
               {150, 300, 900, 300},
               {900, 300, 900, 300}});
    }
    void Mostrar(std::function<void(ImageCrop&)> accion) {
        s.dialogos.push_back([accion](QDialog& dlg) { accion(Recorte(dlg)); });
        EnviarA(d);
    }

    Dibujo d;
    ServiciosPrueba s;
};

} // namespace

TEST_F(Exportar, UnDibujoVacioAbreElDialogoConUnaImagenEnBlancoDelTamanoDeLaHoja) {
    Dibujo vacio;
    vacio.Picture1().Width = 15000;
    vacio.Picture1().Height = 9007; // a part of a pixel is a whole pixel
    bool mostrado = false;
    s.dialogos.push_back([&](QDialog& dlg) {
        mostrado = true;
        ImageCrop& c = Recorte(dlg);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Exportación a BitMap"));
        EXPECT_EQ(c.Imagen().size(), QSize(1000, 601));
        EXPECT_EQ(Negros(c.Imagen()), 0);
        EXPECT_EQ(Vista(dlg)->size(), QSize(1000, 601));
        EXPECT_FALSE(c.Seleccion().Shape1.Visible);
        EXPECT_TRUE(c.Seleccion().EstadoSeleccion == EstadoRecorte::Ninguno);
        EXPECT_TRUE(Control<QScrollBar>(dlg, "HScroll1")->isEnabled());
        EXPECT_TRUE(Control<QScrollBar>(dlg, "VScroll1")->isEnabled());
        EXPECT_EQ(Control<BotonImagen>(dlg, "BotonEdicion3")->toolTip(),
                  QStringLiteral("Elimina el rectángulo de selección"));
        for (const char* b : {"BotonEdicion1", "BotonEdicion2", "BttCancelar"})
            Control<BotonImagen>(dlg, b);
    });
    EnviarA(vacio);
    EXPECT_TRUE(mostrado);
}

TEST_F(Exportar, LosElementosSeDibujanEnLaImagen) {
    Mostrar([](ImageCrop& c) {
        EXPECT_EQ(Negros(c.Imagen()), Negros(c.Imagen().copy(0, 20, 1000, 1)));
        EXPECT_GE(Negros(c.Imagen()), 50);
        EXPECT_EQ(qGray(c.Imagen().pixel(30, 20)), 0);
    });
}

namespace {
class ExportarEnEsquema : public Exportar, public testing::WithParamInterface<EsquemaColores> {
protected:
    const PaletaGuardada paleta_;
};
} // namespace

// The picture is black on white whatever the colour scheme: a dark or black one
// gives the sheet light lines and symbols on a dark ground, never the export.
TEST_P(ExportarEnEsquema, LaImagenSigueNegraSobreBlanco) {
    QApplication::setPalette(GetParam().paleta());
    Texto(d, 1, "Salón", 1500, 900, 10);
    const ElementoMueble& mesa = Mueble(d, TipoMueble::Mesa, 1, 4500, 3000);
    const MedidaSimbolo medida = MedirSimbolo(mesa);
    const QRect caja(300, 200, medida.Ancho / 15, medida.Alto / 15);
    Mostrar([&](ImageCrop& c) {
        const QImage& im = c.Imagen();
        int negros = 0, otros = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QRgb p = im.pixel(x, y) & RGB_MASK;
                negros += p == 0;
                otros += p != 0 && p != RGB_MASK;
            }
        EXPECT_EQ(otros, 0);
        EXPECT_GT(Negros(im.copy(caja)), 20);                                       // the table
        EXPECT_GT(negros, Negros(im.copy(0, 20, 1000, 1)) + Negros(im.copy(caja))); // and the text
    });
}

INSTANTIATE_TEST_SUITE_P(Esquemas, ExportarEnEsquema, testing::ValuesIn(kEsquemasOscuros),
                         NombreEsquema);

TEST_F(Exportar, UnaHojaPequenaDesactivaLasBarras) {
    d.Picture1().Width = 8145;
    d.Picture1().Height = 5925;
    Mostrar([](ImageCrop& c) {
        EXPECT_FALSE(Control<QScrollBar>(c, "HScroll1")->isEnabled());
        EXPECT_FALSE(Control<QScrollBar>(c, "VScroll1")->isEnabled());
        // Dragging past the viewport pans nothing.
        Arrastrar(c, {100, 100}, {560, 410});
        EXPECT_EQ(c.Picture1Left(), 0);
        EXPECT_EQ(c.Picture1Top(), 0);
    });
}

TEST_F(Exportar, UnaHojaDemasiadoGrandeSeRechazaAntesDeDibujar) {
    const std::pair<float, float> lados[] = {{1e7f, 15000},
                                             {600000, 15000},
                                             {std::numeric_limits<float>::infinity(), 15000},
                                             {450000, 450000}};
    for (const auto& [ancho, alto] : lados) {
        d.Picture1().Width = ancho;
        d.Picture1().Height = alto;
        s.respuestas.push_back(vbOK);
        EnviarA(d); // no dialog is expected
        ASSERT_FALSE(s.mensajes.empty());
        EXPECT_EQ(s.mensajes.back().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(s.mensajes.back().estilo, vbExclamation);
        EXPECT_TRUE(s.mensajes.back().texto.contains(QStringLiteral("demasiado grande")));
    }
}

TEST_F(Exportar, LasBarrasDesplazanLaImagenPorElPorcentajeDeLoQueSobra) {
    Mostrar([](ImageCrop& c) {
        Control<QScrollBar>(c, "HScroll1")->setValue(50);
        Control<QScrollBar>(c, "VScroll1")->setValue(100);
        EXPECT_FLOAT_EQ(c.Picture1Left(), -(15000 - 8145) * 0.5f);
        EXPECT_FLOAT_EQ(c.Picture1Top(), -(9000 - 5925));
        EXPECT_EQ(Vista(c)->pos(), QPoint(-229, -205));
    });
}

TEST_F(Exportar, UnMarcoNuevoCreceDesdeLaPulsacionYSeRecortaAlSoltar) {
    Mostrar([](ImageCrop& c) {
        QWidget* w = Vista(c);
        QTest::mousePress(w, Qt::LeftButton, {}, {100, 100});
        EXPECT_EQ(c.Seleccion().EstadoSeleccion, EstadoRecorte::Nuevo);
        EXPECT_TRUE(c.Seleccion().Shape1.Visible);
        QTest::mouseMove(w, {150, 130});
        EXPECT_EQ(c.Seleccion().EstadoSeleccion, EstadoRecorte::Seguir);
        EXPECT_EQ(c.Seleccion().Shape1.Left, 1500);
        EXPECT_EQ(c.Seleccion().Shape1.Top, 1500);
        EXPECT_EQ(c.Seleccion().Shape1.Width, 0);
        QTest::mouseMove(w, {300, 200});
        EXPECT_EQ(c.Seleccion().Shape1.Width, 3000);
        EXPECT_EQ(c.Seleccion().Shape1.Height, 1500);
        // Left of the press point the frame keeps its last size.
        QTest::mouseMove(w, {50, 250});
        EXPECT_EQ(c.Seleccion().Shape1.Width, 3000);
        QTest::mouseRelease(w, Qt::LeftButton, {}, {50, 250});
        EXPECT_EQ(c.Seleccion().EstadoSeleccion, EstadoRecorte::Terminado);
        EXPECT_EQ(c.Picture2().size(), QSize(200, 100));
        EXPECT_EQ(c.Picture2(), c.Imagen().copy(100, 100, 200, 100));
    });
}

TEST_F(Exportar, PulsarDentroDelMarcoLoMueveYElRecorteLoSigue) {
    Mostrar([](ImageCrop& c) {
        Arrastrar(c, {100, 100}, {300, 200});
        QWidget* w = Vista(c);
        QTest::mousePress(w, Qt::LeftButton, {}, {200, 150});
        EXPECT_EQ(c.Seleccion().EstadoSeleccion, EstadoRecorte::Mover);
        QTest::mouseMove(w, {200, 150});
        EXPECT_EQ(c.Seleccion().DespX, 1500);
        EXPECT_EQ(c.Seleccion().DespY, 750);
        QTest::mouseMove(w, {20, 90});
        EXPECT_EQ(c.Seleccion().Shape1.Left, -1200);
        EXPECT_EQ(c.Seleccion().Shape1.Top, 600);
        EXPECT_EQ(c.Seleccion().Shape1.Width, 3000);
        QTest::mouseRelease(w, Qt::LeftButton, {}, {20, 90});
        // Partly off the left edge: cropped from 0 with its full width.
        EXPECT_EQ(c.Picture2(), c.Imagen().copy(0, 40, 200, 100));
    });
}

TEST_F(Exportar, UnMarcoQueCrecePasadoElVisorDesplazaUnPasoPorMovimiento) {
    Mostrar([](ImageCrop& c) {
        QWidget* w = Vista(c);
        QTest::mousePress(w, Qt::LeftButton, {}, {400, 300});
        QTest::mouseMove(w, {400, 300});
        QTest::mouseMove(w, {560, 350});
        EXPECT_EQ(Control<QScrollBar>(c, "HScroll1")->value(), 1);
        EXPECT_EQ(Control<QScrollBar>(c, "VScroll1")->value(), 0);
        QTest::mouseMove(w, {570, 420});
        EXPECT_EQ(Control<QScrollBar>(c, "HScroll1")->value(), 2);
        EXPECT_EQ(Control<QScrollBar>(c, "VScroll1")->value(), 1);
        EXPECT_FLOAT_EQ(c.Picture1Left(), -(15000 - 8145) * 0.02f);
        QTest::mouseRelease(w, Qt::LeftButton, {}, {570, 420});
    });
}

TEST_F(Exportar, ReiniciarOcultaElMarcoYLaSiguientePulsacionEmpiezaOtro) {
    Mostrar([](ImageCrop& c) {
        Arrastrar(c, {100, 100}, {300, 200});
        Clic(c, "BotonEdicion3");
        EXPECT_FALSE(c.Seleccion().Shape1.Visible);
        EXPECT_EQ(c.Seleccion().Shape1.Left, 15001);
        EXPECT_TRUE(c.Picture2().isNull());
        QTest::mousePress(Vista(c), Qt::LeftButton, {}, {200, 150});
        EXPECT_EQ(c.Seleccion().EstadoSeleccion, EstadoRecorte::Nuevo);
        QTest::mouseRelease(Vista(c), Qt::LeftButton, {}, {200, 150});
    });
}

TEST_F(Exportar, ElPortapapelesRecibeLaZonaEnmarcada) {
    Mostrar([&](ImageCrop& c) {
        Arrastrar(c, {0, 10}, {100, 30});
        Clic(c, "BotonEdicion1");
        EXPECT_EQ(s.portapapeles.size(), QSize(100, 20));
        EXPECT_EQ(s.portapapeles, c.Imagen().copy(0, 10, 100, 20));
        EXPECT_EQ(qGray(s.portapapeles.pixel(30, 10)), 0); // the wall's face
        EXPECT_TRUE(s.mensajes.empty());
    });
}

TEST_F(Exportar, SinMarcoPreguntaYNoLoDejaTodoComoEstaba) {
    // Never framed, framed by a bare click (no size), and cleared by Reiniciar.
    const std::vector<std::function<void(ImageCrop&)>> sinMarco = {
        [](ImageCrop&) {},
        [](ImageCrop& c) {
            QTest::mouseClick(Vista(c), Qt::LeftButton, {}, {100, 100});
            EXPECT_TRUE(c.Seleccion().Shape1.Visible);
        },
        [](ImageCrop& c) {
            Arrastrar(c, {100, 100}, {300, 200});
            Clic(c, "BotonEdicion3");
        },
    };
    for (const auto& preparar : sinMarco) {
        for (const char* boton : {"BotonEdicion1", "BotonEdicion2"}) {
            s.mensajes.clear();
            s.respuestas.push_back(vbNo);
            Mostrar([&](ImageCrop& c) {
                preparar(c);
                Clic(c, boton);
                EXPECT_TRUE(c.isVisible());
            });
            ASSERT_EQ(s.mensajes.size(), 1u) << boton;
            EXPECT_EQ(s.mensajes[0].texto, kPregunta);
            EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Selección de área"));
            EXPECT_EQ(s.mensajes[0].estilo, vbYesNo + vbQuestion);
            EXPECT_TRUE(s.portapapeles.isNull());
            EXPECT_TRUE(s.peticiones.empty());
        }
    }
}

TEST_F(Exportar, SiTomaLaImagenEntera) {
    s.respuestas.push_back(vbYes);
    Mostrar([&](ImageCrop& c) {
        Clic(c, "BotonEdicion1");
        EXPECT_TRUE(c.Seleccion().Shape1.Visible);
        EXPECT_EQ(c.Seleccion().EstadoSeleccion, EstadoRecorte::Terminado);
        EXPECT_EQ(s.portapapeles, c.Imagen());
    });
}

TEST_F(Exportar, GuardarEscribeUnMapaDeBitsDeUnBitPorElDialogoDeGuardar) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("plano.bmp"));
    s.archivos = {ruta, QString(), ruta};
    Mostrar([&](ImageCrop& c) {
        Arrastrar(c, {0, 10}, {100, 30});
        Clic(c, "BotonEdicion2");
        Clic(c, "BotonEdicion2"); // cancelled: nothing, no message
        Clic(c, "BotonEdicion2");
    });
    ASSERT_EQ(s.peticiones.size(), 3u);
    const PeticionArchivo& p = s.peticiones[0];
    EXPECT_TRUE(p.guardar);
    EXPECT_EQ(p.filtro, QStringLiteral("Mapa de Bits de Windows (*.bmp)|*.bmp"));
    EXPECT_EQ(p.extension, QStringLiteral("bmp"));
    // No "Planzor" folder beside the program: the home folder, and no name.
    ASSERT_FALSE(QFileInfo::exists(CarpetaPrograma() + QStringLiteral("/Planzor")));
    EXPECT_EQ(p.carpeta, QDir::homePath());
    EXPECT_EQ(p.nombre, QString());
    // The name chosen last is offered again while the dialog stays open.
    EXPECT_EQ(s.peticiones[1].carpeta, QDir::homePath());
    EXPECT_EQ(s.peticiones[1].nombre, ruta);
    EXPECT_TRUE(s.mensajes.empty());

    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 62);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(uchar(b[28]), 1); // bits per pixel
    const QImage leida = QImage::fromData(b, "BMP");
    EXPECT_EQ(leida.size(), QSize(100, 20));
    EXPECT_EQ(qGray(leida.pixel(30, 10)), 0);
    EXPECT_EQ(qGray(leida.pixel(5, 10)), 255);
}

TEST_F(Exportar, UnArchivoQueNoSePuedeEscribirSeAvisaPorSuNombre) {
    const QString ruta = QStringLiteral("/no/existe/plano.bmp");
    s.archivos = {ruta};
    s.respuestas.push_back(vbOK);
    Mostrar([&](ImageCrop& c) {
        Arrastrar(c, {0, 10}, {100, 30});
        Clic(c, "BotonEdicion2");
        EXPECT_TRUE(c.isVisible());
    });
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(s.mensajes[0].texto.contains(ruta));
}

// "Guardar" onto a bitmap that may not be replaced: refused by name, the old file
// whole and the dialog still open.
class ExportarSinReemplazar : public Exportar {
protected:
    void GuardarSobre(const QString& ruta, const QByteArray& viejo) {
        GuardarConAviso(ruta);
        EXPECT_EQ(LeerArchivo(ruta), viejo);
    }
    void GuardarConAviso(const QString& ruta) {
        s.archivos = {ruta};
        s.respuestas.push_back(vbOK);
        Mostrar([&](ImageCrop& c) {
            Arrastrar(c, {10, 10}, {390, 290}); // some 13 KB
            Clic(c, "BotonEdicion2");
            EXPECT_TRUE(c.isVisible());
        });
        ASSERT_EQ(s.mensajes.size(), 1u);
        EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Aviso"));
        EXPECT_TRUE(s.mensajes[0].texto.contains(ruta)) << s.mensajes[0].texto.toStdString();
        s.mensajes.clear();
    }
};

// A pipe, a socket or a device, even behind a link, stays what it was.
class ExportarSobreNodo : public ExportarSinReemplazar,
                          public ::testing::WithParamInterface<Nodo> {};

TEST_P(ExportarSobreNodo, ElNodoQueda) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("plano.bmp"));
    const NodoEspecial nodo(ruta, GetParam());
    if (!nodo.Hecho())
        GTEST_SKIP() << nodo.Motivo();
    GuardarConAviso(ruta);
    EXPECT_TRUE(nodo.Sigue());
}

INSTANTIATE_TEST_SUITE_P(Nodos, ExportarSobreNodo, ::testing::ValuesIn(kNodosEspeciales),
                         [](const auto& caso) { return NombreNodo(caso.param); });

TEST_F(ExportarSinReemplazar, UnMapaDeBitsDeSoloLecturaQueda) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("plano.bmp"));
    const QByteArray viejo = "BM de antes";
    EscribirArchivo(ruta, viejo);
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    GuardarSobre(ruta, viejo);
}

TEST_F(ExportarSinReemplazar, EnUnDiscoLlenoElMapaDeBitsAnteriorQueda) {
    const QByteArray viejo = "BM de antes";
    EnDiscoLleno(QStringLiteral("plano.bmp"), viejo,
                 [&](const QString& ruta) { GuardarSobre(ruta, viejo); });
}

TEST_F(Exportar, SalirCierraElDialogoYLaSiguienteExportacionEmpiezaEnBlanco) {
    Mostrar([](ImageCrop& c) {
        Arrastrar(c, {100, 100}, {300, 200});
        Clic(c, "BttCancelar");
        EXPECT_FALSE(c.isVisible());
    });
    d.Pared.Descargar(1);
    Mostrar([](ImageCrop& c) {
        EXPECT_EQ(Negros(c.Imagen()), 0);
        EXPECT_FALSE(c.Seleccion().Shape1.Visible);
    });
}

namespace {

struct TextoEscrito {
    const char* texto;
    float left, top;
};

// The texts as typed: each in the picture's font at its size, drawn without
// antialiasing, the top-left corner of its first cell at its place.
QImage Escritos(QSize tamano, double puntos, const std::vector<TextoEscrito>& textos) {
    QImage im(tamano, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    QFont letra;
    letra.setPointSizeF(puntos);
    letra.setStyleStrategy(QFont::NoAntialias);
    p.setFont(letra);
    p.setPen(Qt::black);
    const double ascenso = QFontMetricsF(letra, &im).ascent();
    for (const TextoEscrito& t : textos)
        p.drawText(QPointF(t.left / 15, t.top / 15 + ascenso), QString::fromUtf8(t.texto));
    return im;
}

} // namespace

TEST_F(Exportar, LosTextosGuardadosSeLeenComoSeEscribieronEnCadaZoom) {
    const std::vector<TextoEscrito> textos = {{"Baño", 150, 150}, {"Dormitorio", 1500, 600}};
    for (double zoom : {0.5, 1.0, 1.5}) {
        SCOPED_TRACE(zoom);
        Dibujo plano;
        plano.Picture1().Width = 4500;
        plano.Picture1().Height = 1500;
        for (size_t i = 0; i < textos.size(); ++i)
            Texto(plano, int16_t(i + 1), textos[i].texto, textos[i].left, textos[i].top, 12 * zoom);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("textos.bmp"));
        s.archivos = {ruta};
        s.respuestas.push_back(vbYes); // nothing framed: the whole picture
        s.dialogos.push_back([&](QDialog& dlg) {
            const QImage& imagen = Recorte(dlg).Imagen();
            // What the dialog shows is what is saved: no grey stroke to lose.
            int grises = 0;
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = 0; x < imagen.width(); ++x) {
                    const int g = qGray(imagen.pixel(x, y));
                    grises += g != 0 && g != 255;
                }
            EXPECT_EQ(grises, 0);
            Clic(dlg, "BotonEdicion2");
        });
        EnviarA(plano);

        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QImage guardada = QImage::fromData(f.readAll(), "BMP");
        ASSERT_EQ(guardada.size(), QSize(300, 100));
        const QImage escrita = Escritos(guardada.size(), 12 * zoom, textos);
        ASSERT_GT(Negros(escrita), 20);
        int distintos = 0;
        for (int y = 0; y < guardada.height(); ++y)
            for (int x = 0; x < guardada.width(); ++x)
                distintos +=
                    (qGray(guardada.pixel(x, y)) < 128) != (qGray(escrita.pixel(x, y)) < 128);
        EXPECT_EQ(distintos, 0) << "of " << Negros(escrita) << " black pixels";
    }
}

namespace {

const QString kSinMemoriaParaExportar =
    QStringLiteral("No hay memoria suficiente para exportar el área de dibujo como mapa de bits.");
const QString kSinMemoriaParaCopiar =
    QStringLiteral("No hay memoria suficiente para copiar el mapa de bits al portapapeles.");
const QString kSinMemoriaParaGuardar =
    QStringLiteral("No hay memoria suficiente para guardar el mapa de bits.");

// The export of a sheet of `lado` by `alto` pixels in a fresh process whose
// memory is bounded. Each answers 1 when the user was told, by an "Aviso", that
// memory ran short, and nothing else happened.
class ExportarSinMemoria : public Exportar {
public:
    using Exportar::d;
    using Exportar::s;
    void TestBody() override {}
    ExportarSinMemoria(int ancho, int alto) {
        d.Picture1().Width = float(ancho * 15);
        d.Picture1().Height = float(alto * 15);
    }
    // The messages were these, each an "Aviso" but the question on a missing frame.
    bool Mensajes(const std::vector<QString>& textos) const {
        if (s.mensajes.size() != textos.size())
            return false;
        for (size_t i = 0; i < textos.size(); ++i) {
            const QString titulo = textos[i] == kPregunta ? QStringLiteral("Selección de área")
                                                          : QStringLiteral("Aviso");
            if (s.mensajes[i].texto != textos[i] || s.mensajes[i].titulo != titulo)
                return false;
        }
        return true;
    }
    void Callar() {
        s.mensajes.clear();
        s.peticiones.clear();
    }
};

// A picture the bound cannot hold, though it is not too large to export.
const EnOtroProceso kExportarSinMemoria("ExportarSinMemoria", [](const QString&) {
    ExportarSinMemoria e(32767, 4096);
    e.s.respuestas.push_back(vbOK);
    EnviarA(e.d); // no dialog is expected
    const bool bien = e.Mensajes({kSinMemoriaParaExportar});
    e.Callar();
    return bien ? 1 : 0;
});

// A picture that fits once, not twice: the whole of it framed is copied for the
// clipboard or the file, and cannot be.
const EnOtroProceso kRecorteSinMemoria("RecorteSinMemoria", [](const QString&) {
    ExportarSinMemoria e(8192, 8192);
    e.s.respuestas = {vbYes, vbOK, vbOK};
    e.s.dialogos.push_back([](QDialog& dlg) {
        Clic(dlg, "BotonEdicion1");
        Clic(dlg, "BotonEdicion2");
    });
    EnviarA(e.d);
    const bool bien = e.Mensajes({kPregunta, kSinMemoriaParaCopiar, kSinMemoriaParaGuardar}) &&
                      e.s.portapapeles.isNull() && e.s.peticiones.empty();
    e.Callar();
    return bien ? 1 : 0;
});

// The whole picture framed and its crop made, for the clipboard, with too little
// memory left for its bitmap: the bitmap at the path in `ruta` stays as it was.
const EnOtroProceso kMapaDeBitsSinMemoria("MapaDeBitsSinMemoria", [](const QString& ruta) {
    ExportarSinMemoria e(4096, 4096);
    const QByteArray viejo = LeerArchivo(ruta);
    e.s.archivos = {ruta};
    e.s.respuestas = {vbYes, vbOK};
    e.s.dialogos.push_back([](QDialog& dlg) {
        Clic(dlg, "BotonEdicion1");
        // Its bitmap takes 2 MiB.
        DejarSoloLibre(qint64(1) << 20);
        Clic(dlg, "BotonEdicion2");
    });
    EnviarA(e.d);
    const bool bien =
        e.Mensajes({kPregunta, QStringLiteral("No hay memoria suficiente para guardar el mapa "
                                              "de bits en el archivo\r\n") +
                                   QDir::toNativeSeparators(ruta)}) &&
        e.s.portapapeles.size() == QSize(4096, 4096) && LeerArchivo(ruta) == viejo;
    e.Callar();
    return bien ? 1 : 0;
});

} // namespace

// Every step of the export that takes memory in proportion to the picture says
// so when it runs short: the picture, the crop for the clipboard or the file,
// and the bitmap written; the file that was there stays.
TEST(ExportarConPocaMemoria, CadaPasoLoDiceYNadaCambia) {
    if (!EnOtroProceso::kMemoriaAcotada)
        GTEST_SKIP() << "the child's memory is not bounded";
    EXPECT_EQ(kExportarSinMemoria(QString()), 1);
    EXPECT_EQ(kRecorteSinMemoria(QString()), 1);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("plano.bmp"));
    EscribirArchivo(ruta, "BM de antes");
    EXPECT_EQ(kMapaDeBitsSinMemoria(ruta), 1);
    EXPECT_EQ(LeerArchivo(ruta), QByteArray("BM de antes"));
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList({"plano.bmp"}));
}
