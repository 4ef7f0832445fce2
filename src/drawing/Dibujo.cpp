#include "drawing/Dibujo.h"

Dibujo::Dibujo() {
    for (int i = 0; i < kTiposMueble; ++i)
        Muebles[i](0) = PlantillaMueble(TipoMueble(i));
    Contadores.fill(1);
    IndiceDeAsas.Seguir(TipoAsa::ParedPick, ParedPick);
    IndiceDeAsas.Seguir(TipoAsa::ParedPickBIS, ParedPickBIS);
    IndiceDeAsas.Seguir(TipoAsa::ParedPickCentro, ParedPickCentro);
    IndiceDeAsas.Seguir(TipoAsa::VentanaPick, VentanaPick);
    IndiceDeAsas.Seguir(TipoAsa::PuertaPick, PuertaPick);
    IndiceDeSegmentos.Seguir(TipoSegmento::Pared, LineaPared);
    IndiceDeSegmentos.Seguir(TipoSegmento::Ventana, LineaVentana);
    IndiceDeSegmentos.Seguir(TipoSegmento::Puerta, LineaPuerta);
}

namespace {

template <class T> T& Valor(GraficoUnico<T>& g) {
    return g();
}
template <class T> const T& Valor(const GraficoUnico<T>& g) {
    return g.Leer();
}

// Each value of a beside the same of b: every field but the element and item
// arrays, the change notices and the indexes.
template <class A, class B, class F> void ParaCadaValor(A& a, B& b, F&& f) {
    f(a.Orden, b.Orden);
    f(Valor(a.RectSel), Valor(b.RectSel));
    f(Valor(a.Vector), Valor(b.Vector));
    f(Valor(a.Picture1), Valor(b.Picture1));
    f(Valor(a.ContImagen), Valor(b.ContImagen));
    f(Valor(a.HScroll1), Valor(b.HScroll1));
    f(Valor(a.VScroll1), Valor(b.VScroll1));
    f(Valor(a.Regla), Valor(b.Regla));
    f(a.Contadores, b.Contadores);
    f(a.ModoActual, b.ModoActual);
    f(a.ElementoActivo, b.ElementoActivo);
    f(a.IndiceActivo, b.IndiceActivo);
    f(a.ParedResaltada, b.ParedResaltada);
    f(a.VentanaResaltada, b.VentanaResaltada);
    f(a.PuertaResaltada, b.PuertaResaltada);
    f(a.ParedPrimera, b.ParedPrimera);
    f(a.ParedSegunda, b.ParedSegunda);
    f(a.AgarreX, b.AgarreX);
    f(a.AgarreY, b.AgarreY);
    f(a.ObjetoMovido, b.ObjetoMovido);
    f(a.IncrementoX, b.IncrementoX);
    f(a.IncrementoY, b.IncrementoY);
    f(a.FactorZoomActual, b.FactorZoomActual);
    f(a.NivelZoom1, b.NivelZoom1);
    f(a.NivelZoom2, b.NivelZoom2);
    f(a.NivelZoom3, b.NivelZoom3);
    f(a.RelacionZoom, b.RelacionZoom);
    f(a.AnchoArea, b.AnchoArea);
    f(a.AltoArea, b.AltoArea);
    f(a.Cuadricula, b.Cuadricula);
    f(a.NoDrag, b.NoDrag);
    f(a.Iman, b.Iman);
    f(a.VerCuadricula, b.VerCuadricula);
    f(a.TotalGrupos, b.TotalGrupos);
    f(a.DistParalela, b.DistParalela);
    f(a.FormatoNumero, b.FormatoNumero);
    f(a.CodificacionArchivo, b.CodificacionArchivo);
    f(a.PuntoUnionX, b.PuntoUnionX);
    f(a.PuntoUnionY, b.PuntoUnionY);
}

template <class E> void Plantilla(const ArregloElementos<E>& de, ArregloElementos<E>& a) {
    a(0) = de.Leer(0);
}

} // namespace

void PrepararAparte(const Dibujo& d, Dibujo& aparte) {
    ParaCadaValor(aparte, d, [](auto& a, const auto& de) { a = de; });
    for (int k = 0; k < kTiposMueble; ++k)
        Plantilla(d.Muebles[k], aparte.Muebles[k]);
    Plantilla(d.Pared, aparte.Pared);
    Plantilla(d.Ventana, aparte.Ventana);
    Plantilla(d.Puerta, aparte.Puerta);
    Plantilla(d.TextoLibre, aparte.TextoLibre);
}

void Intercambiar(Dibujo& a, Dibujo& b) {
    // The values first: a view that lets go of an element may write the
    // drawing's state (the drag step, the frame), which must be the new one.
    ParaCadaValor(a, b, [](auto& x, auto& y) {
        using std::swap;
        swap(x, y);
    });
    for (int k = 0; k < kTiposMueble; ++k)
        a.Muebles[k].Intercambiar(b.Muebles[k]);
    a.Pared.Intercambiar(b.Pared);
    a.Ventana.Intercambiar(b.Ventana);
    a.Puerta.Intercambiar(b.Puerta);
    a.TextoLibre.Intercambiar(b.TextoLibre);
    a.LineaPared.Intercambiar(b.LineaPared);
    a.ParedPick.Intercambiar(b.ParedPick);
    a.ParedPickBIS.Intercambiar(b.ParedPickBIS);
    a.ParedPickCentro.Intercambiar(b.ParedPickCentro);
    a.LineaVentana.Intercambiar(b.LineaVentana);
    a.VentanaPick.Intercambiar(b.VentanaPick);
    a.LineaPuerta.Intercambiar(b.LineaPuerta);
    a.PuertaPick.Intercambiar(b.PuertaPick);
}

bool Existe(const Dibujo& d, TipoElemento tipo, int16_t n) {
    if (EsMueble(tipo))
        return d.Muebles[int(tipo)].Existe(n);
    switch (tipo) {
    case TipoElemento::Pared:
        return d.Pared.Existe(n);
    case TipoElemento::Ventana:
        return d.Ventana.Existe(n);
    case TipoElemento::Puerta:
        return d.Puerta.Existe(n);
    case TipoElemento::TextoLibre:
        return d.TextoLibre.Existe(n);
    default:
        return false;
    }
}
