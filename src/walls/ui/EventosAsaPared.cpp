// The handle events of a wall and the opening of its dialog.
#include "walls/InteraccionParedes.h"

#include "drawing/Coordenadas.h"
#include "drawing/Modos.h"
#include "platform/Paso.h"
#include "platform/Redondeo.h"
#include "platform/Servicios.h"
#include "walls/KernelPared.h"
#include "walls/ui/ParedProp.h"

#include <utility>

namespace {

ArregloGrafico<Asa, 1>& Asas(Dibujo& d, AsaPared asa) {
    switch (asa) {
    case AsaPared::Fin:
        return d.ParedPickBIS;
    case AsaPared::Centro:
        return d.ParedPickCentro;
    case AsaPared::Inicio:
        break;
    }
    return d.ParedPick;
}

ColorVB ColorInicio(const Dibujo& d, int16_t n) {
    return d.ParedPick(n).BackColor;
}

float Mas(float valor, int32_t desfase) {
    return ASimple(double(valor) + double(desfase));
}

} // namespace

InteraccionParedes::InteraccionParedes(Dibujo& d, EntornoParedes& e) : d_(d), e_(e) {}

void InteraccionParedes::PinchoPared(int16_t Index, int Button, int Shift, float X, float Y) {
    ::PinchoPared(d_, desfases_, e_, Index, Button, Shift, X, Y);
}

void InteraccionParedes::MoverPared(int16_t Index) {
    ::MoverPared(d_, desfases_, Index);
}

void InteraccionParedes::AlinearPared(int16_t Index) {
    ::AlinearPared(d_, desfases_, Index);
}

void InteraccionParedes::MouseDown(AsaPared asa, int16_t Index, int Button, int Shift, float X,
                                   float Y) {
    d_.AgarreX = RedondearLargo(X);
    d_.AgarreY = RedondearLargo(Y);
    asaPulsada_ = asa;
    PinchoPared(Index, Button, Shift, X, Y);
}

void InteraccionParedes::MouseMove(AsaPared asa, int16_t Index, int Button, int, float X, float Y) {
    // A new wall waiting for its start point is not disturbed by other walls.
    if (d_.ModoActual == Modo::Pared)
        return;
    // A highlighted wall that has since been deleted is passed over.
    Paso([&] {
        if (d_.ParedResaltada != Index && ColorInicio(d_, d_.ParedResaltada) != kRojo) {
            DesmarcarPared(d_, d_.ParedResaltada);
            if (asa != AsaPared::Inicio) {
                e_.DesmarcarVentana(d_.VentanaResaltada);
                e_.DesmarcarPuerta(d_.PuertaResaltada);
            }
        }
    });
    d_.ParedResaltada = Index;

    if (EsModoOperacion(d_.ModoActual)) {
        Paso([&] {
            if (ColorInicio(d_, Index) != kResaltado)
                MostrarNodos(d_, Index);
        });
        return;
    }
    e_.PunteroFlecha();
    d_.ModoActual = Modo::Flecha;
    Paso([&] {
        const bool agrupada = d_.Pared.Leer(Index).NumeroGrupo != 0;
        if (!agrupada && Button == 1)
            PasoArrastre(asa, Index, X, Y);
        else if (!agrupada || ColorInicio(d_, Index) != kResaltado)
            MostrarNodos(d_, Index);
    });
}

void InteraccionParedes::PasoArrastre(AsaPared asa, int16_t Index, float X, float Y) {
    Paso([&] { e_.Movimiento(Asas(d_, asa)(Index), X, Y); });
    SeguirAsa(asa, Index);
    Paso([&] { MoverPared(Index); });
}

void InteraccionParedes::SeguirAsa(AsaPared asa, int16_t Index) {
    const DesfasesPared& f = desfases_;
    if (asa == AsaPared::Fin) {
        Paso([&] {
            const Asa fin = std::as_const(d_.ParedPickBIS)(Index);
            Asa& inicio = d_.ParedPick(Index);
            inicio.Left = Mas(fin.Left, f.DesfaseBisX);
            inicio.Top = Mas(fin.Top, f.DesfaseBisY);
        });
    } else if (asa == AsaPared::Centro) {
        Paso([&] {
            const Asa centro = std::as_const(d_.ParedPickCentro)(Index);
            Asa& inicio = d_.ParedPick(Index);
            inicio.Left = Mas(centro.Left, f.DesfaseCentroX);
            inicio.Top = Mas(centro.Top, f.DesfaseCentroY);
        });
    }
    // The other two from the start handle; the moved one is already in place.
    Paso([&] {
        const Asa inicio = std::as_const(d_.ParedPick)(Index);
        if (asa != AsaPared::Fin) {
            Asa& fin = d_.ParedPickBIS(Index);
            fin.Left = ASimple(double(inicio.Left) - f.DesfaseBisX);
            fin.Top = ASimple(double(inicio.Top) - f.DesfaseBisY);
        }
        if (asa != AsaPared::Centro) {
            Asa& centro = d_.ParedPickCentro(Index);
            centro.Left = ASimple(double(inicio.Left) - f.DesfaseCentroX);
            centro.Top = ASimple(double(inicio.Top) - f.DesfaseCentroY);
        }
    });
}

void InteraccionParedes::ParedPick_DragDrop(int16_t Index, float X, float Y) {
    if (d_.Pared.Leer(Index).NumeroGrupo != 0)
        return;
    Asa& pulsada = Asas(d_, asaPulsada_)(Index);
    pulsada.Left = ASimple(double(X) - d_.AgarreX);
    pulsada.Top = ASimple(double(Y) - d_.AgarreY);
    SeguirAsa(asaPulsada_, Index);
    MoverPared(Index);
}

void InteraccionParedes::DblClick(AsaPared, int16_t Index) {
    if (d_.ModoActual == Modo::Flecha)
        AbreParedProp(Index, true);
}

void InteraccionParedes::AbreParedProp(int16_t Index, bool ComprobarArrastre) {
    // With drag-and-drop in force a double-click on a handle opens nothing.
    if (ComprobarArrastre && !d_.NoDrag)
        return;
    // An empty slot has no wall to edit.
    if (Index < 1 || !d_.Pared.Existe(Index))
        return;
    if (d_.Pared.Leer(Index).NumeroGrupo != 0) {
        const int respuesta = servicios().MsgBox(
            QStringLiteral("Esta pared pertenece a un grupo y no puede ser editada. Si quiere "
                           "hacer modificaciones en la misma primero debe desagruparla.") +
                QChar('\r') + QStringLiteral("¿Desea desagruparla ahora?"),
            vbYesNo + vbQuestion, QStringLiteral("Aviso"));
        if (respuesta == vbNo)
            return;
        Paso([&] { d_.Pared(Index).NumeroGrupo = 0; });
        Paso([&] { e_.EliminarHuecosPared(Index); });
    }
    MostrarParedProp(d_, e_.VentanaPrincipal(), Index);
}
