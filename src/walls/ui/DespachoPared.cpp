// The click dispatcher: a release over a wall handle carries out the operation
// that the editing mode holds pending, or ends a drag.
#include "walls/InteraccionParedes.h"

#include "joins/Esquinas.h"
#include "joins/UnionParedes.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "walls/KernelPared.h"
#include "walls/ui/Paralelas.h"

namespace {

const QString kMismaPared = QStringLiteral(
    "Para llevar a cabo una unión entre dos muros debe seleccionar muros diferentes");

} // namespace

void InteraccionParedes::ModoAspa() {
    d_.ModoActual = Modo::Aspa;
    e_.PunteroCruz();
}

void InteraccionParedes::ParedPick_MouseUp(int16_t Index, int, int, float, float) {
    const Modo modo = d_.ModoActual;
    if (modo == Modo::Seleccion) {
        ModoAspa();
        MostrarParalelas(d_, e_, Index);
    } else if (modo == Modo::PrimeraPared) {
        d_.ParedPrimera = Index;
        d_.ModoActual = Modo::SegundaPared;
    } else if (modo == Modo::SegundaPared) {
        UnirCon(Index, EsquinaParedes);
    } else if (modo == Modo::Union1) {
        d_.ParedPrimera = Index;
        d_.ModoActual = Modo::Union2;
    } else if (modo == Modo::Union2) {
        UnirCon(Index, UnionParedes);
    } else if (modo == Modo::Separar) {
        Separar(Index);
    } else if (modo == Modo::Ventana) {
        ColocarVentana(Index);
    } else if (modo == Modo::Puerta) {
        ColocarPuerta(Index);
    } else {
        // The end of a drag or a plain click: the wall onto the grid, its handles
        // to the front; the mode stays.
        Paso([&] {
            if (d_.Pared.Leer(Index).NumeroGrupo == 0 && d_.Iman)
                AlinearPared(Index);
        });
        Paso([&] { d_.ParedPick(Index).OrdenZ = d_.Orden.AlFrente(); });
        Paso([&] { d_.ParedPickBIS(Index).OrdenZ = d_.Orden.AlFrente(); });
        Paso([&] { d_.ParedPickCentro(Index).OrdenZ = d_.Orden.AlFrente(); });
    }
}

void InteraccionParedes::UnirCon(int16_t Index, void (*unir)(Dibujo&)) {
    ModoAspa();
    if (Index == d_.ParedPrimera) {
        servicios().MsgBox(kMismaPared, vbOKOnly + vbInformation, QStringLiteral("Aviso"));
        return;
    }
    d_.ParedSegunda = Index;
    Paso([&] { unir(d_); });
    // Whether or not the join was made, both records take their start points
    // from their faces again.
    Paso([&] { ActualizarPuntoInicialPared(d_, d_.ParedPrimera); });
    Paso([&] { ActualizarPuntoInicialPared(d_, d_.ParedSegunda); });
}

void InteraccionParedes::Separar(int16_t Index) {
    // No yield to the event loop before the question: a queued Delete could
    // remove the wall being asked about.
    ModoAspa();
    if (!d_.Pared.Existe(Index))
        return;
    if (d_.Pared.Leer(Index).NumeroGrupo == 0) {
        servicios().MsgBox(QStringLiteral("La pared seleccionada no pertenece a ningún grupo y "
                                          "por tanto no es posible desagruparla"),
                           vbOKOnly + vbInformation, QStringLiteral("Aviso"));
        return;
    }
    const int respuesta = servicios().MsgBox(
        QStringLiteral("Esta acción desagrupará todas las paredes del grupo al que pertenece la "
                       "pared seleccionada") +
            QStringLiteral("\r\r") + QStringLiteral("¿ Desea seguir adelante ?"),
        vbYesNo + vbQuestion, QStringLiteral("Desagrupar Paredes"));
    if (respuesta == vbNo)
        return;
    const int16_t g = d_.Pared.Leer(Index).NumeroGrupo;
    if (g == 0)
        return; // group 0 is every ungrouped wall, not a group
    // The group number is not handed back: TotalGrupos stays.
    const int16_t ultima = d_.Pared.UBound();
    for (int k = 1; k <= ultima; ++k) {
        const int16_t i = int16_t(k);
        if (!d_.Pared.Existe(i) || d_.Pared.Leer(i).NumeroGrupo != g)
            continue;
        Paso([&] {
            ElementoPared& p = d_.Pared(i);
            p.Visible1 = true;
            p.Visible2 = true;
        });
        Paso([&] { RepintarPared(d_, i, false); });
        // The redraw keeps the colours: the clicked wall would stay red.
        Paso([&] { DesmarcarPared(d_, i); });
        Paso([&] { d_.Pared(i).NumeroGrupo = 0; });
        Paso([&] { e_.EliminarHuecosPared(i); });
    }
    // Every wall of the group is white: nothing shows as selected, so "Eliminar"
    // and Delete must find nothing selected either.
    d_.ElementoActivo = Activo::Ninguno();
}
