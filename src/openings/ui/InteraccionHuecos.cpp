#include "openings/ui/InteraccionHuecos.h"

#include "drawing/DesmarcarPared.h"
#include "drawing/Modos.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/ui/AbrirHuecos.h"
#include "platform/Paso.h"

namespace {

// What tells a window handle from a door handle.
struct Clase {
    ArregloGrafico<Asa, 1>& asas;
    int16_t& resaltada;
    TipoElemento elemento;
    Modo colocar; // the mode in which a new one waits for its wall
};

Clase De(Dibujo& d, TipoHueco tipo) {
    if (tipo == TipoHueco::Puerta)
        return {d.PuertaPick, d.PuertaResaltada, TipoElemento::Puerta, Modo::Puerta};
    return {d.VentanaPick, d.VentanaResaltada, TipoElemento::Ventana, Modo::Ventana};
}

} // namespace

InteraccionHuecos::InteraccionHuecos(Dibujo& d, EntornoHuecos& e) : d_(d), e_(e) {}

void InteraccionHuecos::MouseDown(TipoHueco tipo, int16_t Index) {
    const Clase c = De(d_, tipo);
    DesmarcarPared(d_, d_.ParedResaltada);
    // The previous selection's slot, whatever kind it was.
    DesmarcarVentana(d_, d_.IndiceActivo);
    DesmarcarPuerta(d_, d_.IndiceActivo);
    d_.ElementoActivo = c.elemento;
    d_.IndiceActivo = Index;
    Paso([&] {
        Asa& asa = c.asas(Index);
        asa.BackColor = kRojo;
        asa.OrdenZ = d_.Orden.AlFrente();
    });
    e_.EnfocarHoja();
}

void InteraccionHuecos::MouseMove(TipoHueco tipo, int16_t Index) {
    const Clase c = De(d_, tipo);
    // A new opening of this kind waiting for its wall is not disturbed.
    if (d_.ModoActual == c.colocar)
        return;
    // A highlighted handle whose opening has since been deleted counts as not red.
    const bool roja = c.asas.Existe(c.resaltada) && c.asas.Leer(c.resaltada).BackColor == kRojo;
    if (c.resaltada != Index && !roja) {
        DesmarcarPared(d_, d_.ParedResaltada);
        DesmarcarVentana(d_, d_.VentanaResaltada);
        DesmarcarPuerta(d_, d_.PuertaResaltada);
    }
    c.resaltada = Index;
    if (!EsModoOperacion(d_.ModoActual)) {
        e_.PunteroFlecha();
        d_.ModoActual = Modo::Flecha;
    }
    Paso([&] {
        const ColorVB color = c.asas.Leer(Index).BackColor;
        if (color == kResaltado || color == kRojo)
            return;
        Asa& asa = c.asas(Index);
        asa.BackColor = kResaltado;
        asa.OrdenZ = d_.Orden.AlFrente();
    });
}

void InteraccionHuecos::DblClick(TipoHueco tipo, int16_t Index) {
    if (d_.ModoActual != Modo::Flecha)
        return;
    if (tipo == TipoHueco::Puerta)
        AbrePuertaProp(d_, e_.VentanaPrincipal(), Index);
    else
        AbreVentanaProp(d_, e_.VentanaPrincipal(), Index);
}
