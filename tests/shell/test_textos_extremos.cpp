// Free text labels fed what a keyboard, the clipboard, a drop or an input method
// can give: nothing, a text longer than the box holds, characters the drawing's
// encoding lacks, line breaks and tabs; and labels that a file gives. The label
// takes from the keys what the drawing file can hold, refusing the rest with a
// beep, as one more step for undo, keeps what the file gave it, and saving and
// opening the drawing gives the same label back.
#include "VentanaPrueba.h"
#include "drawing/MedidasAdmitidas.h"
#include "platform/ui/BotonImagen.h"
#include "sheet/Desplazamiento.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/PanelPaletas.h"
#include "shell/Planzor.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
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

// Where the box's cursor stands, in the box.
QPoint AlCursor(const ControlTextoLibre* t) {
    return t->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// The ways a text comes into a label's box otherwise than key by key.
struct Forma {
    const char* nombre;
    void (*traer)(ControlTextoLibre* t, const QString& texto);
    int quita = 0; // the characters before the cursor it puts the text in place of
};

void PegarConCtrlV(ControlTextoLibre* t, const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
}

void PegarConMayusInsert(ControlTextoLibre* t, const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(t, Qt::Key_Insert, Qt::ShiftModifier);
}

// "Pegar" in the box's own menu, opened at the cursor.
void PegarConElMenu(ControlTextoLibre* t, const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
    const QPoint p = AlCursor(t);
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, p, t->mapToGlobal(p));
    QCoreApplication::sendEvent(t, &pedido);
    QMenu* menu = nullptr;
    ASSERT_TRUE(Llega([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction* pegar = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste") ||
            a->text().contains(QLatin1String("Paste")) ||
            a->text().contains(QLatin1String("Pegar")))
            pegar = a;
    ASSERT_NE(pegar, nullptr);
    pegar->trigger();
    menu->close();
}

// Text dragged from another program and dropped at the cursor.
void Soltar(ControlTextoLibre* t, const QString& texto) {
    QMimeData datos;
    datos.setText(texto);
    const QPoint p = AlCursor(t);
    QDragEnterEvent entra(p, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t, &entra);
    QDragMoveEvent mueve(p, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t, &mueve);
    QDropEvent suelta(QPointF(p), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t, &suelta);
    EXPECT_TRUE(suelta.isAccepted());
}

// An input method's composed text, committed.
void Componer(ControlTextoLibre* t, const QString& texto) {
    QInputMethodEvent metodo;
    metodo.setCommitString(texto);
    QCoreApplication::sendEvent(t, &metodo);
}

// An input method's text put in place of the two characters before the cursor.
void ComponerEnLugar(ControlTextoLibre* t, const QString& texto) {
    QInputMethodEvent metodo;
    metodo.setCommitString(texto, -2, 2);
    QCoreApplication::sendEvent(t, &metodo);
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

// A drawing written by hand, its labels' lines in order.
QString Escrito(QTemporaryDir& dir, const QByteArray& textos, int numTexto) {
    const QString ruta = dir.filePath(QStringLiteral("escrito.plv"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("[Cabecera]\r\nNumTexto=" + QByteArray::number(numTexto) + "\r\n" + textos);
    return ruta;
}

// One label at (100, 100) holding texto.
QByteArray UnaEtiqueta(const QByteArray& texto) {
    return "[TextoLibre(1)]\r\nLeft=100\r\nTop=100\r\nText=" + texto + "\r\n";
}

class EtiquetasYCodificacion : public TextosExtremos {
protected:
    // The drawing at ruta opened, and the pointer brought over its label 1.
    ControlTextoLibre* AbrirYPasar(const QString& ruta) {
        servicios.archivos.push_back(ruta);
        Orden(1);
        return SobreTexto(*w.Picture1(), d, 1);
    }
    // A click into the label, its cursor at the end, and texto typed key by key.
    void Teclear(ControlTextoLibre* t, const QString& texto) {
        QTest::mouseClick(t, Qt::LeftButton);
        QTest::keyClick(t, Qt::Key_End);
        Entrar(t, Via::Teclas, texto);
    }
    // "Guardar" to ruta, and the drawing opened again from it.
    void GuardarYVolver(const QString& ruta) {
        servicios.archivos.push_back(ruta);
        Orden(2);
        servicios.archivos.push_back(ruta);
        Orden(1);
    }
    static QByteArray Bytes(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// What a label of a UTF-8 drawing holds stays, whatever the pointer and the keys
// do, and undo gives back what was typed.
TEST_F(EtiquetasYCodificacion, UnaEtiquetaUtf8ConservaSusLetras) {
    const QString salon = QString::fromUtf8("Salón → Ω Łódź");
    ControlTextoLibre* t = AbrirYPasar(Escrito(dir, UnaEtiqueta(salon.toUtf8()), 2));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), salon);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, salon);

    Teclear(t, QStringLiteral("x"));
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, salon + QLatin1Char('x'));
    QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, salon);
    Entrar(t, Via::Teclas, QString::fromUtf8(" Ω"));
    EXPECT_EQ(servicios.pitidos, 0);

    const QString ruta = dir.filePath(QStringLiteral("salon.plv"));
    GuardarYVolver(ruta);
    EXPECT_TRUE(Bytes(ruta).contains("Text=" + salon.toUtf8() + " \xCE\xA9\r\n"));
    EXPECT_EQ(d.CodificacionArchivo, Codificacion::Utf8);
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, salon + QString::fromUtf8(" Ω"));
}

// A typed character goes in when the drawing's encoding holds it; when it does
// not, the key is refused with one beep, and undo still works.
TEST_F(EtiquetasYCodificacion, LaTeclaSegunLaCodificacionDelDibujo) {
    const QString bano = QString::fromUtf8("Baño");
    const struct {
        const char* nombre;
        QByteArray archivo; // the label's text in the file
        Codificacion codificacion;
        QString queda;
        int pitidos;
    } casos[] = {
        {"UTF-8", bano.toUtf8(), Codificacion::Utf8, bano + QString::fromUtf8("xΩ"), 0},
        {"Windows-1252", "Ba\xF1o", Codificacion::Ansi, bano + QLatin1Char('x'), 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int pitidos = servicios.pitidos;
        ControlTextoLibre* t = AbrirYPasar(Escrito(dir, UnaEtiqueta(c.archivo), 2));
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(d.CodificacionArchivo, c.codificacion);
        Teclear(t, QString::fromUtf8("xΩ"));
        EXPECT_EQ(t->text(), c.queda);
        EXPECT_EQ(servicios.pitidos - pitidos, c.pitidos);
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, bano);
        Entrar(t, Via::Teclas, QString::fromUtf8("xΩ"));

        GuardarYVolver(dir.filePath(QStringLiteral("bano.plv")));
        EXPECT_EQ(d.CodificacionArchivo, c.codificacion);
        EXPECT_EQ(d.TextoLibre.Leer(1).Text, c.queda);
        EXPECT_EQ(servicios.pitidos - pitidos, 2 * c.pitidos);
    }
}

// A drawing written by hand may hold what the box would not take from the keys:
// the labels keep it, and saving writes it back.
TEST_F(EtiquetasYCodificacion, UnArchivoConLoQueLaCajaNoTomaDeLasTeclas) {
    const QString largo(40000, QLatin1Char('z'));
    const QString raro = QStringLiteral("a\x01"
                                        "b\x81"
                                        "c");
    const QString ruta =
        Escrito(dir,
                UnaEtiqueta(largo.toLatin1()) +
                    "[TextoLibre(2)]\r\nLeft=100\r\nTop=900\r\nText=" + raro.toLatin1() + "\r\n",
                3);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "abierto" : "guardado y abierto");
        // Under the pointer, each gets its control.
        servicios.archivos.push_back(ruta);
        Orden(1);
        ControlTextoLibre* t = SobreTexto(*w.Picture1(), d, 1);
        ASSERT_NE(t, nullptr);
        // Longer than a user may type: the box holds what can be seen of it.
        EXPECT_TRUE(d.TextoLibre.Leer(1).Text == largo);
        EXPECT_TRUE(t->Parte() && largo.startsWith(t->text()));
        t = SobreTexto(*w.Picture1(), d, 2);
        ASSERT_NE(t, nullptr);
        EnPaso(t, raro);
        servicios.archivos.push_back(ruta);
        Orden(2);
    }
    EXPECT_EQ(servicios.pitidos, 0);
}

