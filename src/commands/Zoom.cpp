#include "commands/Zoom.h"

#include "furniture/EventosMueble.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/ElementosHoja.h"
#include "sheet/LimitesHoja.h"
#include "sheet/TextoLibre.h"
#include "walls/KernelPared.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// A position scaled in double precision and kept in single, as the property is.
float Escalar(float valor, double relacion) {
    return float(double(valor) * relacion);
}

// The selection before the step, so that the step can give it back.
struct SeleccionGuardada {
    Activo Elemento;
    int16_t Indice = 0;
    bool Roja = false; // its handles were red
};

// The handles given back their red. The redraw of the windows and doors unmarks
// every one, and a selection Delete would remove must not be left unmarked.
std::vector<ArregloGrafico<Asa, 1>*> AsasDe(Dibujo& d, Activo elemento) {
    if (elemento == TipoElemento::Pared)
        return {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro};
    if (elemento == TipoElemento::Ventana)
        return {&d.VentanaPick};
    if (elemento == TipoElemento::Puerta)
        return {&d.PuertaPick};
    return {};
}

SeleccionGuardada GuardarSeleccion(Dibujo& d) {
    SeleccionGuardada s{d.ElementoActivo, d.IndiceActivo, false};
    const auto asas = AsasDe(d, s.Elemento);
    if (!asas.empty() && asas.front()->Existe(s.Indice))
        s.Roja = std::as_const(*asas.front())(s.Indice).BackColor == kRojo;
    return s;
}

void RestaurarSeleccion(Dibujo& d, EntornoElementos& e, const SeleccionGuardada& s) {
    d.ElementoActivo = s.Elemento;
    d.IndiceActivo = s.Indice;
    if (s.Roja)
        for (ArregloGrafico<Asa, 1>* asas : AsasDe(d, s.Elemento))
            Paso([&] { (*asas)(s.Indice).BackColor = kRojo; });
    // A red window or door handle is the highlighted one and lies in front, as
    // its press left it.
    if (s.Roja && s.Elemento != TipoElemento::Pared) {
        const bool puerta = s.Elemento == TipoElemento::Puerta;
        (puerta ? d.PuertaResaltada : d.VentanaResaltada) = s.Indice;
        Paso(
            [&] { (puerta ? d.PuertaPick : d.VentanaPick)(s.Indice).OrdenZ = d.Orden.AlFrente(); });
    }
    // A focused text took its frame along with it; a focused symbol is framed here.
    for (int k = 0; k < kTiposMueble; ++k) {
        const auto tipo = TipoMueble(k);
        if (!EsSeleccion(d, ElementoDe(tipo), s.Indice) || !d.RectSel.Leer().Visible)
            continue;
        Paso([&] {
            if (!e.TieneFoco(ElementoDe(tipo), s.Indice))
                return;
            const ElementoMueble& m = d.Mueble(tipo).Leer(s.Indice);
            const TamanoMueble t = TamanoControlMueble(m);
            EnmarcarEn(d, m.Left, m.Top, t.Width, t.Height);
        });
    }
}

void EscalarMuebles(Dibujo& d, double R) {
    for (int k = 0; k < kTiposMueble; ++k) {
        auto& muebles = d.Muebles[k];
        const int tope = d.Contadores[k];
        for (int i = 0; i < tope; ++i) {
            if (!muebles.Existe(i))
                continue; // every statement on an empty slot would fail
            ElementoMueble& m = muebles(i);
            m.FactorZOOM = d.FactorZoomActual;
            m.Left = Escalar(m.Left, R);
            m.Top = Escalar(m.Top, R);
        }
    }
}

void EscalarCara(Dibujo& d, int16_t n, int cara, double R) {
    Paso([&] {
        Segmento& s = d.LineaPared(n, cara);
        s.X1 = Escalar(s.X1, R);
        s.Y1 = Escalar(s.Y1, R);
        s.X2 = Escalar(s.X2, R);
        s.Y2 = Escalar(s.Y2, R);
    });
}

void EscalarParedes(Dibujo& d, double R) {
    for (int i = 1; i < d.NumPared; ++i) {
        const auto n = int16_t(i);
        if (!d.Pared.Existe(n))
            continue;
        EscalarCara(d, n, kCara1, R);
        EscalarCara(d, n, kCara3, R);
        Paso([&] { RehacerExtremosPared(d, n); });
        Paso([&] { GuardarCoordenadasPared(d, n); });
    }
}

