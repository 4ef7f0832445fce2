// The two boxes of the window and door dialogs fed text that is no number, a
// negative one, the largest each takes and the next above, and measures that
// would put the opening beyond the largest sheet: a refusal (a beep, the box
// focused with its text selected, the dialog open, nothing written), or the
// value stored and the opening drawn within the sheet.
#include "openings/ui/PuertaProp.h"
#include "openings/ui/VentanaProp.h"

#include "DentroDeHoja.h"
#include "Esperas.h"
#include "FixtureHuecos.h"

#include "platform/Numeros.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace {

enum class Clase { Ventana, Puerta };

struct Caso {
    const char* caja;
    const char* texto;
    bool tomado;
    float paredX = 1500; // the host wall's start
};

// Each row leaves the other box at 0,20 m of distance or 1,00 m of length.
const Caso kCasos[] = {
    {"TxtDistancia", "", false},
    {"TxtDistancia", "dos", false},
    {"TxtDistancia", ",", false},
    {"TxtDistancia", "1e309", false},
    {"TxtDistancia", "-0,5", false},
    {"TxtDistancia", "11.184,81", true}, // the largest sheet side at zoom 1.5
    {"TxtDistancia", "11.184,82", false},
    {"txtLongitud", "", false},
    {"txtLongitud", "abc", false},
    {"txtLongitud", ",", false},
    {"txtLongitud", "1,2,3", false},
    {"txtLongitud", "1e309", false},
    {"txtLongitud", "-1", false},
    {"txtLongitud", "11.184,81", true},
    {"txtLongitud", "11.184,82", false},
    // In a wall near the sheet's far side, 16.000.000 twips at zoom 0.5, the
    // opening must still end within it.
    {"TxtDistancia", "1000", true, 16000000},
    {"TxtDistancia", "2000", false, 16000000},
    {"txtLongitud", "1000", true, 16000000},
    {"txtLongitud", "2000", false, 16000000},
};

class CajasHuecos : public DibujoHuecos, public ::testing::WithParamInterface<Clase> {
protected:
    bool EsVentana() const { return GetParam() == Clase::Ventana; }

    // A new opening from the template as it was at start.
    int16_t Nuevo(float paredX) {
        if (EsVentana())
            d.Ventana(0) = ElementoVentana{};
        else
            d.Puerta(0) = ElementoPuerta{};
        const int16_t w = Pared("Muro", 0);
        d.Pared(w).InicialX = paredX;
        PintarPared(d, w, false);
        return EsVentana() ? Ventana(w) : Puerta(w);
    }
    void Mostrar(int16_t n) {
        if (EsVentana())
            MostrarVentanaProp(d, &principal, n);
        else
            MostrarPuertaProp(d, &principal, n);
    }
    const ElementoHueco& Leer(int16_t n) const {
        if (EsVentana())
            return d.Ventana.Leer(n);
        return d.Puerta.Leer(n);
    }
    bool Dibujado(int16_t n) const {
        return EsVentana() ? d.VentanaPick.Existe(n) : d.PuertaPick.Existe(n);
    }
    bool DibujadoDentroDeHoja(int16_t n) const {
        const int lineas = EsVentana() ? 8 : 12;
        for (int k = 1; k <= lineas; ++k) {
            const auto& arreglo =
                EsVentana() ? d.LineaVentana.Leer(n, k) : d.LineaPuerta.Leer(n, k);
            if (!DentroDeHoja(arreglo))
                return false;
        }
        return DentroDeHoja(EsVentana() ? d.VentanaPick.Leer(n) : d.PuertaPick.Leer(n));
    }
};

TEST_P(CajasHuecos, CadaCajaTomaORechaza) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.caja) + " \"" + c.texto + "\" " + std::to_string(c.paredX));
        s.pitidos = 0;
        const int16_t n = Nuevo(c.paredX);
        const ElementoHueco antes = Leer(n);
        const ElementoHueco plantilla = Leer(0);
        Responder([&](QDialog& dlg) {
            dlg.activateWindow();
            ASSERT_TRUE(VentanaActiva(&dlg));
            // "Situada a ": the distance counts, from the wall's start.
            Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
            if (!EsVentana())
                Clic(Control<QRadioButton>(dlg, "optLado(0)"));
            Clic(Control<QCheckBox>(dlg, "Check1"));
            Escribir(dlg, "TxtDistancia", QStringLiteral("0,20"));
            Escribir(dlg, "txtLongitud", QStringLiteral("1,00"));
            Escribir(dlg, c.caja, QString::fromUtf8(c.texto));
            QPushButton* aplicar = Control<QPushButton>(dlg, "Command1");
            aplicar->setFocus();
            Clic(aplicar);
            EXPECT_EQ(dlg.isVisible(), !c.tomado);
            if (c.tomado)
                return;
            EXPECT_EQ(s.pitidos, 1);
            QLineEdit* caja = Control<QLineEdit>(dlg, c.caja);
            EXPECT_TRUE(caja->hasFocus());
            EXPECT_EQ(caja->selectedText(), caja->text());
            Clic(Control<QPushButton>(dlg, "Command2"));
        });
        Mostrar(n);
        ASSERT_TRUE(s.dialogos.empty());
        const ElementoHueco& despues = Leer(n);
        if (!c.tomado) {
            EXPECT_EQ(despues.Estado, EstadoElemento::Nuevo);
            EXPECT_EQ(despues.Alineacion, antes.Alineacion);
            EXPECT_EQ(despues.Distancia, antes.Distancia);
            EXPECT_EQ(despues.Longitud, antes.Longitud);
            EXPECT_FALSE(Dibujado(n));
            EXPECT_EQ(Leer(0).Distancia, plantilla.Distancia);
            EXPECT_EQ(Leer(0).Longitud, plantilla.Longitud);
            continue;
        }
        const bool distancia = std::string(c.caja) == "TxtDistancia";
        bool ok = false;
        const double esperado = LeerNumero(QString::fromUtf8(c.texto), &ok) * 1000;
        ASSERT_TRUE(ok);
        EXPECT_EQ(despues.Distancia, distancia ? esperado : 200);
        EXPECT_EQ(despues.Longitud, distancia ? 1000 : esperado);
        EXPECT_EQ(despues.Estado, EstadoElemento::Edicion);
        EXPECT_EQ(Leer(0).Longitud, despues.Longitud);
        ASSERT_TRUE(Dibujado(n));
        EXPECT_TRUE(DibujadoDentroDeHoja(n));
    }
}