// A label of millions of characters, from a file: the box shows what can be seen
// of it, no wider than a widget can be, and saving writes it back whole.
TEST_F(EtiquetasYCodificacion, UnaEtiquetaDeMillonesSeVeYSeGuardaEntera) {
    const QByteArray trozo = "Ma\xF1"
                             "ana llueve en el sal\xF3"
                             "n. ";
    const QByteArray largo = trozo.repeated(5000000 / trozo.size()) + "Fin";
    const QString texto = QString::fromLatin1(largo);
    // The same label cut far past the window's edge looks the same in it.
    const QByteArray corto = largo.left(20000).trimmed();
    QImage vistas[2];
    for (const QByteArray* etiqueta : {&corto, &largo}) {
        servicios.archivos.push_back(Escrito(dir, UnaEtiqueta(*etiqueta), 2));
        Orden(1);
        ASSERT_TRUE(d.TextoLibre.Existe(1));
        const ElementoTextoLibre& t = d.TextoLibre.Leer(1);
        EXPECT_EQ(t.Text.size(), etiqueta->size());
        EXPECT_LE(CajaTexto::CajaDe(t).width(), QWIDGETSIZE_MAX);
        vistas[etiqueta == &largo] = w.Picture1()->grab(QRect(0, 0, 900, 200)).toImage();
    }
    EXPECT_EQ(vistas[0], vistas[1]);
    EXPECT_GE(d.TextoLibre.Leer(1).Left + d.TextoLibre.Leer(1).Width, kLadoMaximoHoja);

    const QString ruta = dir.filePath(QStringLiteral("largo.plv"));
    GuardarYVolver(ruta);
    EXPECT_TRUE(Bytes(ruta).contains("Text=" + largo + "\r\n"));
    EXPECT_EQ(d.TextoLibre.Leer(1).Text, texto);
}

