#include "commands/ValoresOpciones.h"

#include "platform/Numeros.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"

namespace {

// A sheet side from its box, in model millimetres; false when it cannot be used.
bool LeerLado(const Dibujo& d, const QString& texto, int32_t& milimetros) {
    double centenas = 0;
    if (!LeerNumeroEspanol(texto, centenas))
        return false;
    const std::optional<int32_t> lado = LadoHojaAdmitido(centenas * 100, d.FactorZoomActual);
    if (!lado)
        return false;
    milimetros = *lado;
    return true;
}

} // namespace

TextosOpciones TextosDeOpciones(const Dibujo& d) {
    TextosOpciones t;
    t.AnchoHoja = FormatearNumero(d.AnchoArea / 100.0, QStringLiteral("###,##0"));
    t.AltoHoja = FormatearNumero(d.AltoArea / 100.0, QStringLiteral("###,##0"));
    t.Arrastre = d.NoDrag;
    t.Iman = d.Iman;
    t.Visible = d.VerCuadricula;
    t.Cuadricula = FormatearNumero(d.Cuadricula / 1000, d.FormatoNumero);
    return t;
}

CajaOpciones LeerOpciones(const Dibujo& d, const TextosOpciones& t, Configuracion& c) {
    Configuracion leida;
    if (!LeerLado(d, t.AnchoHoja, leida.AnchoArea))
        return CajaOpciones::AnchoHoja;
    if (!LeerLado(d, t.AltoHoja, leida.AltoArea))
        return CajaOpciones::AltoHoja;
    double metros = 0;
    if (!LeerNumeroEspanol(t.Cuadricula, metros) || !CuadriculaAdmitida(metros * 1000))
        return CajaOpciones::Cuadricula;
    leida.Cuadricula = metros * 1000;
    leida.NoDrag = t.Arrastre;
    leida.Iman = t.Iman;
    leida.VerCuadricula = t.Visible;
    c = leida;
    return CajaOpciones::Ninguna;
}

void AplicarValores(Dibujo& d, const Configuracion& c) {
    d.AnchoArea = c.AnchoArea;
    d.AltoArea = c.AltoArea;
    const Lamina& p = d.Picture1.Leer();
    ColocarHoja(d, p.Left, p.Top, float(d.AnchoArea * d.FactorZoomActual),
                float(d.AltoArea * d.FactorZoomActual));
    ActualizarBarras(d);
    d.NoDrag = c.NoDrag;
    d.Iman = c.Iman;
    d.Cuadricula = c.Cuadricula;
    d.VerCuadricula = c.VerCuadricula;
    if (d.VerCuadricula)
        DibujarCuadricula(d);
    else
        BorrarImagenHoja(d);
}

Configuracion ConfiguracionDe(const Dibujo& d) {
    Configuracion c;
    c.AltoArea = d.AltoArea;
    c.AnchoArea = d.AnchoArea;
    c.NoDrag = d.NoDrag;
    c.Cuadricula = d.Cuadricula;
    c.Iman = d.Iman;
    c.VerCuadricula = d.VerCuadricula;
    return c;
}

void TomarConfiguracion(Dibujo& d, const Configuracion& c) {
    d.AltoArea = c.AltoArea;
    d.AnchoArea = c.AnchoArea;
    d.NoDrag = c.NoDrag;
    d.Cuadricula = c.Cuadricula;
    d.Iman = c.Iman;
    d.VerCuadricula = c.VerCuadricula;
}

void ValoresOriginales(Dibujo& d) {
    TomarConfiguracion(d, Configuracion{});
}