// A box mended after a refusal applies; a point reads as a decimal comma.
TEST_P(CajasHuecos, EnmendadaSeAplica) {
    const int16_t n = Nuevo(1500);
    Responder([&](QDialog& dlg) {
        Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
        Escribir(dlg, "TxtDistancia", QStringLiteral("1,5"));
        Escribir(dlg, "txtLongitud", QStringLiteral("-1"));
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_TRUE(dlg.isVisible());
        Escribir(dlg, "txtLongitud", QStringLiteral("0.8"));
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_FALSE(dlg.isVisible());
    });
    Mostrar(n);
    EXPECT_DOUBLE_EQ(Leer(n).Longitud, 800);
    EXPECT_DOUBLE_EQ(Leer(n).Distancia, 1500);
    EXPECT_EQ(s.pitidos, 1);
}

// A stored length that would no longer fit with the new distance is no reason to
// refuse the distance when the new length fits too.
TEST_P(CajasHuecos, LoGuardadoNoCulpaAUnaCajaQueCabe) {
    const int16_t n = Nuevo(16000000);
    (EsVentana() ? static_cast<ElementoHueco&>(d.Ventana(n))
                 : static_cast<ElementoHueco&>(d.Puerta(n)))
        .Longitud = 1000000;
    Responder([&](QDialog& dlg) {
        Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
        Escribir(dlg, "TxtDistancia", QStringLiteral("1000"));
        Escribir(dlg, "txtLongitud", QStringLiteral("1"));
        Clic(Control<QPushButton>(dlg, "Command1"));
        EXPECT_FALSE(dlg.isVisible());
    });
    Mostrar(n);
    EXPECT_EQ(Leer(n).Distancia, 1000000);
    EXPECT_EQ(Leer(n).Longitud, 1000);
    EXPECT_EQ(s.pitidos, 0);
}

// A centred opening's distance box is greyed: the user cannot mend it, so
// "Aplicar" never refuses it and writes its text back as it stands, however
// negative or large; a text that is no number, typed before the opening was
// centred again, leaves the stored distance.
TEST_P(CajasHuecos, LaDistanciaEnGrisSeDevuelveSinComprobar) {
    const struct {
        const char* caso;
        double guardada;
        const char* tecleada; // while "Situada a " was selected; none when null
        double esperada;
    } casos[] = {
        {"negativa", -500, nullptr, -500},       {"mayor que la hoja", 1e12, nullptr, 1e12},
        {"tecleada negativa", 200, "-3", -3000}, {"tecleada sin número", 200, "dos", 200},
        {"tecleada vacía", -1e15, "", -1e15},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        s.pitidos = 0;
        const int16_t n = Nuevo(1500);
        ElementoHueco& e = EsVentana() ? static_cast<ElementoHueco&>(d.Ventana(n))
                                       : static_cast<ElementoHueco&>(d.Puerta(n));
        e.Alineacion = AlineacionHueco::Centro;
        e.Distancia = c.guardada;
        bool cerrado = false;
        Responder([&](QDialog& dlg) {
            if (c.tecleada) {
                Clic(Control<QRadioButton>(dlg, "optAlineacion(1)"));
                Escribir(dlg, "TxtDistancia", QString::fromUtf8(c.tecleada));
                Clic(Control<QRadioButton>(dlg, "optAlineacion(0)"));
            }
            EXPECT_FALSE(Control<QLineEdit>(dlg, "TxtDistancia")->isEnabled());
            Escribir(dlg, "txtLongitud", QStringLiteral("0,8"));
            Clic(Control<QPushButton>(dlg, "Command1"));
            cerrado = !dlg.isVisible();
            if (!cerrado)
                Clic(Control<QPushButton>(dlg, "Command2"));
        });
        Mostrar(n);
        EXPECT_TRUE(cerrado);
        EXPECT_EQ(s.pitidos, 0);
        const ElementoHueco& despues = Leer(n);
        EXPECT_EQ(despues.Alineacion, AlineacionHueco::Centro);
        EXPECT_EQ(despues.Distancia, c.esperada);
        EXPECT_EQ(despues.Longitud, 800);
        EXPECT_EQ(despues.Estado, EstadoElemento::Edicion);
        ASSERT_TRUE(Dibujado(n));
        EXPECT_TRUE(DibujadoDentroDeHoja(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogos, CajasHuecos, ::testing::Values(Clase::Ventana, Clase::Puerta),
                         [](const ::testing::TestParamInfo<Clase>& i) {
                             return i.param == Clase::Ventana ? "Ventana" : "Puerta";
                         });

} // namespace
