// The wall and parallel-wall dialogs driven as a user drives them: real clicks
// and keys on their controls, found by their program names.
#include "walls/InteraccionParedes.h"
#include "walls/ui/Paralelas.h"
#include "walls/ui/ParedProp.h"

#include "ControlesDialogo.h"
#include "EntornoPrueba.h"
#include "Esperas.h"
#include "ServiciosPrueba.h"
#include "platform/ui/SSRibbon.h"
#include "walls/KernelPared.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

void Escribir(QDialog& dlg, const char* caja, const char* texto) {
    QLineEdit* c = Control<QLineEdit>(dlg, caja);
    c->selectAll();
    QTest::keyClicks(c, QString::fromUtf8(texto));
}

QColor Fondo(QLineEdit* caja) {
    return caja->palette().color(QPalette::Base);
}

class DialogoPared : public ::testing::Test {
protected:
    // A wall from the palette whose start point the sheet click has just set.
    ElementoPared& Nueva(const char* tipo) {
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        p.Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(tipo));
        p.InicialX = 1230;
        p.InicialY = 2010;
        return p;
    }
    void Mostrar(int16_t n, std::function<void(QDialog&)> accion) {
        s.dialogos.push_back(std::move(accion));
        MostrarParedProp(d, &e.principal, n);
    }

    Dibujo d;
    ServiciosPrueba s;
    EntornoPrueba e{d};
};

TEST_F(DialogoPared, NuevoTabiqueEscritoYAplicado) {
    Nueva("Tabique");
    Mostrar(1, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades de Muros y Tabiques"));
        EXPECT_EQ(dlg.frameGeometry().right(), e.principal.frameGeometry().right());
        EXPECT_EQ(dlg.frameGeometry().top(), e.principal.frameGeometry().top() + 23);
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtInicialX")->text(), QStringLiteral("2,46"));
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtInicialY")->text(), QStringLiteral("4,02"));
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtInicialX")->isEnabled());
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtAngulo")->text(), QStringLiteral("0"));
        EXPECT_EQ(Control<QLabel>(dlg, "EtiquetaAngulo(7)")->palette().color(QPalette::WindowText),
                  QColor(Qt::red));
        EXPECT_TRUE(Control<QRadioButton>(dlg, "Tipo(1)")->isChecked());
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtAnchoMuro")->isEnabled());
        EXPECT_TRUE(Control<QLineEdit>(dlg, "TxtAnchoTabique")->isEnabled());
        EXPECT_EQ(Fondo(Control<QLineEdit>(dlg, "TxtAnchoTabique")), QColor(Qt::white));
        EXPECT_FALSE(Control<QCheckBox>(dlg, "ChkPredeterminar")->isChecked());
        EXPECT_EQ(Control<QCheckBox>(dlg, "ChkPredeterminar")->text(),
                  QStringLiteral("Salvar  como predeterminados"));

        // A click in the length box selects its text; a point is typed as a comma,
        // a letter is refused with a beep.
        QLineEdit* longitud = Control<QLineEdit>(dlg, "txtLongitud");
        EXPECT_EQ(longitud->text(), QStringLiteral("4,00"));
        Clic(longitud);
        EXPECT_TRUE(Llega([&] { return longitud->selectedText() == QStringLiteral("4,00"); }))
            << longitud->selectedText().toStdString();
        QTest::keyClicks(longitud, QStringLiteral("2.5x"));
        EXPECT_EQ(longitud->text(), QStringLiteral("2,5"));
        EXPECT_EQ(s.pitidos, 1);
        Escribir(dlg, "TxtAnchoTabique", "0.12");
        Clic(Control<QPushButton>(dlg, "Botones(1)"));
        EXPECT_FALSE(dlg.isVisible());
    });
    const ElementoPared& p = d.Pared(1);
    EXPECT_EQ(p.Estado, EstadoElemento::Edicion);
    EXPECT_DOUBLE_EQ(p.Longitud, 2500);
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 120);
    EXPECT_EQ(p.Tipo, TipoPared::Tabique);
    EXPECT_TRUE(d.ParedPick.Existe(1));
    EXPECT_EQ(d.ParedPick(1).BackColor, kRojo);
}

