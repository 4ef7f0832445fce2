#include "commands/Seleccion.h"

#include "openings/EliminarHueco.h"
#include "platform/Servicios.h"
#include "walls/EliminarPared.h"

#include <array>

namespace {

const QString kEliminarPared = QStringLiteral("Eliminar Pared");

// The order of clearing: the kind order, with windows and doors before walls.
constexpr std::array<TipoElemento, kTiposElemento> OrdenBorrado() {
    std::array<TipoElemento, kTiposElemento> orden{};
    for (int k = 0; k < kTiposMueble; ++k)
        orden[k] = TipoElemento(k);
    orden[18] = TipoElemento::Ventana;
    orden[19] = TipoElemento::Puerta;
    orden[20] = TipoElemento::Pared;
    orden[21] = TipoElemento::TextoLibre;
    return orden;
}

// The selected slot, when it holds an element of the selected kind.
std::optional<TipoElemento> SeleccionCargada(const Dibujo& d) {
    const auto tipo = d.ElementoActivo.Tipo();
    if (!tipo || d.IndiceActivo < 1 || !Existe(d, *tipo, d.IndiceActivo))
        return std::nullopt;
    return tipo;
}

void EliminarParedSeleccionada(Dibujo& d, bool BorrarParedSiempre) {
    const int16_t n = d.IndiceActivo;
    const int16_t grupo = d.Pared.Leer(n).NumeroGrupo;
    if (BorrarParedSiempre || grupo == 0) {
        EliminarPared(d, n);
        return;
    }
    const int respuesta =
        servicios().MsgBox(QStringLiteral("La última pared seleccionada pertenece a un grupo\r\r"
                                          "¿ Desea eliminar todas las paredes del grupo ?"),
                           vbYesNoCancel + vbQuestion, kEliminarPared);
    if (respuesta == vbNo) {
        EliminarPared(d, n);
    } else if (respuesta == vbYes) {
        const int16_t ultima = d.Pared.UBound();
        for (int k = 1; k <= ultima; ++k) {
            if (d.Pared.Existe(k) && d.Pared.Leer(k).NumeroGrupo == grupo)
                EliminarPared(d, int16_t(k));
        }
    }
}

} // namespace

void MostrarPropiedades(Dibujo& d, const DialogosSeleccion& dialogos) {
    const auto tipo = SeleccionCargada(d);
    if (!tipo)
        return;
    if (EsMueble(*tipo))
        dialogos.Mueble(TipoMueble(int(*tipo)), d.IndiceActivo);
    else if (*tipo == TipoElemento::Pared)
        dialogos.Pared(d.IndiceActivo);
    else if (*tipo == TipoElemento::Ventana)
        dialogos.Ventana(d.IndiceActivo);
    else if (*tipo == TipoElemento::Puerta)
        dialogos.Puerta(d.IndiceActivo);
}

void Timer2_Timer(Dibujo& d, const DialogosSeleccion& dialogos) {
    const auto tipo = SeleccionCargada(d);
    if (tipo == TipoElemento::MblMesa || tipo == TipoElemento::MblSilla ||
        tipo == TipoElemento::MblAsiento)
        dialogos.Mueble(TipoMueble(int(*tipo)), d.IndiceActivo);
}

void EliminarElemento(Dibujo& d, bool BorrarParedSiempre) {
    const auto tipo = SeleccionCargada(d);
    if (!tipo)
        return;
    if (EsMueble(*tipo))
        d.Muebles[int(*tipo)].Descargar(d.IndiceActivo);
    else if (*tipo == TipoElemento::TextoLibre)
        d.TextoLibre.Descargar(d.IndiceActivo);
    else if (*tipo == TipoElemento::Pared)
        EliminarParedSeleccionada(d, BorrarParedSiempre);
    else if (*tipo == TipoElemento::Ventana)
        EliminarVentana(d, d.IndiceActivo);
    else if (*tipo == TipoElemento::Puerta)
        EliminarPuerta(d, d.IndiceActivo);
}

void EliminarTodos(Dibujo& d) {
    for (TipoElemento tipo : OrdenBorrado()) {
        d.ElementoActivo = tipo;
        const int tope = d.Num(tipo);
        // Only a loaded slot has anything to delete: a drawing already empty, with
        // its counters still high, is gone over without selecting every slot.
        for (int i = 1; i < tope; ++i) {
            if (!Existe(d, tipo, int16_t(i)))
                continue;
            d.IndiceActivo = int16_t(i);
            EliminarElemento(d, tipo == TipoElemento::Pared);
        }
        if (tope > 1)
            d.IndiceActivo = int16_t(tope - 1); // the last slot visited stays selected
    }
}
