// The chair, seating and wardrobe dialogs: orientations both ways, the chair's
// side applied by each orientation click, seat counts in and out of the options'
// range, the size boxes with "Aplicar" and the template copy.
#include "DialogosMueblePrueba.h"
#include "Esperas.h"
#include "furniture/ui/DialogosMedidas.h"

#include <QLabel>
#include <QRadioButton>

namespace {

using Medidas = DialogosMueble;

TEST_F(Medidas, SillaCadaOrientacionEnAmbosSentidos) {
    const char* codigos[] = {"Norte", "Este", "Oeste", "Sur"};
    for (int k = 0; k < 4; ++k) {
        ElementoMueble& m = Nuevo(TipoMueble::Silla);
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Silla)) - 1);
        m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QString::fromUtf8(codigos[k]));
        Abrir(TipoMueble::Silla, n, [&](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades de silla"));
            EXPECT_EQ(Pulsados(dlg), std::vector<QString>{QStringLiteral("Dist(%1)").arg(k)});
            Clic(Boton(dlg, QStringLiteral("Dist(%1)").arg((k + 2) % 4)));
            dlg.close();
        });
        EXPECT_EQ(d.Mueble(TipoMueble::Silla).Leer(n).Orientacion.Texto(),
                  QString::fromUtf8(codigos[(k + 2) % 4]));
    }
}

TEST_F(Medidas, SillaElLadoVaConCadaOrientacionYCancelarNoLoDeshace) {
    ElementoMueble& m = Nuevo(TipoMueble::Silla);
    m.AnchoSilla = 1234;
    Abrir(TipoMueble::Silla, 1, [&](QDialog& dlg) {
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtSilla"))->text(),
                  QStringLiteral("1,23"));
        Clic(Boton(dlg, QStringLiteral("Dist(1)")));
        EXPECT_EQ(m.AnchoSilla, 1230);
        Escribir(dlg, QStringLiteral("TxtSilla"), QStringLiteral("0,5"));
        Clic(Boton(dlg, QStringLiteral("Dist(3)")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
    });
    EXPECT_EQ(m.AnchoSilla, 500);
    EXPECT_EQ(m.Orientacion.Texto(), QStringLiteral("Sur"));
    EXPECT_EQ(d.Mueble(TipoMueble::Silla).Leer(0).AnchoSilla, 450);
}

TEST_F(Medidas, SillaAplicarConModeloYUnLadoCeroQueSeRechaza) {
    ElementoMueble& m = Nuevo(TipoMueble::Silla);
    const double lado = m.AnchoSilla;
    Abrir(TipoMueble::Silla, 1, [&](QDialog& dlg) {
        // Emptied, the side keeps its length and the code goes.
        Escribir(dlg, QStringLiteral("TxtSilla"), QString());
        Clic(Boton(dlg, QStringLiteral("Dist(1)")));
        EXPECT_EQ(s.pitidos, 0);
        EXPECT_EQ(m.Orientacion.Texto(), QStringLiteral("Este"));
        EXPECT_EQ(m.AnchoSilla, lado);
        Escribir(dlg, QStringLiteral("TxtSilla"), QStringLiteral("0"));
        Clic(Boton(dlg, QStringLiteral("Dist(2)"))); // the code goes, the side does not
        EXPECT_EQ(s.pitidos, 1);
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(s.pitidos, 2);
        QTest::keyClicks(Control<QLineEdit>(dlg, QStringLiteral("TxtSilla")),
                         QStringLiteral("0,6"));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(m.Orientacion.Texto(), QStringLiteral("Oeste"));
    EXPECT_EQ(m.AnchoSilla, 600);
    EXPECT_EQ(d.Mueble(TipoMueble::Silla).Leer(0).Orientacion.Texto(), QStringLiteral("Oeste"));
    EXPECT_EQ(d.Mueble(TipoMueble::Silla).Leer(0).AnchoSilla, 600);
}

TEST_F(Medidas, AsientoOrientacionesYCuentasDentroYFueraDeLasOpciones) {
    const struct {
        const char* codigo;
        double asientos;
        const char* boton; // "" none down
        int opcion;        // 0 none chosen
    } casos[] = {{"N", 1, "Dist(0)", 1},  {"E", 2.5, "Dist(1)", 2}, {"S", 3.5, "Dist(2)", 4},
                 {"W", 4, "Dist(3)", 4},  {"w", 0, "", 0},          {"N", 5, "Dist(0)", 0},
                 {"S", 0.4, "Dist(2)", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.asientos));
        ElementoMueble& m = Nuevo(TipoMueble::Asiento);
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Asiento)) - 1);
        m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QString::fromUtf8(c.codigo));
        m.NumeroAsientos = c.asientos;
        Abrir(TipoMueble::Asiento, n, [&](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades de asientos"));
            const std::vector<QString> esperados =
                *c.boton ? std::vector<QString>{QString::fromUtf8(c.boton)}
                         : std::vector<QString>{};
            EXPECT_EQ(Pulsados(dlg), esperados);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(
                    Control<QRadioButton>(dlg, QStringLiteral("Option1(%1)").arg(k))->isChecked(),
                    k == c.opcion);
            dlg.close();
        });
        EXPECT_EQ(m.NumeroAsientos, c.asientos); // kept until an option is chosen
        EXPECT_EQ(tocados, 0);
    }
}

