// The table's dialog: every layout code opens its frame and button and is written
// by it, the chair-count options only choose the frame, the boxes go in with each
// layout click and with "Aplicar", all four or none.
#include "DialogosMueblePrueba.h"
#include "furniture/TablasDialogosMueble.h"
#include "furniture/ui/MesaProp.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

class Mesa : public DialogosMueble {
protected:
    ElementoMueble& NuevaMesa(const char* codigo) {
        ElementoMueble& m = Nuevo(TipoMueble::Mesa);
        m.ColocacionSillas = QString::fromUtf8(codigo);
        m.MesaDimX = 1600;
        m.MesaDimY = 900;
        m.AnchoSilla = 450;
        m.AltoSilla = 500;
        return m;
    }
    const ElementoMueble& Leida(int16_t n = 1) { return d.Mueble(TipoMueble::Mesa).Leer(n); }
    static QString DistNombre(int k, int b) { return QStringLiteral("Dist%1(%2)").arg(k).arg(b); }
    static std::vector<int> MarcosVisibles(QDialog& dlg) {
        std::vector<int> visibles;
        for (int k = 0; k < kMarcosMesa; ++k)
            if (Control<QGroupBox>(dlg, QStringLiteral("FrmDist(%1)").arg(k))->isVisible())
                visibles.push_back(k);
        return visibles;
    }
    static int OpcionElegida(QDialog& dlg) {
        for (int k = 0; k < kMarcosMesa; ++k)
            if (Control<QRadioButton>(dlg, QStringLiteral("OptSillas(%1)").arg(k))->isChecked())
                return k;
        return -1;
    }
};

TEST_F(Mesa, CadaColocacionAbreSuMarcoYSuBotonYUnClicLaEscribe) {
    for (int k = 0; k < kMarcosMesa; ++k)
        for (int b = 0; b < kBotonesMesa; ++b) {
            const QString codigo = CodigoMesa(k, b);
            if (codigo.isEmpty() || (k == 0 && b > 0))
                continue;
            SCOPED_TRACE(codigo.toStdString());
            NuevaMesa("x");
            const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Mesa)) - 1);
            d.Mueble(TipoMueble::Mesa)(n).ColocacionSillas = codigo;
            Abrir(TipoMueble::Mesa, n, [&](QDialog& dlg) {
                EXPECT_EQ(OpcionElegida(dlg), k);
                EXPECT_EQ(MarcosVisibles(dlg), std::vector<int>{k});
                EXPECT_EQ(Pulsados(dlg), std::vector<QString>{DistNombre(k, b)});
                EXPECT_TRUE(Boton(dlg, DistNombre(k, b))->TieneImagen());
                // From "1L" in another frame, the click writes this code back.
                Clic(Control<QRadioButton>(dlg, QStringLiteral("OptSillas(1)")));
                Clic(Boton(dlg, DistNombre(1, 0)));
                EXPECT_EQ(Leida(n).ColocacionSillas, QStringLiteral("1L"));
                Clic(Control<QRadioButton>(dlg, QStringLiteral("OptSillas(%1)").arg(k)));
                Clic(Boton(dlg, DistNombre(k, b)));
                EXPECT_EQ(Leida(n).ColocacionSillas, codigo);
                // The other frames' buttons were released.
                EXPECT_EQ(Pulsados(dlg), std::vector<QString>{DistNombre(k, b)});
                dlg.close();
            });
        }
}

TEST_F(Mesa, UnCodigoAjenoAbreSinOpcionNiMarcoYAplicarLoCopia) {
    NuevaMesa("4rlud");
    Abrir(TipoMueble::Mesa, 1, [&](QDialog& dlg) {
        EXPECT_EQ(OpcionElegida(dlg), -1);
        EXPECT_TRUE(MarcosVisibles(dlg).empty());
        EXPECT_TRUE(Pulsados(dlg).empty());
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtMesaX"))->text(),
                  QStringLiteral("1,60"));
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtSillaY"))->text(),
                  QStringLiteral("0,50"));
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(0).ColocacionSillas, QStringLiteral("4rlud"));
    EXPECT_EQ(d.Mueble(TipoMueble::Mesa).Leer(0).MesaDimX, 1600);
}

