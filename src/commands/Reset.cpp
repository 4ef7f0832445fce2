#include "commands/Reset.h"

#include "commands/Configuracion.h"
#include "commands/ValoresOpciones.h"
#include "platform/Paso.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/PunteroHoja.h"

namespace {

void PrepararBarra(BarraDesplazamiento& b) {
    b.Max = 100;
    b.LargeChange = 10;
    b.SmallChange = 2;
}

template <class H> void PlantillaHueco(H& h, double Longitud) {
    h.AnchoMuro = 200;
    h.AnchoTabique = 100;
    h.Angulo = 0;
    h.CoordenadasLineas[0].X1 = 0;
    h.CoordenadasLineas[0].Y1 = 0;
    h.Longitud = Longitud;
    h.GrupoInicialPared = 0;
    h.Estado = EstadoElemento::Nuevo;
}

} // namespace

void ResetearDibujo(Dibujo& d, const QString& rutaConfiguracion) {
    // A new drawing is written as new files are, whatever step fails below.
    d.CodificacionArchivo = Codificacion::Ansi;
    d.Contadores.fill(1);

    PrepararBarra(d.HScroll1());
    PrepararBarra(d.VScroll1());

    d.FactorZoomActual = 0.5;
    d.NivelZoom1 = 0.5;
    d.NivelZoom2 = 1.0;
    d.NivelZoom3 = 1.5;

    TomarConfiguracion(d, LeerConfiguracion(rutaConfiguracion, d.FactorZoomActual));

    ColocarHoja(d, 0, 0, float(d.AnchoArea * d.FactorZoomActual),
                float(d.AltoArea * d.FactorZoomActual));
    ActualizarBarras(d);

    d.Regla().FactorZOOM = d.FactorZoomActual;

    d.TotalGrupos = 0;
    d.DistParalela = 1;

    if (d.VerCuadricula)
        DibujarCuadricula(d);
    else
        BorrarImagenHoja(d);

    ElementoPared& pared = d.Pared(0);
    pared.AnchoMuro = 200;
    pared.AnchoTabique = 100;
    pared.Angulo = 0;
    pared.InicialX = 0;
    pared.InicialY = 0;
    pared.Longitud = 4000;
    pared.NumeroGrupo = 0;
    pared.Tipo = TipoPared::Tabique;
    pared.Estado = EstadoElemento::Nuevo;

    ElementoVentana& ventana = d.Ventana(0);
    PlantillaHueco(ventana, 1000);
    ventana.Tipo = TipoPared::Tabique;

    PlantillaHueco(d.Puerta(0), 720);

    // A new symbol copies its template: at another zoom it would come out at that
    // zoom's size on this sheet. Codes and sizes stay as "Guardar como modelo" left them.
    for (auto& muebles : d.Muebles)
        muebles(0).FactorZOOM = d.FactorZoomActual;

    d.FormatoNumero = QStringLiteral("###,##0.00");
    d.ModoActual = Modo::Aspa;
}

void TerminarModoPendiente(Dibujo& d) {
    if (d.ModoActual == Modo::Aspa)
        return;
    Paso([&] {
        const int16_t ultima = d.Pared.UBound();
        if (d.Pared.Leer(ultima).Estado == EstadoElemento::Nuevo)
            d.Pared.Descargar(ultima); // the template, slot 0, refuses
    });
    d.ModoActual = Modo::Aspa;
    FijarPunteroHoja(d, Puntero::Cruz);
}