// A label of millions of characters, which only a file gives, lends the pointer
// a box that holds what can be seen of it: there it is read-only, every change
// refused with a beep, and saving writes it back whole.
TEST_F(EtiquetasYCodificacion, UnaEtiquetaDeMillonesSoloSeLeeEnSuCaja) {
    const QByteArray largo = QByteArray("Pasillo norte ").repeated(3000000 / 14) + "Fin";
    const QString texto = QString::fromLatin1(largo);
    ControlTextoLibre* t = AbrirYPasar(Escrito(dir, UnaEtiqueta(largo), 2));
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->text().size(), texto.size());
    EXPECT_TRUE(texto.startsWith(t->text()));
    const QString visto = t->text();
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(30, 5));
    ASSERT_TRUE(t->hasFocus());

    const struct {
        const char* nombre;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        int pitidos;
    } casos[] = {
        {"letra", Qt::Key_X, Qt::NoModifier, 1},
        {"retroceso", Qt::Key_Backspace, Qt::NoModifier, 1},
        {"pegar", Qt::Key_V, Qt::ControlModifier, 1},
        {"deshacer", Qt::Key_Z, Qt::ControlModifier, 0},
        {"al final", Qt::Key_End, Qt::NoModifier, 0},
        {"letra al final", Qt::Key_Y, Qt::NoModifier, 1},
        {"todo", Qt::Key_A, Qt::ControlModifier, 0},
        {"cortar", Qt::Key_X, Qt::ControlModifier, 1},
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("pegado"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int pitidos = servicios.pitidos;
        QTest::keyClick(t, c.tecla, c.mod);
        EXPECT_EQ(servicios.pitidos - pitidos, c.pitidos);
        EXPECT_TRUE(t->text() == visto);
        EXPECT_TRUE(d.TextoLibre.Leer(1).Text == texto);
    }
    // Nor does anything come in otherwise.
    for (const Forma& forma : {Forma{"menú", PegarConElMenu}, Forma{"soltado", Soltar},
                               Forma{"método de entrada", Componer}}) {
        SCOPED_TRACE(forma.nombre);
        const int pitidos = servicios.pitidos;
        forma.traer(t, QString::fromUtf8("pegado\tΩ"));
        EXPECT_EQ(servicios.pitidos - pitidos, 1);
        EXPECT_TRUE(t->text() == visto);
        EXPECT_TRUE(d.TextoLibre.Leer(1).Text == texto);
    }
    // A wide sheet scrolled far to the right: the box, which the text keeps,
    // shows it as far as the viewport reaches.
    FijarAnchoHoja(d, 600000);
    w.AplicarVista();
    w.HScroll1()->setValue(w.HScroll1()->maximum());
    const auto derecha = [&] {
        return w.Picture1()->mapFrom(w.ContImagen(), QPoint(w.ContImagen()->width(), 0)).x();
    };
    EXPECT_TRUE(Llega([&] { return derecha() > 20000; }));
    ASSERT_EQ(PrestadoTexto(*w.Picture1(), 1), t);
    EXPECT_GE(t->x() + t->fontMetrics().horizontalAdvance(t->text()), derecha());
    EXPECT_TRUE(texto.startsWith(t->text()) && t->text().size() < texto.size());

    const QString ruta = dir.filePath(QStringLiteral("largo.plv"));
    GuardarYVolver(ruta);
    EXPECT_TRUE(Bytes(ruta).contains("Text=" + largo + "\r\n"));
    EXPECT_TRUE(d.TextoLibre.Leer(1).Text == texto);
}

