// The window and door handles' press, hover and double-click, the events called
// directly: the same matrix for both kinds.
#include "openings/ui/InteraccionHuecos.h"

#include "HuecosPrueba.h"
#include "ServiciosPrueba.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "openings/ui/PuertaProp.h"
#include "openings/ui/VentanaProp.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

class EntornoHuecosPrueba : public EntornoHuecos {
public:
    void EnfocarHoja() override { ++enfoques; }
    void PunteroFlecha() override { ++flechas; }
    QWidget* VentanaPrincipal() override { return &principal; }

    QWidget principal;
    int enfoques = 0;
    int flechas = 0;
};

// One kind's names, so that each case runs for windows and for doors.
struct Clase {
    const char* nombre;
    TipoHueco tipo;
    TipoHueco otro;
    const char* otroNombre;
    Modo colocar; // the mode in which a new one waits for its wall
    Modo otroColocar;
};

class Asas : public ::testing::TestWithParam<Clase> {
protected:
    ServiciosPrueba servicios;
    Dibujo d;
    EntornoHuecosPrueba e;
    InteraccionHuecos h{d, e};

    // Walls 1 and 4, windows 3 and 5 and doors 3 and 5 in wall 1, all white and
    // nothing selected or highlighted.
    void SetUp() override {
        d.FactorZoomActual = 1;
        CargarParedHueco(d, 1, DatosPared{});
        CargarParedHueco(d, 4, DatosPared{1000, 3000});
        for (int16_t n : {int16_t(3), int16_t(5)}) {
            CargarVentana(d, n, 1).Distancia = 500 * n;
            PintarVentana(d, n);
            CargarPuerta(d, n, 1).Distancia = 500 * n;
            PintarPuerta(d, n);
        }
        for (auto* asas : {&d.VentanaPick, &d.PuertaPick})
            asas->ParaCada([&](int n, int, const Asa&) { (*asas)(n).BackColor = kBlanco; });
        d.ElementoActivo = Activo::Ninguno();
        d.IndiceActivo = 0;
        d.VentanaResaltada = d.PuertaResaltada = d.ParedResaltada = 0;
    }

    const Clase& c() const { return GetParam(); }
    ArregloGrafico<::Asa, 1>& Arreglo(TipoHueco t) {
        return t == TipoHueco::Puerta ? d.PuertaPick : d.VentanaPick;
    }
    const ::Asa& De(TipoHueco t, int16_t n) { return std::as_const(Arreglo(t))(n); }
    const ::Asa& Mia(int16_t n) { return De(c().tipo, n); }
    int16_t& Resaltada(TipoHueco t) {
        return t == TipoHueco::Puerta ? d.PuertaResaltada : d.VentanaResaltada;
    }
    void Mover(int16_t n) { h.MouseMove(c().tipo, n); }
};

} // namespace

TEST_P(Asas, EnSuPropiaColocacionNoCambiaNada) {
    d.ModoActual = c().colocar;
    Mover(3);
    EXPECT_EQ(Mia(3).BackColor, kBlanco);
    EXPECT_EQ(Resaltada(c().tipo), 0);
    EXPECT_EQ(d.ModoActual, c().colocar);
    EXPECT_EQ(e.flechas, 0);
}

// The modes in which a move only highlights, and those that become "Flecha".
TEST_P(Asas, ResaltaYFijaElModo) {
    struct Caso {
        Modo modo;
        bool flecha;
    };
    const Caso casos[] = {{Modo::Aspa, true},          {Modo::Flecha, true},
                          {Modo::Pared, true},         {Modo::Union1, false},
                          {Modo::Separar, false},      {Modo::Seleccion, false},
                          {Modo::PrimeraPared, false}, {c().otroColocar, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(int(caso.modo));
        Arreglo(c().tipo)(3).BackColor = kBlanco;
        e.flechas = 0;
        d.ModoActual = caso.modo;
        const int64_t antes = Mia(3).OrdenZ;
        Mover(3);
        EXPECT_EQ(Mia(3).BackColor, kResaltado);
        EXPECT_GT(Mia(3).OrdenZ, antes); // to the front
        EXPECT_EQ(Resaltada(c().tipo), 3);
        EXPECT_EQ(d.ModoActual, caso.flecha ? Modo::Flecha : caso.modo);
        EXPECT_EQ(e.flechas, caso.flecha ? 1 : 0);
    }
}

TEST_P(Asas, RojaOResaltadaNoCambian) {
    for (ColorVB color : {kRojo, kResaltado}) {
        Arreglo(c().tipo)(3).BackColor = color;
        const int64_t orden = Mia(3).OrdenZ;
        Mover(3);
        EXPECT_EQ(Mia(3).BackColor, color);
        EXPECT_EQ(Mia(3).OrdenZ, orden);
    }
}

// From handle 3 to handle 5: 3 goes white, and so do the last hovered wall and
// the other kind's last hovered handle, even when the wall is selected.
TEST_P(Asas, PasarDeUnaAsaAOtraApagaLaAnterior) {
    Mover(3);
    Resaltada(c().otro) = 3;
    Arreglo(c().otro)(3).BackColor = kResaltado;
    d.ParedResaltada = 1;
    d.ParedPick(1).BackColor = kRojo;
    d.ParedPickBIS(1).BackColor = kRojo;
    Mover(5);
    EXPECT_EQ(Mia(3).BackColor, kBlanco);
    EXPECT_EQ(Mia(5).BackColor, kResaltado);
    EXPECT_EQ(De(c().otro, 3).BackColor, kBlanco);
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(d.ParedPickBIS.Leer(1).BackColor, kBlanco);
}

// A red last hovered handle keeps the other highlights; a deleted one does not.
TEST_P(Asas, LaAnteriorRojaLasConservaYLaBorradaNo) {
    Mover(3);
    Arreglo(c().tipo)(3).BackColor = kRojo;
    d.ParedResaltada = 1;
    d.ParedPick(1).BackColor = kResaltado;
    Mover(5);
    EXPECT_EQ(Mia(3).BackColor, kRojo);
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kResaltado);

    Resaltada(c().tipo) = 9; // a slot whose opening was deleted
    Mover(3);
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kBlanco);
    EXPECT_EQ(Resaltada(c().tipo), 3);
}

