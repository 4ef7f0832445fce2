// The twelve orientation and size dialogs, one table of cases: each button's code
// loads with that button down and is written back by a click on another, with the
// symbol told to repaint; unknown codes, the template copy, the common frame.
#include "DialogosMueblePrueba.h"
#include "furniture/PropiedadesMueble.h"
#include "furniture/TablasDialogosMueble.h"
#include "furniture/ui/DialogosOrientacion.h"
#include "platform/ui/DisenoDialogo.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using Orientacion = DialogosMueble;

QString NombreBoton(size_t i) {
    return QStringLiteral("Dist(%1)").arg(i);
}

TEST_F(Orientacion, CadaCodigoAbreConSuBotonYCadaBotonEscribeElSuyo) {
    for (const DisenoOrientacion& diseno : DisenosOrientacion()) {
        const size_t botones = diseno.Botones.size();
        for (size_t k = 0; k < botones; ++k) {
            SCOPED_TRACE(diseno.Nombre.toStdString() + " " +
                         Codigo<OrientacionMueble>(diseno.Botones[k].Codigo).Texto().toStdString());
            ElementoMueble& m = Nuevo(diseno.Tipo);
            const int16_t n = int16_t(d.Num(ElementoDe(diseno.Tipo)) - 1);
            m.Orientacion = diseno.Botones[k].Codigo;
            const size_t otro = (k + 1) % botones;
            Abrir(diseno.Tipo, n, [&](QDialog& dlg) {
                EXPECT_EQ(Pulsados(dlg), std::vector<QString>{NombreBoton(k)});
                EXPECT_EQ(tocados, 0); // loading writes nothing
                Clic(Boton(dlg, NombreBoton(otro)));
                EXPECT_EQ(Pulsados(dlg), std::vector<QString>{NombreBoton(otro)});
                EXPECT_EQ(d.Mueble(diseno.Tipo).Leer(n).Orientacion, diseno.Botones[otro].Codigo);
                EXPECT_GT(tocados, 0);
                // The button already down writes its code again.
                Clic(Boton(dlg, NombreBoton(otro)));
                EXPECT_TRUE(Boton(dlg, NombreBoton(otro))->Pulsado());
                Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
                EXPECT_FALSE(dlg.isVisible());
            });
            // "Cancelar" keeps the last code pressed; the template is untouched.
            EXPECT_EQ(d.Mueble(diseno.Tipo).Leer(n).Orientacion, diseno.Botones[otro].Codigo);
            EXPECT_EQ(d.Mueble(diseno.Tipo).Leer(0).Orientacion,
                      PlantillaMueble(diseno.Tipo).Orientacion);
        }
    }
}

TEST_F(Orientacion, MarcoComunCaptionTamanoYPosiciones) {
    for (const DisenoOrientacion& diseno : DisenosOrientacion()) {
        SCOPED_TRACE(diseno.Nombre.toStdString());
        Nuevo(diseno.Tipo);
        principal.move(40 + 10 * int(diseno.Tipo), 60);
        Abrir(diseno.Tipo, 1, [&](QDialog& dlg) {
            EXPECT_EQ(dlg.objectName(), diseno.Nombre);
            EXPECT_EQ(dlg.windowTitle(), diseno.Caption);
            EXPECT_EQ(dlg.size(), QSize(Px(diseno.Ancho), Px(diseno.Alto)));
            EXPECT_EQ(dlg.parentWidget(), &principal);
            // Docked on the main window's right edge, 350 twips below its top.
            EXPECT_EQ(dlg.frameGeometry().right(), principal.frameGeometry().right());
            EXPECT_EQ(dlg.frameGeometry().top(), principal.frameGeometry().top() + 23);
            EXPECT_EQ(Control<QCheckBox>(dlg, QStringLiteral("Check1"))->text(),
                      QStringLiteral("Guardar como modelo"));
            EXPECT_FALSE(Control<QCheckBox>(dlg, QStringLiteral("Check1"))->isChecked());
            EXPECT_EQ(Control<QPushButton>(dlg, QStringLiteral("Command1"))->text(),
                      QStringLiteral("Aplicar"));
            EXPECT_EQ(Control<QPushButton>(dlg, QStringLiteral("Command2"))->text(),
                      QStringLiteral("Cancelar"));
            auto* marco = Control<QGroupBox>(dlg, QStringLiteral("FrmDist"));
            for (size_t i = 0; i < diseno.Botones.size(); ++i) {
                const LugarDiseno& l = diseno.Botones[i].Lugar;
                SSRibbon* b = Boton(dlg, NombreBoton(i));
                EXPECT_EQ(b->parentWidget(), marco);
                EXPECT_EQ(b->geometry(), QRect(Px(l.Left), Px(l.Top), Px(l.Width), Px(l.Height)));
                EXPECT_TRUE(b->TieneImagen()); // the symbol's picture
            }
            // Every control lies inside its parent.
            for (QWidget* w : dlg.findChildren<QWidget*>()) {
                if (w->isVisible() && w->parentWidget()) {
                    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                        << w->objectName().toStdString();
                }
            }
            dlg.close();
        });
    }
}