TEST_F(Medidas, AsientoOrientacionYCuentaAlMomentoLasMedidasConAplicar) {
    ElementoMueble& m = Nuevo(TipoMueble::Asiento);
    m.NumeroAsientos = 7; // from a file
    Abrir(TipoMueble::Asiento, 1, [&](QDialog& dlg) {
        Escribir(dlg, QStringLiteral("TxtAncho"), QStringLiteral("0,5"));
        Clic(Boton(dlg, QStringLiteral("Dist(3)")));
        Clic(Control<QRadioButton>(dlg, QStringLiteral("Option1(3)")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
    });
    EXPECT_EQ(m.Orientacion.Texto(), QStringLiteral("W"));
    EXPECT_EQ(m.NumeroAsientos, 3);
    EXPECT_EQ(m.AnchoAsiento, 600); // the boxes wait for "Aplicar"

    Abrir(TipoMueble::Asiento, 1, [&](QDialog& dlg) {
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtFondo"))->text(),
                  QStringLiteral("0,70"));
        Escribir(dlg, QStringLiteral("TxtAncho"), QStringLiteral("0,55"));
        Escribir(dlg, QStringLiteral("TxtFondo"), QStringLiteral("0,8"));
        Clic(Control<QRadioButton>(dlg, QStringLiteral("Option1(2)")));
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    EXPECT_EQ(m.AnchoAsiento, 550);
    EXPECT_EQ(m.FondoAsiento, 800);
    const ElementoMueble& modelo = d.Mueble(TipoMueble::Asiento).Leer(0);
    EXPECT_EQ(modelo.AnchoAsiento, 550);
    EXPECT_EQ(modelo.FondoAsiento, 800);
    EXPECT_EQ(modelo.NumeroAsientos, 2);
    EXPECT_EQ(modelo.Orientacion.Texto(), QStringLiteral("W"));
}

TEST_F(Medidas, ArmarioSusDosCajasTodasONinguna) {
    ElementoMueble& m = Nuevo(TipoMueble::Armario);
    Abrir(TipoMueble::Armario, 1, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades de Armario"));
        EXPECT_TRUE(dlg.findChildren<SSRibbon*>().empty());
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtDimX"))->text(),
                  QStringLiteral("1,20"));
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtDimY"))->text(),
                  QStringLiteral("0,62"));
        Escribir(dlg, QStringLiteral("TxtDimX"), QStringLiteral("0"));
        Escribir(dlg, QStringLiteral("TxtDimY"), QStringLiteral("0,7"));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.focusWidget(), Control<QLineEdit>(dlg, QStringLiteral("TxtDimX")));
        EXPECT_EQ(m.DimY, 620);
        QTest::keyClicks(Control<QLineEdit>(dlg, QStringLiteral("TxtDimX")), QStringLiteral("2a"));
        EXPECT_EQ(s.pitidos, 2); // the refused box and the letter
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(m.DimX, 2000);
    EXPECT_EQ(m.DimY, 700);
    EXPECT_EQ(d.Mueble(TipoMueble::Armario).Leer(0).DimX, 2000);
    EXPECT_EQ(d.Mueble(TipoMueble::Armario).Leer(0).DimY, 700);
}

TEST_F(Medidas, LaCajaSeleccionaTodoAlTomarElFoco) {
    Nuevo(TipoMueble::Armario);
    Abrir(TipoMueble::Armario, 1, [&](QDialog& dlg) {
        QLineEdit* caja = Control<QLineEdit>(dlg, QStringLiteral("TxtDimY"));
        Clic(caja);
        EXPECT_TRUE(Llega([&] { return caja->selectedText() == QStringLiteral("0,62"); }))
            << caja->selectedText().toStdString();
        dlg.close();
    });
}

} // namespace
