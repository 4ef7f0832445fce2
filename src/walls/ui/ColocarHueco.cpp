// Placing the window or door that the palette loaded into the clicked wall: it
// takes the wall's values and its dialog opens on it; a cancelled one is
// unloaded, and the first opening of a wall without a group gives it one.
#include "walls/InteraccionParedes.h"

#include "openings/ui/PuertaProp.h"
#include "openings/ui/VentanaProp.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"

#include <limits>

namespace {

void CopiarTipo(ElementoVentana& v, const ElementoPared& p) {
    v.Tipo = p.Tipo;
}
void CopiarTipo(ElementoPuerta&, const ElementoPared&) {}

// Opening n of its array into wall w, through its dialog mostrar. cual names it
// in the message when no group number is left for the wall.
template <class E>
void ColocarHueco(Dibujo& d, EntornoParedes& e, ArregloElementos<E>& huecos, int16_t n, int16_t w,
                  const QString& cual, void (*mostrar)(Dibujo&, QWidget*, int16_t)) {
    if (n < 1 || !huecos.Existe(n) || !d.Pared.Existe(w))
        return;
    const ElementoPared& pared = d.Pared.Leer(w);
    // A wall without a group takes a new number when its first opening stays:
    // past the highest one it would share a number with another group.
    if (pared.NumeroGrupo == 0 && d.TotalGrupos == std::numeric_limits<int16_t>::max()) {
        servicios().MsgBox(QStringLiteral("No es posible colocar %1 en esta pared: se ha "
                                          "alcanzado el número máximo de grupos de paredes.")
                               .arg(cual),
                           vbOKOnly + vbExclamation, QStringLiteral("Aviso"));
        huecos.Descargar(n);
        return;
    }
    E& h = huecos(n);
    h.AnchoMuro = pared.AnchoMuro;
    h.AnchoTabique = pared.AnchoTabique;
    h.Angulo = pared.Angulo;
    h.GrupoInicialPared = pared.NumeroGrupo;
    h.NumeroPared = w;
    CopiarTipo(h, pared);

    mostrar(d, e.VentanaPrincipal(), n);

    if (!huecos.Existe(n))
        return;
    if (huecos.Leer(n).Estado == EstadoElemento::Nuevo) {
        huecos.Descargar(n); // cancelled: the slot stays empty
        return;
    }
    Paso([&] {
        if (d.Pared.Leer(w).NumeroGrupo == 0) {
            ++d.TotalGrupos;
            d.Pared(w).NumeroGrupo = d.TotalGrupos;
        }
    });
}

} // namespace

void InteraccionParedes::ColocarVentana(int16_t Index) {
    ModoAspa();
    ColocarHueco(d_, e_, d_.Ventana, int16_t(d_.NumVentana - 1), Index,
                 QStringLiteral("la ventana"), MostrarVentanaProp);
}

void InteraccionParedes::ColocarPuerta(int16_t Index) {
    ModoAspa();
    ColocarHueco(d_, e_, d_.Puerta, int16_t(d_.NumPuerta - 1), Index, QStringLiteral("la puerta"),
                 MostrarPuertaProp);
}