TEST_P(Asas, PulsarSelecciona) {
    d.ParedResaltada = 4;
    d.ParedPick(4).BackColor = kResaltado;
    // Wall 1 was selected by its dialog, not hovered: it stays red.
    d.ParedPick(1).BackColor = kRojo;
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = 5;
    d.VentanaPick(5).BackColor = kRojo;
    d.PuertaPick(5).BackColor = kRojo;
    d.ModoActual = Modo::Union1; // a press acts in any mode
    h.MouseDown(c().tipo, 3);
    EXPECT_EQ(d.ParedPick.Leer(4).BackColor, kBlanco);
    EXPECT_EQ(d.ParedPick.Leer(1).BackColor, kRojo);
    // The previous selection's slot, in both kinds.
    EXPECT_EQ(d.VentanaPick.Leer(5).BackColor, kBlanco);
    EXPECT_EQ(d.PuertaPick.Leer(5).BackColor, kBlanco);
    EXPECT_EQ(d.ElementoActivo,
              c().tipo == TipoHueco::Puerta ? TipoElemento::Puerta : TipoElemento::Ventana);
    EXPECT_EQ(d.IndiceActivo, 3);
    EXPECT_EQ(Mia(3).BackColor, kRojo);
    EXPECT_GT(Mia(3).OrdenZ, d.ParedPick.Leer(1).OrdenZ);
    EXPECT_EQ(e.enfoques, 1);
    EXPECT_EQ(d.ModoActual, Modo::Union1);
}

// The double-click opens the opening's dialog in "Flecha" only, with immediate
// drag on or off.
TEST_P(Asas, DobleClicSoloEnFlecha) {
    int16_t abierto = -1;
    const auto anotar = [&](QDialog& dlg) {
        if (auto* v = qobject_cast<VentanaProp*>(&dlg))
            abierto = v->NumeroVentana;
        else if (auto* p = qobject_cast<PuertaProp*>(&dlg))
            abierto = p->NumeroPuerta;
        dlg.reject();
    };
    for (Modo modo : {Modo::Aspa, Modo::Union1, Modo::Separar, Modo::Pared}) {
        d.ModoActual = modo;
        h.DblClick(c().tipo, 5);
    }
    EXPECT_EQ(abierto, -1);
    for (bool noDrag : {true, false}) {
        SCOPED_TRACE(noDrag);
        d.NoDrag = noDrag;
        d.ModoActual = Modo::Flecha;
        abierto = -1;
        servicios.dialogos.push_back(anotar);
        h.DblClick(c().tipo, 5);
        EXPECT_EQ(abierto, 5);
        const QString clase = c().tipo == TipoHueco::Puerta ? "PuertaProp" : "VentanaProp";
        EXPECT_TRUE(servicios.dialogos.empty()) << clase.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Huecos, Asas,
                         ::testing::Values(Clase{"Ventana", TipoHueco::Ventana, TipoHueco::Puerta,
                                                 "Puerta", Modo::Ventana, Modo::Puerta},
                                           Clase{"Puerta", TipoHueco::Puerta, TipoHueco::Ventana,
                                                 "Ventana", Modo::Puerta, Modo::Ventana}),
                         [](const auto& i) { return std::string(i.param.nombre); });
