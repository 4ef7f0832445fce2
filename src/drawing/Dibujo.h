// The drawing state: every element array, every graphical item of the sheet and
// the shared drawing variables, under their program names. The main window owns
// one; kernels of every subsystem work on it and never touch a widget.
#pragma once

#include "drawing/ControlMovible.h"
#include "drawing/ElementoMueble.h"
#include "drawing/ElementoPared.h"
#include "drawing/ElementoTextoLibre.h"
#include "drawing/ElementosHueco.h"
#include "drawing/HuecosPorPared.h"
#include "drawing/IndiceAsas.h"
#include "drawing/IndiceSegmentos.h"
#include "drawing/Modos.h"
#include "drawing/TiposElemento.h"
#include "drawing/Vista.h"
#include "platform/ArregloElementos.h"
#include "platform/Codificacion.h"
#include "platform/Graficos.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

template <class T, class = void> struct ConLimites : std::false_type {};
template <class T>
struct ConLimites<T, std::void_t<decltype(Limites(std::declval<const T&>()))>> : std::true_type {};

// A single graphical item that tells its view when it is written: where it was,
// for an item the sheet paints, or only that it changed.
template <class T> class GraficoUnico : public FuenteLimites {
public:
    explicit GraficoUnico(Avisador* avisador) : avisador_(avisador) {}
    T& operator()() {
        if constexpr (ConLimites<T>::value)
            avisador_->Tocar(Limites(valor_), this, 0);
        else
            avisador_->Tocar();
        return valor_;
    }
    const T& Leer() const { return valor_; }
    std::optional<QRectF> LimitesDe(int, int) const override {
        if constexpr (ConLimites<T>::value)
            return Limites(valor_);
        else
            return std::nullopt;
    }

private:
    T valor_;
    Avisador* avisador_;
};

// A field added here goes into ParaCadaValor (Dibujo.cpp) too, or into the
// element and item arrays that Intercambiar trades.
struct Dibujo {
    Dibujo();
    Dibujo(const Dibujo&) = delete;
    Dibujo& operator=(const Dibujo&) = delete;

    // The sheet repaints where any graphical item changed.
    Avisador AvisoHoja;
    OrdenZ Orden;

    // Element arrays, slot 0 the template of each kind.
    std::array<ArregloElementos<ElementoMueble>, kTiposMueble> Muebles;
    ArregloElementos<ElementoPared> Pared;
    ArregloElementos<ElementoVentana> Ventana;
    ArregloElementos<ElementoPuerta> Puerta;
    ArregloElementos<ElementoTextoLibre> TextoLibre;
    // The windows and doors of each wall, for deleting a wall's openings.
    HuecosPorPared<ElementoVentana> VentanasPorPared{Ventana};
    HuecosPorPared<ElementoPuerta> PuertasPorPared{Puerta};

    ArregloElementos<ElementoMueble>& Mueble(TipoMueble tipo) { return Muebles[int(tipo)]; }

    // Graphical items, keyed by element slot and position in the element.
    ArregloGrafico<Segmento, 4> LineaPared{&AvisoHoja};
    ArregloGrafico<Asa, 1> ParedPick{&AvisoHoja};
    ArregloGrafico<Asa, 1> ParedPickBIS{&AvisoHoja};
    ArregloGrafico<Asa, 1> ParedPickCentro{&AvisoHoja};
    ArregloGrafico<Segmento, 8> LineaVentana{&AvisoHoja};
    ArregloGrafico<Asa, 1> VentanaPick{&AvisoHoja};
    ArregloGrafico<Segmento, 12> LineaPuerta{&AvisoHoja};
    ArregloGrafico<Asa, 1> PuertaPick{&AvisoHoja};
    // Where the handles are, for the hit test at every pointer move; a cache that
    // a question brings up to date.
    mutable IndiceAsas IndiceDeAsas;
    // Where the outline segments are, for a repaint of part of the sheet.
    mutable IndiceSegmentos IndiceDeSegmentos;
    GraficoUnico<Marco> RectSel{&AvisoHoja};
    GraficoUnico<Banda> Vector{&AvisoHoja};

    // The sheet in its viewport, the scroll bars and the ruler: the main window's
    // widgets follow them when AvisoVista rings.
    Avisador AvisoVista;
    GraficoUnico<Lamina> Picture1{&AvisoVista};
    GraficoUnico<Visor> ContImagen{&AvisoVista};
    GraficoUnico<BarraDesplazamiento> HScroll1{&AvisoVista};
    GraficoUnico<BarraDesplazamiento> VScroll1{&AvisoVista};
    GraficoUnico<EstadoRegla> Regla{&AvisoVista};

    // Next free slot of each kind, in the kind order.
    std::array<int16_t, kTiposElemento> Contadores;
    int16_t& Num(TipoElemento tipo) { return Contadores[int(tipo)]; }
    int16_t& NumPared = Contadores[int(TipoElemento::Pared)];
    int16_t& NumVentana = Contadores[int(TipoElemento::Ventana)];
    int16_t& NumPuerta = Contadores[int(TipoElemento::Puerta)];
    int16_t& NumTexto = Contadores[int(TipoElemento::TextoLibre)];

    Modo ModoActual = Modo::Aspa;
    Activo ElementoActivo;
    int16_t IndiceActivo = 0;
    int16_t ParedResaltada = 0, VentanaResaltada = 0, PuertaResaltada = 0;
    int16_t ParedPrimera = 0, ParedSegunda = 0;
    int32_t AgarreX = 0, AgarreY = 0;
    ControlMovible* ObjetoMovido = nullptr;   // what the next drag step moves
    int32_t IncrementoX = 0, IncrementoY = 0; // the last pan step, whole twips
    double FactorZoomActual = 0.5;
    double NivelZoom1 = 0.5, NivelZoom2 = 1.0, NivelZoom3 = 1.5;
    double RelacionZoom = 0;
    int32_t AnchoArea = 20000, AltoArea = 20000;
    double Cuadricula = 100;
    bool NoDrag = true;
    bool Iman = false;
    bool VerCuadricula = false;
    int16_t TotalGrupos = 0;
    double DistParalela = 1;
    QString FormatoNumero = QStringLiteral("###,##0.00");
    // The encoding of the file the drawing was opened from, which "Guardar"
    // writes again.
    Codificacion CodificacionArchivo = Codificacion::Ansi;

    // Wall joins: the last crossing of two face lines.
    double PuntoUnionX = 0, PuntoUnionY = 0;
};

// Opening a drawing builds it beside the one on the sheet, which stays whole
// until the new one is. aparte takes d's state as it would stand with every
// element deleted: its values, views and templates, and no element or item.
void PrepararAparte(const Dibujo& d, Dibujo& aparte);
// a and b trade their values, elements and items, each keeping its views and
// indexes, which hear of the change: at a cost per element, not per byte of them.
void Intercambiar(Dibujo& a, Dibujo& b);

// Whether slot n of kind tipo holds an element.
bool Existe(const Dibujo& d, TipoElemento tipo, int16_t n);