TEST_F(DialogoPared, CancelarYCerrarDescarganLaParedNueva) {
    Nueva("Muro");
    Mostrar(1, [](QDialog& dlg) { Clic(Control<QPushButton>(dlg, "Botones(0)")); });
    EXPECT_FALSE(d.Pared.Existe(1));

    // Escape closes nothing; the title bar's close box cancels.
    Nueva("Muro");
    Mostrar(2, [](QDialog& dlg) {
        QTest::keyClick(Control<QLineEdit>(dlg, "txtLongitud"), Qt::Key_Escape);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClick(&dlg, Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible());
        dlg.close();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_FALSE(d.Pared.Existe(2));
    EXPECT_FALSE(d.ParedPick.Existe(2));
    EXPECT_EQ(d.NumPared, 3); // the slots stay empty

    // A wall already drawn stays when its dialog is cancelled.
    ElementoPared& p = Nueva("Muro");
    p.Estado = EstadoElemento::Edicion;
    Mostrar(3, [](QDialog& dlg) { dlg.close(); });
    EXPECT_TRUE(d.Pared.Existe(3));
}

TEST_F(DialogoPared, DobleClicEnUnaEtiquetaAplicaSuAngulo) {
    ElementoPared& p = Nueva("Muro");
    p.Angulo = 37;
    Mostrar(1, [](QDialog& dlg) {
        // 37 is none of the thirteen rays: all idle.
        for (int i = 1; i <= 13; ++i)
            EXPECT_EQ(Control<QLabel>(dlg, qPrintable(QStringLiteral("EtiquetaAngulo(%1)").arg(i)))
                          ->palette()
                          .color(QPalette::WindowText),
                      QColor(0, 0, 0x80));
        QLabel* menos30 = Control<QLabel>(dlg, "EtiquetaAngulo(9)");
        EXPECT_EQ(menos30->text(), QStringLiteral("-30º"));
        QTest::mouseClick(menos30, Qt::LeftButton);
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtAngulo")->text(), QStringLiteral("-30"));
        EXPECT_EQ(menos30->palette().color(QPalette::WindowText), QColor(Qt::red));
        QTest::mouseDClick(menos30, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(p.Angulo, -30);
    EXPECT_EQ(p.Estado, EstadoElemento::Edicion);
}

TEST_F(DialogoPared, ElCuadroDeAnguloNoFiltra) {
    ElementoPared& p = Nueva("Muro");
    p.Angulo = 37;
    Mostrar(1, [&](QDialog& dlg) {
        Escribir(dlg, "TxtAngulo", "12a");
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtAngulo")->text(), QStringLiteral("12a"));
        EXPECT_EQ(s.pitidos, 0);
        Clic(Control<QPushButton>(dlg, "Botones(1)"));
    });
    EXPECT_EQ(p.Angulo, 37); // not a whole number: kept, with a beep
    EXPECT_EQ(s.pitidos, 1);
}

// The greyed box keeps its text and is written back too.
TEST_F(DialogoPared, CambiarDeTipoConservaAmbosGruesos) {
    ElementoPared& p = Nueva("Muro");
    Mostrar(1, [](QDialog& dlg) {
        EXPECT_TRUE(Control<QRadioButton>(dlg, "Tipo(0)")->isChecked());
        EXPECT_TRUE(Control<QLineEdit>(dlg, "TxtAnchoMuro")->isEnabled());
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtAnchoTabique")->isEnabled());
        EXPECT_NE(Fondo(Control<QLineEdit>(dlg, "TxtAnchoTabique")), QColor(Qt::white));
        Clic(Control<QRadioButton>(dlg, "Tipo(1)"));
        EXPECT_TRUE(Control<QLineEdit>(dlg, "TxtAnchoTabique")->isEnabled());
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtAnchoMuro")->isEnabled());
        Escribir(dlg, "TxtAnchoTabique", "0,08");
        Clic(Control<QRadioButton>(dlg, "Tipo(0)"));
        Escribir(dlg, "TxtAnchoMuro", "0,3");
        Clic(Control<QCheckBox>(dlg, "ChkPredeterminar"));
        Clic(Control<QPushButton>(dlg, "Botones(1)"));
    });
    EXPECT_EQ(p.Tipo, TipoPared::Muro);
    EXPECT_DOUBLE_EQ(p.AnchoMuro, 300);
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 80);
    EXPECT_DOUBLE_EQ(d.Pared(0).AnchoMuro, 300);
    EXPECT_EQ(d.Pared(0).Tipo, TipoPared::Muro);
    EXPECT_EQ(d.Pared(0).InicialX, 0);
}

TEST_F(DialogoPared, PilarPideLongitudYAnchura) {
    ElementoPared& p = Nueva("Pilar");
    p.AnchoMuro = p.AnchoTabique = p.Longitud = 300;
    Mostrar(1, [](QDialog& dlg) {
        EXPECT_FALSE(Control<QCheckBox>(dlg, "ChkPredeterminar")->isVisible());
        EXPECT_FALSE(Control<QRadioButton>(dlg, "Tipo(0)")->isVisible());
        EXPECT_FALSE(Control<QRadioButton>(dlg, "Tipo(1)")->isVisible());
        EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtAnchoTabique")->isVisible());
        EXPECT_TRUE(Control<QLabel>(dlg, "Label4(1)")->isVisible());
        EXPECT_EQ(Control<QLabel>(dlg, "Label4(1)")->text(), QStringLiteral("Anchura"));
        QLineEdit* anchura = Control<QLineEdit>(dlg, "TxtAnchoMuro");
        EXPECT_EQ(anchura->y(), Control<QLabel>(dlg, "Label4(1)")->y());
        EXPECT_EQ(Control<QLineEdit>(dlg, "txtLongitud")->y(), 29); // 440 twips
        EXPECT_EQ(anchura->text(), QStringLiteral("0,30"));
        Escribir(dlg, "TxtAnchoMuro", "0,45");
        Clic(Control<QPushButton>(dlg, "Botones(1)"));
    });
    EXPECT_EQ(p.Tipo, TipoPared::Pilar);
    EXPECT_DOUBLE_EQ(p.AnchoMuro, 450);
    EXPECT_DOUBLE_EQ(p.AnchoTabique, 450);
    EXPECT_FLOAT_EQ(d.LineaPared(1, kExtremo1).Y2 - d.LineaPared(1, kExtremo1).Y1, 225);
}

// ---- Parallel walls ----

class DialogoParalela : public DialogoPared {
protected:
    void SetUp() override {
        ElementoPared& p = d.Pared.Cargar(1);
        p.Tipo = TipoPared::Tabique;
        p.InicialX = 1000;
        p.InicialY = 2000;
        p.Estado = EstadoElemento::Edicion;
        PintarPared(d, 1, false);
        d.NumPared = 2;
    }
    void Abrir(std::function<void(QDialog&)> accion) {
        d.ModoActual = Modo::Seleccion;
        s.dialogos.push_back(std::move(accion));
        w.ParedPick_MouseUp(1, 1, 0, 0, 0);
    }
    InteraccionParedes w{d, e};
};

TEST_F(DialogoParalela, AlOtroLadoYAOtraDistancia) {
    Abrir([&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Situar Paralela"));
        EXPECT_EQ(dlg.frameGeometry().right(), e.principal.frameGeometry().right());
        SSRibbon* punto1 = Control<SSRibbon>(dlg, "Punto1");
        SSRibbon* punto2 = Control<SSRibbon>(dlg, "Punto2");
        EXPECT_TRUE(punto1->Pulsado());
        EXPECT_FALSE(punto2->Pulsado());
        EXPECT_EQ(punto1->x(), punto2->x());
        EXPECT_EQ(punto1->y() - punto2->y(), 67); // 1000 twips: Punto1 below the line, Punto2 above
        QLineEdit* distancia = Control<QLineEdit>(dlg, "TxtDistancia");
        EXPECT_EQ(distancia->text(), QStringLiteral("1,00"));
        dlg.activateWindow();
        EXPECT_TRUE(VentanaActiva(&dlg));
        Clic(punto2);
        EXPECT_TRUE(punto2->Pulsado());
        EXPECT_FALSE(punto1->Pulsado());
        EXPECT_TRUE(distancia->hasFocus());
        EXPECT_EQ(distancia->selectedText(), QStringLiteral("1,00"));
        QTest::keyClicks(distancia, QStringLiteral("2.5"));
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_TRUE(d.Pared.Existe(2));
    EXPECT_EQ(d.Pared(2).InicialX, 1000);
    EXPECT_EQ(d.Pared(2).InicialY, 2000 - (100 + 2500) * 0.5);
    EXPECT_DOUBLE_EQ(d.DistParalela, 2.5);
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_EQ(d.ParedPick(2).BackColor, kRojo);

    // Next time it offers 2,50; Escape cancels and changes nothing.
    Abrir([](QDialog& dlg) {
        EXPECT_TRUE(Control<SSRibbon>(dlg, "Punto1")->Pulsado());
        EXPECT_EQ(Control<QLineEdit>(dlg, "TxtDistancia")->text(), QStringLiteral("2,50"));
        QTest::keyClick(Control<QLineEdit>(dlg, "TxtDistancia"), Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_DOUBLE_EQ(d.DistParalela, 2.5);
}

TEST_F(DialogoParalela, UnaDistanciaVaciaNoCreaNada) {
    Abrir([&](QDialog& dlg) {
        QLineEdit* distancia = Control<QLineEdit>(dlg, "TxtDistancia");
        distancia->selectAll();
        QTest::keyClick(distancia, Qt::Key_Backspace);
        EXPECT_TRUE(distancia->text().isEmpty());
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(s.pitidos, 1);
        QTest::keyClicks(distancia, QStringLiteral("0"));
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(d.NumPared, 3);
    EXPECT_FALSE(d.Pared.Existe(3));
    // A distance of 0: the new wall's face against the source's other face.
    EXPECT_EQ(d.Pared(2).InicialY, 2050);
}

// At the wall counter's limit the copy is refused with the palettes' message.
TEST_F(DialogoParalela, EnElLimiteDeParedesAvisaComoLasPaletas) {
    d.NumPared = 32767;
    s.respuestas.push_back(vbOK);
    Abrir([&](QDialog& dlg) {
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_EQ(s.mensajes.size(), 1u);
    EXPECT_EQ(s.mensajes[0].texto,
              QStringLiteral("No se pueden crear más elementos de este tipo."));
    EXPECT_EQ(s.mensajes[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(s.mensajes[0].estilo, vbExclamation);
    EXPECT_EQ(d.NumPared, 32767);
    EXPECT_FALSE(d.Pared.Existe(32767));
    EXPECT_DOUBLE_EQ(d.DistParalela, 1);
}

} // namespace