// Every window and door drawn again at the new zoom from its wall's new face,
// and its handle set back to white at once; the selection's red comes back after.
void RepintarHuecos(Dibujo& d) {
    for (int i = 1; i < d.NumVentana; ++i) {
        const auto n = int16_t(i);
        if (!d.Ventana.Existe(n))
            continue;
        RepintarVentana(d, n);
        DesmarcarVentana(d, n);
    }
    for (int i = 1; i < d.NumPuerta; ++i) {
        const auto n = int16_t(i);
        if (!d.Puerta.Existe(n))
            continue;
        RepintarPuerta(d, n);
        DesmarcarPuerta(d, n);
    }
}

void EscalarTextos(Dibujo& d, EntornoElementos& e, double R) {
    for (int i = 0; i < d.NumTexto; ++i) {
        const auto n = int16_t(i);
        if (!d.TextoLibre.Existe(n))
            continue;
        ElementoTextoLibre& t = d.TextoLibre(n);
        t.Left = Escalar(t.Left, R);
        t.Top = Escalar(t.Top, R);
        t.FontSize = 12 * d.FactorZoomActual;
        Paso([&] { TextoLibre_Change(d, e, n); });
    }
}

void CentrarVista(Dibujo& d, double R) {
    const Lamina& p = d.Picture1.Leer();
    const Visor& v = d.ContImagen.Leer();
    const float left = DesplazamientoCentrado(p.Left, v.Width, R);
    const float top = DesplazamientoCentrado(p.Top, v.Height, R);
    d.Picture1().Left = left;
    d.Picture1().Top = top;
}

void Avisar(ResultadoZoom r) {
    const QString texto =
        r == ResultadoZoom::FactorNoValido
            ? QStringLiteral("El factor de zoom de este dibujo no es válido: no se puede "
                             "cambiar el zoom.")
            : QStringLiteral("Con este zoom la hoja de dibujo sería demasiado grande. Reduzca el "
                             "tamaño de la hoja en Opciones.");
    servicios().MsgBox(texto, vbOKOnly + vbExclamation, QStringLiteral("Aviso"));
}

} // namespace

PasoZoom SiguienteZoom(const Dibujo& d) {
    const double f = d.FactorZoomActual;
    double nuevo = d.NivelZoom1;
    if (f == d.NivelZoom1)
        nuevo = d.NivelZoom2;
    else if (f == d.NivelZoom2)
        nuevo = d.NivelZoom3;
    else if (f == d.NivelZoom3)
        nuevo = d.NivelZoom1;
    else if (f < d.NivelZoom1)
        nuevo = d.NivelZoom1;
    else if (f < d.NivelZoom2)
        nuevo = d.NivelZoom2;
    else if (f < d.NivelZoom3)
        nuevo = d.NivelZoom3;
    return {nuevo, nuevo / f};
}

ResultadoZoom ComprobarZoom(const Dibujo& d, const PasoZoom& paso) {
    if (!std::isfinite(paso.Relacion) || !(paso.Relacion > 0) || !std::isfinite(paso.Factor))
        return ResultadoZoom::FactorNoValido;
    const Lamina& p = d.Picture1.Leer();
    if (!LadoHojaValido(Escalar(p.Width, paso.Relacion)) ||
        !LadoHojaValido(Escalar(p.Height, paso.Relacion)))
        return ResultadoZoom::HojaDemasiadoGrande;
    return ResultadoZoom::Hecho;
}

float DesplazamientoCentrado(float Desplazamiento, float Extension, double Relacion) {
    const float c = float(std::fabs(double(Desplazamiento)) + double(Extension) / 2);
    const double d = Relacion * c - c;
    const double nuevo = double(Desplazamiento) - d;
    return nuevo > 0 ? 0.f : float(nuevo);
}

ResultadoZoom EjecutarZOOM(Dibujo& d, EntornoElementos& e) {
    const PasoZoom paso = SiguienteZoom(d);
    const ResultadoZoom resultado = ComprobarZoom(d, paso);
    if (resultado != ResultadoZoom::Hecho) {
        Avisar(resultado);
        return resultado;
    }
    const SeleccionGuardada seleccion = GuardarSeleccion(d);

    d.FactorZoomActual = paso.Factor;
    d.RelacionZoom = paso.Relacion;
    const double R = d.RelacionZoom;

    // Each change of size brings the scroll bars in step while the offsets are
    // still the old ones.
    FijarAnchoHoja(d, Escalar(d.Picture1.Leer().Width, R));
    FijarAltoHoja(d, Escalar(d.Picture1.Leer().Height, R));

    d.Regla().FactorZOOM = d.FactorZoomActual;
    EscalarMuebles(d, R);
    EscalarParedes(d, R);
    RepintarHuecos(d);
    EscalarTextos(d, e, R);
    RestaurarSeleccion(d, e, seleccion);

    CentrarVista(d, R);
    Paso([&] { ActualizarBarras(d); });
    if (d.VerCuadricula)
        Paso([&] { DibujarCuadricula(d); });
    return resultado;
}
