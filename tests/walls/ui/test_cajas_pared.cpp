// Every box of the wall and parallel-wall dialogs fed text that is no number,
// a negative one, the largest it takes and the next above: the value is taken
// and the wall drawn within the largest sheet, or it is refused in the dialog's
// own way and nothing is drawn from it.
#include "walls/InteraccionParedes.h"
#include "walls/ui/ParedProp.h"

#include "DentroDeHoja.h"
#include "EntornoPrueba.h"
#include "Esperas.h"
#include "ServiciosPrueba.h"
#include "platform/ui/SSRibbon.h"
#include "walls/KernelPared.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

template <class T> T* Control(QDialog& dlg, const char* nombre) {
    T* c = dlg.findChild<T*>(QString::fromUtf8(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// The text is put in the box as it stands: what the key filters let through is
// their own tests' concern, what the dialog makes of any text is this one's.
void Poner(QDialog& dlg, const char* caja, const char* texto) {
    Control<QLineEdit>(dlg, caja)->setText(QString::fromUtf8(texto));
}

bool ParedDentroDeHoja(const Dibujo& d, int16_t n) {
    for (int k = kCara1; k <= kExtremo2; ++k)
        if (!DentroDeHoja(d.LineaPared.Leer(n, k)))
            return false;
    return DentroDeHoja(d.ParedPick.Leer(n)) && DentroDeHoja(d.ParedPickBIS.Leer(n)) &&
           DentroDeHoja(d.ParedPickCentro.Leer(n));
}

class CajasPared : public ::testing::Test {
protected:
    Dibujo d;
    ServiciosPrueba s;
    EntornoPrueba e{d};
};

// The wall dialog keeps a field whose box it cannot take and writes the others;
// a number it cannot take also beeps (as the angle box always did), a text that
// is no number passes silently. Either way the dialog closes and the wall is
// drawn.
TEST_F(CajasPared, ParedPropTomaOGuardaCadaCaja) {
    struct Caso {
        const char* caja;
        const char* texto;
        double valor; // the field after "Aplicar"
        bool pitido;
        float inicialX = 1230;
        const char* tipo = "Tabique";
    } const casos[] = {
        // Longitud 4000 before: up to the largest sheet side at zoom 1.5.
        {"txtLongitud", "", 4000, false},
        {"txtLongitud", "abc", 4000, false},
        {"txtLongitud", ",", 4000, false},
        {"txtLongitud", "1e309", 4000, false},
        {"txtLongitud", "-5", 4000, true},
        {"txtLongitud", "11.184,81", 11184810, false},
        {"txtLongitud", "11.184,82", 4000, true},
        // Near the sheet's far side the wall must still end within it.
        {"txtLongitud", "1500", 1500000, false, 16000000},
        {"txtLongitud", "1600", 4000, true, 16000000},
        // Thicknesses 200 and 100 before: a door's 16-bit frame is twice the
        // rounded partition thickness.
        {"TxtAnchoMuro", "", 200, false},
        {"TxtAnchoMuro", "abc", 200, false},
        {"TxtAnchoMuro", ",", 200, false},
        {"TxtAnchoMuro", "1e309", 200, false},
        {"TxtAnchoMuro", "-0,2", 200, true},
        {"TxtAnchoMuro", "16,383", 16383, false},
        {"TxtAnchoMuro", "16,3835", 200, true},
        {"TxtAnchoMuro", "11.184,81", 200, true},
        {"TxtAnchoTabique", "", 100, false},
        {"TxtAnchoTabique", "abc", 100, false},
        {"TxtAnchoTabique", ",", 100, false},
        {"TxtAnchoTabique", "1e309", 100, false},
        {"TxtAnchoTabique", "-0,1", 100, true},
        {"TxtAnchoTabique", "16,383", 16383, false},
        {"TxtAnchoTabique", "16,3835", 100, true},
        // A pillar's "Anchura" is both its thicknesses.
        {"TxtAnchoMuro", "16,383", 16383, false, 1230, "Pilar"},
        {"TxtAnchoMuro", "16,3835", 200, true, 1230, "Pilar"},
        // Angle 0 before: the kernels turn it a right angle either way in 16 bits.
        {"TxtAngulo", "", 0, true},
        {"TxtAngulo", "abc", 0, true},
        {"TxtAngulo", ",", 0, true},
        {"TxtAngulo", "1e309", 0, true},
        {"TxtAngulo", "-32677", -32677, false},
        {"TxtAngulo", "-32678", 0, true},
        {"TxtAngulo", "32677", 32677, false},
        {"TxtAngulo", "32678", 0, true},
    };
    const auto campo = [](const ElementoPared& p, const std::string& caja) -> double {
        if (caja == "txtLongitud")
            return p.Longitud;
        if (caja == "TxtAnchoMuro")
            return p.AnchoMuro;
        if (caja == "TxtAnchoTabique")
            return p.AnchoTabique;
        return p.Angulo;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " \"" + c.texto + "\"");
        s.pitidos = 0;
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        p.InicialX = c.inicialX;
        p.InicialY = 2010;
        p.Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(c.tipo));
        const bool pilar = p.Tipo == TipoPared::Pilar;
        if (pilar)
            p.AnchoTabique = p.AnchoMuro;
        s.dialogos.push_back([&](QDialog& dlg) {
            Poner(dlg, c.caja, c.texto);
            Clic(Control<QPushButton>(dlg, "Botones(1)"));
            EXPECT_FALSE(dlg.isVisible());
        });
        MostrarParedProp(d, &e.principal, n);
        EXPECT_EQ(campo(p, c.caja), c.valor);
        EXPECT_EQ(s.pitidos, c.pitido ? 1 : 0);
        // The other boxes wrote back what they showed.
        if (pilar) {
            EXPECT_EQ(p.AnchoTabique, p.AnchoMuro);
        }
        for (const char* otra : {"txtLongitud", "TxtAnchoMuro", "TxtAnchoTabique", "TxtAngulo"}) {
            if (std::string(otra) != c.caja && !(pilar && std::string(otra) == "TxtAnchoTabique")) {
                EXPECT_EQ(campo(p, otra), campo(d.Pared.Leer(0), otra)) << otra;
            }
        }
        EXPECT_EQ(p.Estado, EstadoElemento::Edicion);
        EXPECT_TRUE(ParedDentroDeHoja(d, n));
    }
}

// The template takes the same values by the same rule.
TEST_F(CajasPared, LaPlantillaTomaLoMismo) {
    const int16_t n = d.NumPared++;
    d.Pared.Cargar(n).InicialX = 1230;
    s.dialogos.push_back([&](QDialog& dlg) {
        Poner(dlg, "txtLongitud", "11.184,82");
        Poner(dlg, "TxtAnchoTabique", "16,383");
        Poner(dlg, "TxtAngulo", "40000");
        Clic(Control<QCheckBox>(dlg, "ChkPredeterminar"));
        Clic(Control<QPushButton>(dlg, "Botones(1)"));
    });
    MostrarParedProp(d, &e.principal, n);
    for (const int16_t slot : {int16_t(0), n}) {
        SCOPED_TRACE(slot);
        const ElementoPared& p = d.Pared.Leer(slot);
        EXPECT_EQ(p.Longitud, 4000);
        EXPECT_EQ(p.AnchoTabique, 16383);
        EXPECT_EQ(p.Angulo, 0);
    }
    EXPECT_EQ(s.pitidos, 1);
}

// A wall whose stored length reaches beyond the sheet (a drawing from elsewhere)
// takes every box at once when together they fit.
TEST_F(CajasPared, UnaParedGuardadaFueraSeEnmiendaDeUnaVez) {
    const int16_t n = d.NumPared++;
    ElementoPared& p = d.Pared.Cargar(n);
    p.InicialX = 1230;
    p.Longitud = 1e30;
    p.Estado = EstadoElemento::Edicion;
    s.dialogos.push_back([&](QDialog& dlg) {
        Poner(dlg, "TxtAnchoTabique", "0,3");
        Poner(dlg, "txtLongitud", "4");
        Clic(Control<QPushButton>(dlg, "Botones(1)"));
    });
    MostrarParedProp(d, &e.principal, n);
    EXPECT_EQ(p.AnchoTabique, 300);
    EXPECT_EQ(p.Longitud, 4000);
    EXPECT_EQ(s.pitidos, 0);
    EXPECT_TRUE(ParedDentroDeHoja(d, n));
}

// The parallel-wall dialog refuses a distance it cannot take: a beep, the box
// focused with its text selected, the dialog open, no wall made. A distance it
// takes makes the copy, drawn within the largest sheet.
TEST_F(CajasPared, ParalelasTomaORechazaLaDistancia) {
    struct Caso {
        const char* texto;
        bool tomada;
        float inicialY; // the new wall's start, a 100 mm partition at zoom 0.5
        float fuenteY = 2000;
    } const casos[] = {
        {"", false, 0},
        {"abc", false, 0},
        {",", false, 0},
        {"1e309", false, 0},
        {"-1", false, 0},
        {"0", true, 2050},
        {"11.184,81", true, 2000 + (100 + 11184810) * 0.5f},
        {"11.184,82", false, 0},
        // Near the sheet's far side the copy must still lie within it.
        {"9000", true, 12000000 + (100 + 9000000) * 0.5f, 12000000},
        {"9600", false, 0, 12000000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        s.pitidos = 0;
        const int16_t fuente = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(fuente);
        p.InicialX = 1000;
        p.InicialY = c.fuenteY;
        p.Estado = EstadoElemento::Edicion;
        PintarPared(d, fuente, false);
        const int16_t nueva = d.NumPared;
        d.DistParalela = 1;
        d.ModoActual = Modo::Seleccion;
        s.dialogos.push_back([&](QDialog& dlg) {
            dlg.activateWindow();
            ASSERT_TRUE(VentanaActiva(&dlg));
            Poner(dlg, "TxtDistancia", c.texto);
            QPushButton* aplicar = Control<QPushButton>(dlg, "Command1");
            aplicar->setFocus();
            Clic(aplicar);
            EXPECT_EQ(dlg.isVisible(), !c.tomada);
            if (c.tomada)
                return;
            EXPECT_EQ(s.pitidos, 1);
            QLineEdit* caja = Control<QLineEdit>(dlg, "TxtDistancia");
            EXPECT_TRUE(caja->hasFocus());
            EXPECT_EQ(caja->selectedText(), caja->text());
            Clic(Control<QPushButton>(dlg, "Command2"));
        });
        InteraccionParedes w{d, e};
        w.ParedPick_MouseUp(fuente, 1, 0, 0, 0);
        EXPECT_TRUE(s.dialogos.empty());
        if (!c.tomada) {
            EXPECT_EQ(d.NumPared, nueva);
            EXPECT_FALSE(d.Pared.Existe(nueva));
            EXPECT_EQ(d.DistParalela, 1);
            continue;
        }
        ASSERT_TRUE(d.Pared.Existe(nueva));
        EXPECT_EQ(d.Pared.Leer(nueva).InicialY, c.inicialY);
        EXPECT_TRUE(ParedDentroDeHoja(d, nueva));
    }
}

} // namespace