TEST_F(Orientacion, UnCodigoDesconocidoAbreSinBotonYAplicarLoCopiaAlModelo) {
    const char* desconocidos[] = {"n", "", "NR", "65", "Norte", "S "};
    for (const DisenoOrientacion& diseno : DisenosOrientacion())
        for (const char* codigo : desconocidos) {
            if (BotonDeCodigo(CodigosDe(diseno),
                              Codigo<OrientacionMueble>::DeTexto(QString::fromUtf8(codigo))) >= 0)
                continue;
            SCOPED_TRACE(diseno.Nombre.toStdString() + " '" + codigo + "'");
            ElementoMueble& m = Nuevo(diseno.Tipo);
            const int16_t n = int16_t(d.Num(ElementoDe(diseno.Tipo)) - 1);
            m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QString::fromUtf8(codigo));
            Abrir(diseno.Tipo, n, [&](QDialog& dlg) {
                EXPECT_TRUE(Pulsados(dlg).empty());
                Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
                Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
                EXPECT_FALSE(dlg.isVisible());
            });
            EXPECT_EQ(d.Mueble(diseno.Tipo).Leer(0).Orientacion.Texto(), QString::fromUtf8(codigo));
        }
}

TEST_F(Orientacion, AplicarSinMarcarDejaElModeloYMarcadoLoPasaALosNuevos) {
    Nuevo(TipoMueble::Nevera);
    Abrir(TipoMueble::Nevera, 1, [&](QDialog& dlg) {
        Clic(Boton(dlg, QStringLiteral("Dist(5)")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Nevera).Leer(1).Orientacion.Texto(), QStringLiteral("SL"));
    EXPECT_EQ(d.Mueble(TipoMueble::Nevera).Leer(0).Orientacion.Texto(), QStringLiteral("NR"));

    Abrir(TipoMueble::Nevera, 1, [&](QDialog& dlg) {
        EXPECT_EQ(Pulsados(dlg), std::vector<QString>{QStringLiteral("Dist(5)")});
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Nevera).Leer(0).Orientacion.Texto(), QStringLiteral("SL"));
    EXPECT_EQ(Nuevo(TipoMueble::Nevera).Orientacion.Texto(), QStringLiteral("SL"));
}

TEST_F(Orientacion, EscapeYLaCajaDeCierreCancelanIntroNoPulsaNada) {
    Nuevo(TipoMueble::Inodoro);
    Abrir(TipoMueble::Inodoro, 1, [&](QDialog& dlg) {
        Clic(Boton(dlg, QStringLiteral("Dist(1)")));
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        QTest::keyClick(&dlg, Qt::Key_Return);
        QTest::keyClick(Control<QPushButton>(dlg, QStringLiteral("Command1")), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Inodoro).Leer(1).Orientacion.Texto(), QStringLiteral("E"));
    EXPECT_EQ(d.Mueble(TipoMueble::Inodoro).Leer(0).Orientacion.Texto(), QStringLiteral("N"));
    Abrir(TipoMueble::Inodoro, 1, [&](QDialog& dlg) {
        Clic(Boton(dlg, QStringLiteral("Dist(3)")));
        dlg.close();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Inodoro).Leer(1).Orientacion.Texto(), QStringLiteral("W"));
    EXPECT_EQ(d.Mueble(TipoMueble::Inodoro).Leer(0).Orientacion.Texto(), QStringLiteral("N"));
}

TEST_F(Orientacion, LasEtiquetasDeMedidaSoloRotulan) {
    Nuevo(TipoMueble::Ducha);
    Abrir(TipoMueble::Ducha, 1, [&](QDialog& dlg) {
        EXPECT_EQ(Pulsados(dlg), std::vector<QString>{QStringLiteral("Dist(2)")}); // "70"
        for (int k = 0; k < 3; ++k) {
            auto* etiqueta = Control<QLabel>(dlg, QStringLiteral("Label1(%1)").arg(k));
            EXPECT_TRUE(etiqueta->font().bold());
            Clic(etiqueta);
        }
        EXPECT_EQ(Control<QLabel>(dlg, QStringLiteral("Label1(1)"))->text(),
                  QStringLiteral("0,65"));
        dlg.close();
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Ducha).Leer(1).Orientacion.Texto(), QStringLiteral("70"));
    EXPECT_EQ(tocados, 0);
}

TEST_F(Orientacion, DesdeDefinirSinDuenoPeroAcopladoIgual) {
    Nuevo(TipoMueble::Bidet);
    principal.move(300, 200);
    Abrir(
        TipoMueble::Bidet, 1,
        [&](QDialog& dlg) {
            EXPECT_EQ(dlg.parentWidget(), nullptr);
            EXPECT_EQ(dlg.frameGeometry().right(), principal.frameGeometry().right());
            EXPECT_EQ(dlg.frameGeometry().top(), principal.frameGeometry().top() + 23);
            dlg.close();
        },
        false);
}

// Every kind: a slot with no element shows no dialog and writes nothing.
TEST_F(DialogosMueble, UnHuecoVacioNoMuestraDialogoNiEscribe) {
    for (int i = 0; i < kTiposMueble; ++i) {
        const auto tipo = TipoMueble(i);
        SCOPED_TRACE(i);
        Nuevo(tipo);
        d.Mueble(tipo).Descargar(1);
        for (bool conDueno : {true, false}) {
            AbrirDialogoMueble(d, &principal, tipo, 1, conDueno);
            AbrirDialogoMueble(d, &principal, tipo, 7, conDueno);
        }
        EXPECT_EQ(tocados, 0);
        EXPECT_EQ(d.Mueble(tipo).Leer(0).Orientacion, PlantillaMueble(tipo).Orientacion);
    }
    EXPECT_TRUE(s.dialogos.empty());
}

TEST_F(DialogosMueble, CadaTipoTieneSuDialogoYSuVariableDeIndice) {
    const char* nombres[] = {"MesaProp",     "SillaProp",    "Cama90Prop",    "Cama130Prop",
                             "ArmarioProp",  "AsientoProp",  "InodoroProp",   "LavaboProp",
                             "BidetProp",    "BañeraProp",   "DuchaProp",     "UrinarioProp",
                             "CocinaProp",   "NeveraProp",   "FregaderoProp", "LavadoraProp",
                             "LavaderoProp", "VertederoProp"};
    for (int i = 0; i < kTiposMueble; ++i) {
        auto dialogo = CrearDialogoMueble(d, TipoMueble(i), &principal, true);
        EXPECT_EQ(dialogo->objectName(), QString::fromUtf8(nombres[i]));
        EXPECT_EQ(dialogo->Numero, 0);
    }
    InodoroProp inodoro(d, &principal, true);
    inodoro.NumeroInodoro = 4;
    EXPECT_EQ(inodoro.Numero, 4);
}

} // namespace