class TextoTraido : public EtiquetasYCodificacion {
protected:
    // What a new label's box holds at each step, and the beeps: "Sala" typed, and
    // selected with seleccion, texto brought in the way forma, undo twice, redo
    // twice, "!" typed and undo.
    struct Rastro {
        std::vector<QString> textos;
        int pitidos = 0;

        // The steps as they read, a long text by its start and its length.
        std::vector<std::string> Pasos() const {
            std::vector<std::string> pasos;
            for (const QString& t : textos)
                pasos.push_back(t.size() <= 40 ? t.toStdString()
                                               : t.left(40).toStdString() + "... (" +
                                                     std::to_string(t.size()) + ")");
            return pasos;
        }
    };
    Rastro Seguir(const Forma& forma, const QString& texto, bool seleccion) {
        Rastro r;
        ControlTextoLibre* t = Nuevo();
        if (!t) {
            ADD_FAILURE() << "sin etiqueta";
            return r;
        }
        Entrar(t, Via::Teclas, QStringLiteral("Sala"));
        if (seleccion)
            QTest::keyClick(t, Qt::Key_Home, Qt::ShiftModifier);
        const int pitidos = servicios.pitidos;
        const auto anotar = [&] {
            r.textos.push_back(t->text());
            EXPECT_TRUE(d.TextoLibre.Leer(t->Index()).Text == t->text()) << r.textos.size();
        };
        forma.traer(t, texto);
        anotar();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
            anotar();
        }
        for (int i = 0; i < 2; ++i) {
            QTest::keySequence(t, QKeySequence(QKeySequence::Redo));
            anotar();
        }
        Entrar(t, Via::Teclas, QStringLiteral("!"));
        anotar();
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        anotar();
        r.pitidos = servicios.pitidos - pitidos;
        servicios.respuestas.push_back(vbYes);
        Orden(0);
        return r;
    }
};

// What the box keeps of a text that it takes only in part (a tab, a character
// the drawing's encoding lacks, more than the box holds) goes in as the same
// text already cut would: undo and redo step through it alike, and only what
// is refused beeps, once.
TEST_F(TextoTraido, LoQueLaCajaRecortaSeDeshaceComoLoDemas) {
    const Forma formas[] = {
        {"Ctrl+V", PegarConCtrlV},
        {"Mayús+Insert", PegarConMayusInsert},
        {"menú", PegarConElMenu},
        {"soltado", Soltar},
        {"método de entrada", Componer},
        {"método de entrada en lugar de lo anterior", ComponerEnLugar, 2},
    };
    const struct {
        const char* nombre;
        QString entrada;
        QString cortada; // what the box keeps of it
        int pitidos;
        bool seleccion = false;
        bool llena = false; // the box keeps as much as fills it
    } casos[] = {
        {"tabulador y salto", QStringLiteral("\tnorte x\r\n"), QStringLiteral(" norte x  "), 0},
        {"ajenos", QString::fromUtf8("\tnorte 日本x"), QStringLiteral(" norte x"), 1},
        {"más de lo que cabe", QString(40000, QLatin1Char('m')), QString(), 1, false, true},
        {"en lugar de lo elegido", QString::fromUtf8("Ωnorte"), QStringLiteral("norte"), 1, true},
        {"nada en lugar de lo elegido", QString::fromUtf8("日本"), QString(), 1, true},
    };
    // Of a text it keeps nothing of, the box takes nothing: as if none came.
    const Forma nada{"nada", [](ControlTextoLibre*, const QString&) {}};
    for (const Forma& forma : formas) {
        for (const auto& c : casos) {
            // "Sala" stays beside it, but for what the text replaces.
            const QString parte =
                c.llena ? c.entrada.left(kLargoCaja - 4 + forma.quita) : c.cortada;
            // A drop replaces no selection: the box refuses such a one itself.
            if (parte.isEmpty() && forma.traer == Soltar)
                continue;
            SCOPED_TRACE(std::string(forma.nombre) + ", " + c.nombre);
            const Rastro cortada = Seguir(parte.isEmpty() ? nada : forma, parte, c.seleccion);
            const Rastro entera = Seguir(forma, c.entrada, c.seleccion);
            EXPECT_EQ(entera.Pasos(), cortada.Pasos());
            EXPECT_EQ(entera.pitidos - cortada.pitidos, c.pitidos);
        }
    }
}