TEST_F(Mesa, ElNumeroDeSillasSoloCambiaElMarcoVisible) {
    NuevaMesa("2UU");
    Abrir(TipoMueble::Mesa, 1, [&](QDialog& dlg) {
        Clic(Control<QRadioButton>(dlg, QStringLiteral("OptSillas(5)")));
        EXPECT_EQ(MarcosVisibles(dlg), std::vector<int>{5});
        EXPECT_EQ(Pulsados(dlg), std::vector<QString>{DistNombre(2, 4)}); // stays down, hidden
        EXPECT_EQ(tocados, 0);
        Escribir(dlg, QStringLiteral("TxtMesaX"), QStringLiteral("2"));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    EXPECT_EQ(Leida().ColocacionSillas, QStringLiteral("2UU"));
    EXPECT_EQ(Leida().MesaDimX, 2000);
}

TEST_F(Mesa, UnClicDeColocacionAplicaLasCajasYCancelarNoLoDeshace) {
    NuevaMesa("0");
    Abrir(TipoMueble::Mesa, 1, [&](QDialog& dlg) {
        Escribir(dlg, QStringLiteral("TxtMesaY"), QStringLiteral("1.1"));
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtMesaY"))->text(),
                  QStringLiteral("1,1"));
        Clic(Control<QRadioButton>(dlg, QStringLiteral("OptSillas(3)")));
        // A picture-less button applies the boxes and writes no code.
        Clic(Boton(dlg, DistNombre(3, 5)));
        EXPECT_EQ(Leida().MesaDimY, 1100);
        EXPECT_EQ(Leida().ColocacionSillas, QStringLiteral("0"));
        EXPECT_FALSE(Boton(dlg, DistNombre(0, 0))->Pulsado());
        Clic(Boton(dlg, DistNombre(3, 2)));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
    });
    EXPECT_EQ(Leida().ColocacionSillas, QStringLiteral("3LDR"));
    EXPECT_EQ(Leida().MesaDimY, 1100);
    EXPECT_EQ(Leida().MesaDimX, 1600);
}

TEST_F(Mesa, CualquierBotonDeCeroSillasEscribeCero) {
    NuevaMesa("1L");
    Abrir(TipoMueble::Mesa, 1, [&](QDialog& dlg) {
        Clic(Control<QRadioButton>(dlg, QStringLiteral("OptSillas(0)")));
        Clic(Boton(dlg, DistNombre(0, 4)));
        dlg.close();
    });
    EXPECT_EQ(Leida().ColocacionSillas, QStringLiteral("0"));
}

TEST_F(Mesa, GuardarComoModeloCopiaLasMedidasRecienAplicadas) {
    for (bool marcado : {false, true}) {
        SCOPED_TRACE(marcado);
        NuevaMesa("4RRLL");
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Mesa)) - 1);
        Abrir(TipoMueble::Mesa, n, [&](QDialog& dlg) {
            Escribir(dlg, QStringLiteral("TxtMesaX"), QStringLiteral("2,4"));
            Escribir(dlg, QStringLiteral("TxtSillaX"), QStringLiteral("0,55"));
            if (marcado)
                Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
            Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
        });
        EXPECT_EQ(Leida(n).MesaDimX, 2400);
        EXPECT_EQ(Leida(n).AnchoSilla, 550);
        const ElementoMueble& modelo = d.Mueble(TipoMueble::Mesa).Leer(0);
        const ElementoMueble inicial = PlantillaMueble(TipoMueble::Mesa);
        EXPECT_EQ(modelo.MesaDimX, marcado ? 2400 : inicial.MesaDimX);
        EXPECT_EQ(modelo.AnchoSilla, marcado ? 550 : inicial.AnchoSilla);
        EXPECT_EQ(modelo.MesaDimY, marcado ? 900 : inicial.MesaDimY);
        EXPECT_EQ(modelo.ColocacionSillas,
                  marcado ? QStringLiteral("4RRLL") : inicial.ColocacionSillas);
    }
}

TEST_F(Mesa, UnaCajaInservibleNoAplicaNadaPitaYSeQuedaAbierto) {
    // An empty box is no bad one: it keeps its size (CajasMueble).
    const char* malas[] = {",", "0", "0,00", "99.999.999"};
    for (const char* mala : malas) {
        SCOPED_TRACE(mala);
        NuevaMesa("2UD");
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Mesa)) - 1);
        const int pitidos = s.pitidos;
        Abrir(TipoMueble::Mesa, n, [&](QDialog& dlg) {
            Escribir(dlg, QStringLiteral("TxtMesaX"), QStringLiteral("3"));
            // Pasted: the key filter would turn the thousands' points into commas.
            Control<QLineEdit>(dlg, QStringLiteral("TxtSillaX"))->setText(QString::fromUtf8(mala));
            Control<QLineEdit>(dlg, QStringLiteral("TxtMesaX"))->setFocus();
            Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
            EXPECT_TRUE(dlg.isVisible());
            QLineEdit* silla = Control<QLineEdit>(dlg, QStringLiteral("TxtSillaX"));
            EXPECT_EQ(dlg.focusWidget(), silla);
            EXPECT_EQ(silla->selectedText(), silla->text());
            EXPECT_EQ(s.pitidos, pitidos + 1);
            // A layout click writes its code but no size either.
            Clic(Boton(dlg, DistNombre(2, 1)));
            EXPECT_EQ(Leida(n).ColocacionSillas, QStringLiteral("2RL"));
            EXPECT_EQ(Leida(n).MesaDimX, 1600);
            Escribir(dlg, QStringLiteral("TxtSillaX"), QStringLiteral("0,4"));
            Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_EQ(Leida(n).MesaDimX, 3000);
        EXPECT_EQ(Leida(n).AnchoSilla, 400);
    }
}

TEST_F(Mesa, UnaMedidaQueNoEsDeDiezMilimetrosVuelveRedondeada) {
    ElementoMueble& m = NuevaMesa("1U");
    m.MesaDimX = 1234;
    Abrir(TipoMueble::Mesa, 1, [&](QDialog& dlg) {
        EXPECT_EQ(Control<QLineEdit>(dlg, QStringLiteral("TxtMesaX"))->text(),
                  QStringLiteral("1,23"));
        Clic(Boton(dlg, DistNombre(1, 2)));
        dlg.close();
    });
    EXPECT_EQ(Leida().MesaDimX, 1230);
    EXPECT_EQ(Leida().ColocacionSillas, QStringLiteral("1D"));
}

} // namespace
