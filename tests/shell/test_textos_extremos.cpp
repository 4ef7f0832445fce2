// Free text labels fed what a keyboard or the clipboard can give: nothing, a text
// longer than the box holds, characters Windows-1252 lacks, line breaks and tabs.
// The label keeps what the drawing file can hold, refusing the rest with a beep,
// and saving and opening the drawing gives the same label back.
#include "VentanaPrueba.h"
#include "platform/ui/BotonImagen.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/PanelPaletas.h"
#include "shell/Planzor.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kLargoCaja = 32767; // what one label holds

// How the text reaches the label.
enum class Via { Teclas, Pegado };

struct Caso {
    const char* nombre;
    double zoom;
    Via via;
    QString entrada;
    QString etiqueta; // what the label then holds
    int pitidos;
};

std::vector<Caso> Casos() {
    const QString largo(100000, QLatin1Char('a'));
    const QString ajenos = QString::fromUtf8("Cocina 日本 € ő x😀");
    return {
        {"vacía", 0.5, Via::Teclas, QString(), QStringLiteral("Texto Libre(1)"), 0},
        {"Windows-1252 entero", 0.5, Via::Teclas, QString::fromUtf8("Baño ñ € œ Ÿ ‰ «»"),
         QString::fromUtf8("Baño ñ € œ Ÿ ‰ «»"), 0},
        {"cien mil pegados", 1.5, Via::Pegado, largo, largo.left(kLargoCaja), 1},
        {"cien mil pegados lejos", 0.5, Via::Pegado, largo, largo.left(kLargoCaja), 1},
        {"ajenos tecleados", 0.5, Via::Teclas, ajenos, QString::fromUtf8("Cocina  €  x"), 4},
        {"ajenos pegados", 0.5, Via::Pegado, ajenos, QString::fromUtf8("Cocina  €  x"), 1},
        // One line: breaks and tabs become blanks, as the file would make them.
        {"saltos y tabuladores", 0.5, Via::Pegado, QStringLiteral("Sala\r\ncomedor\tnorte"),
         QStringLiteral("Sala  comedor norte"), 0},
    };
}

class TextosExtremos : public VentanaMostrada<Planzor> {
protected:
    QTemporaryDir dir;

    // A new text from the divisions palette, with the focus: its control, which
    // it keeps from then on.
    ControlTextoLibre* Nuevo() {
        const int16_t n = d.NumTexto;
        QTest::mouseClick(w.Paletas()->BttUsuario(3), Qt::LeftButton);
        return PrestadoTexto(*w.Picture1(), n);
    }
    static void Entrar(ControlTextoLibre* t, Via via, const QString& texto) {
        if (via == Via::Pegado) {
            QGuiApplication::clipboard()->setText(texto);
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        // One key a character, a pair of surrogates being one character.
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const qsizetype n = texto[i].isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, texto.mid(i, n), Qt::NoModifier);
            i += n - 1;
        }
    }
    // The box shows its element's text, within the sizes a widget can take.
    void EnPaso(ControlTextoLibre* t, const QString& etiqueta) {
        const ElementoTextoLibre& e = d.TextoLibre.Leer(t->Index());
        EXPECT_EQ(e.Text, etiqueta);
        EXPECT_EQ(t->text(), etiqueta);
        EXPECT_TRUE(std::isfinite(e.Width) && e.Width > 0);
        EXPECT_TRUE(std::isfinite(e.Height) && e.Height > 0);
        EXPECT_EQ(t->width(), std::lround(e.Width / 15));
        EXPECT_LE(t->width(), QWIDGETSIZE_MAX);
    }
    // "Guardar", "Nuevo" and "Abrir" on the toolbar.
    void GuardarYAbrir() {
        const QString ruta = dir.filePath(QStringLiteral("textos.plv"));
        servicios.archivos.push_back(ruta);
        Orden(2);
        servicios.respuestas.push_back(vbYes);
        Orden(0);
        ASSERT_FALSE(d.TextoLibre.Existe(1));
        servicios.archivos.push_back(ruta);
        Orden(1);
    }
};

TEST_F(TextosExtremos, LaEtiquetaGuardaLoQueElArchivoDevuelve) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        d.FactorZoomActual = c.zoom;
        ControlTextoLibre* t = Nuevo();
        ASSERT_NE(t, nullptr);
        const int pitidos = servicios.pitidos;
        Entrar(t, c.via, c.entrada);
        QTest::mouseClick(w.Picture1(), Qt::LeftButton, {}, QPoint(300, 300)); // the focus goes
        EXPECT_FALSE(t->hasFocus());
        EXPECT_EQ(servicios.pitidos - pitidos, c.pitidos);
        EnPaso(t, c.etiqueta);

        GuardarYAbrir();
        ControlTextoLibre* abierto = SobreTexto(*w.Picture1(), d, 1);
        ASSERT_NE(abierto, nullptr);
        EnPaso(abierto, c.etiqueta);
        EXPECT_EQ(servicios.pitidos - pitidos, c.pitidos);
        servicios.respuestas.push_back(vbYes);
        Orden(0);
    }
}

TEST_F(TextosExtremos, UnaEtiquetaLlenaNoTomaMasTeclas) {
    ControlTextoLibre* t = Nuevo();
    ASSERT_NE(t, nullptr);
    Entrar(t, Via::Pegado, QString(kLargoCaja - 1, QLatin1Char('m')));
    EXPECT_EQ(servicios.pitidos, 0);
    QTest::keyClicks(t, QStringLiteral("no"));
    EXPECT_EQ(servicios.pitidos, 1);
    EnPaso(t, QString(kLargoCaja - 1, QLatin1Char('m')) + QLatin1Char('n'));
    // Keys that take characters out still work.
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Backspace);
    EnPaso(t, QString(kLargoCaja - 2, QLatin1Char('m')));
    EXPECT_EQ(servicios.pitidos, 1);
}

// A drawing written by hand may hold what the box cannot: the label keeps what the
// box shows, so that saving writes what was on the sheet.
TEST_F(TextosExtremos, UnArchivoConUnaEtiquetaQueLaCajaNoAdmite) {
    const QString ruta = dir.filePath(QStringLiteral("mano.plv"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Cabecera]\r\nNumTexto=3\r\n[TextoLibre(1)]\r\nLeft=100\r\nTop=100\r\nText=");
    f.write(QByteArray(40000, 'z'));
    f.write("\r\n[TextoLibre(2)]\r\nLeft=100\r\nTop=900\r\nText=a\x01"
            "b\x81"
            "c\r\n");
    f.close();
    servicios.archivos.push_back(ruta);
    Orden(1);
    // Under the pointer, each gets its control.
    ControlTextoLibre* largo = SobreTexto(*w.Picture1(), d, 1);
    ASSERT_NE(largo, nullptr);
    EnPaso(largo, QString(kLargoCaja, QLatin1Char('z')));
    ControlTextoLibre* raro = SobreTexto(*w.Picture1(), d, 2);
    ASSERT_NE(raro, nullptr);
    EnPaso(raro, QStringLiteral("a b c"));
}

} // namespace