// A paste is a step of its own: the first undo takes it out, the next the
// typing before it; typing after it is a step apart again.
TEST_F(TextoTraido, UnPegadoRecortadoEsUnPasoDeDeshacer) {
    for (const Forma& forma : {Forma{"Ctrl+V", PegarConCtrlV}, Forma{"menú", PegarConElMenu}}) {
        SCOPED_TRACE(forma.nombre);
        const Rastro r = Seguir(forma, QString::fromUtf8("\tnorte Ωx"), false);
        const std::vector<std::string> pasos = {
            "Sala norte x", "Sala", "", "Sala", "Sala norte x", "Sala norte x!", "Sala norte x",
        };
        EXPECT_EQ(r.Pasos(), pasos);
        EXPECT_EQ(r.pitidos, 1);
    }
}

// A key that brings several characters at once goes in as the same key bringing
// only those the box keeps; a key whose every character is refused changes
// nothing, not even the selection it was typed over, and beeps once.
TEST_F(TextoTraido, UnaTeclaRecortadaSeDeshaceComoLoDemas) {
    const Forma tecla{"tecla", [](ControlTextoLibre* t, const QString& texto) {
                          QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, texto,
                                              Qt::NoModifier);
                      }};
    const struct {
        const char* nombre;
        QString entrada;
        QString cortada;
        int pitidos;
        bool seleccion;
    } casos[] = {
        {"ajenos", QString::fromUtf8("xΩ日y"), QStringLiteral("xy"), 1, false},
        {"ajenos en lugar de lo elegido", QString::fromUtf8("xΩ"), QStringLiteral("x"), 1, true},
        {"nada en lugar de lo elegido", QString::fromUtf8("Ω"), QString(), 1, true},
    };
    const Forma nada{"nada", [](ControlTextoLibre*, const QString&) {}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Rastro cortada = Seguir(c.cortada.isEmpty() ? nada : tecla, c.cortada, c.seleccion);
        const Rastro entera = Seguir(tecla, c.entrada, c.seleccion);
        EXPECT_EQ(entera.Pasos(), cortada.Pasos());
        EXPECT_EQ(entera.pitidos - cortada.pitidos, c.pitidos);
    }
}

// On X11 the middle button pastes the selection where it is pressed.
TEST_F(TextoTraido, ElBotonCentralPegaLaSeleccionComoLoDemas) {
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "sin portapapeles de selección en esta plataforma";
    const Forma forma{"botón central", [](ControlTextoLibre* t, const QString& texto) {
                          QGuiApplication::clipboard()->setText(texto, QClipboard::Selection);
                          QTest::mouseClick(t, Qt::MiddleButton, {}, AlCursor(t));
                      }};
    // And X11's own paste key, Ctrl+Shift+Insert, pastes it as well.
    const Forma teclas{"Ctrl+Mayús+Insert", [](ControlTextoLibre* t, const QString& texto) {
                           QGuiApplication::clipboard()->setText(texto, QClipboard::Selection);
                           QTest::keyClick(t, Qt::Key_Insert,
                                           Qt::ControlModifier | Qt::ShiftModifier);
                       }};
    for (const Forma& f : {forma, teclas}) {
        SCOPED_TRACE(f.nombre);
        const Rastro cortada = Seguir(f, QStringLiteral(" norte x"), false);
        const Rastro entera = Seguir(f, QString::fromUtf8("\tnorte 日本x"), false);
        EXPECT_EQ(cortada.Pasos().front(), "Sala norte x");
        EXPECT_EQ(entera.Pasos(), cortada.Pasos());
        EXPECT_EQ(entera.pitidos - cortada.pitidos, 1);
    }
}

} // namespace
