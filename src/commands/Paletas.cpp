#include "commands/Paletas.h"

#include "openings/DesmarcarHuecos.h"
#include "platform/Paso.h"
#include "sheet/PunteroHoja.h"
#include "sheet/TextoLibre.h"
#include "walls/KernelPared.h"

const std::array<TipoMueble, 6> kPaletaMuebles = {
    TipoMueble::Mesa,    TipoMueble::Silla,   TipoMueble::Cama90,
    TipoMueble::Cama130, TipoMueble::Armario, TipoMueble::Asiento,
};
const std::array<TipoMueble, 6> kPaletaBano = {
    TipoMueble::Inodoro, TipoMueble::Lavabo, TipoMueble::Bidet,
    TipoMueble::Banera,  TipoMueble::Ducha,  TipoMueble::Urinario,
};
const std::array<TipoMueble, 6> kPaletaCocina = {
    TipoMueble::Nevera,   TipoMueble::Cocina,   TipoMueble::Fregadero,
    TipoMueble::Lavadora, TipoMueble::Lavadero, TipoMueble::Vertedero,
};

namespace {

void CrearDePaleta(Dibujo& d, EntornoElementos& e, const std::array<TipoMueble, 6>& paleta,
                   int Index) {
    if (Index < 0 || Index > 5)
        return;
    CrearMueble(d, e, paleta[Index]);
}

void CrearPared(Dibujo& d, TipoPared Tipo) {
    if (!QuedaSitio(d, TipoElemento::Pared))
        return;
    const int16_t n = d.NumPared;
    d.Pared.Cargar(n);
    ElementoPared& p = d.Pared(n);
    p.Tipo = Tipo;
    const ElementoPared& modelo = d.Pared.Leer(0);
    if (Tipo == TipoPared::Pilar) {
        p.AnchoMuro = 300;
        p.AnchoTabique = 300;
        p.Longitud = 300;
    } else {
        p.AnchoMuro = modelo.AnchoMuro;
        p.AnchoTabique = modelo.AnchoTabique;
        p.Longitud = modelo.Longitud;
    }
    p.Angulo = modelo.Angulo;
    p.NumeroGrupo = 0;
    p.Estado = EstadoElemento::Nuevo;
    ++d.NumPared;
    d.ModoActual = Modo::Pared;
    FijarPunteroHoja(d, Puntero::IcoPared);
}

void CrearTexto(Dibujo& d, EntornoElementos& e) {
    if (!QuedaSitio(d, TipoElemento::TextoLibre))
        return;
    const int16_t n = d.NumTexto;
    d.TextoLibre.Cargar(n);
    ElementoTextoLibre& t = d.TextoLibre(n);
    t.FontSize = d.FactorZoomActual * 12;
    t.Visible = true;
    const PuntoHoja esquina = EsquinaVisible(d);
    e.Control(TipoElemento::TextoLibre, n).Move(esquina.X, esquina.Y);
    TextoLibre_Change(d, e, n);
    e.Enfocar(TipoElemento::TextoLibre, n);
    ++d.NumTexto;
}

template <class A> void CrearHueco(Dibujo& d, A& arreglo, TipoElemento tipo, Modo modo) {
    if (!QuedaSitio(d, tipo))
        return;
    const int16_t n = d.Num(tipo);
    arreglo.Cargar(n);
    arreglo(n).Estado = EstadoElemento::Nuevo;
    ++d.Num(tipo);
    d.ModoActual = modo;
    FijarPunteroHoja(d, Puntero::IcoSeleccion);
}

} // namespace

PuntoHoja EsquinaVisible(const Dibujo& d) {
    const Lamina& hoja = d.Picture1.Leer();
    return {0.0f - hoja.Left, 0.0f - hoja.Top};
}

void CrearMueble(Dibujo& d, EntornoElementos& e, TipoMueble tipo) {
    const TipoElemento clase = ElementoDe(tipo);
    if (!QuedaSitio(d, clase))
        return;
    const int16_t n = d.Num(clase);
    auto& arreglo = d.Mueble(tipo);
    arreglo.Cargar(n);
    arreglo(n).Visible = true;
    const PuntoHoja esquina = EsquinaVisible(d);
    e.Control(clase, n).Move(esquina.X, esquina.Y);
    e.Enfocar(clase, n);
    ++d.Num(clase);
}

void BttMueble_Accion(Dibujo& d, EntornoElementos& e, int Index) {
    if (d.ModoActual != Modo::Aspa)
        return;
    CrearDePaleta(d, e, kPaletaMuebles, Index);
}

void BttBano_Accion(Dibujo& d, EntornoElementos& e, int Index) {
    CrearDePaleta(d, e, kPaletaBano, Index);
}

void BttCocina_Accion(Dibujo& d, EntornoElementos& e, int Index) {
    CrearDePaleta(d, e, kPaletaCocina, Index);
}

void BttUsuario_Accion(Dibujo& d, EntornoElementos& e, int Index) {
    switch (Index) {
    case 0:
        CrearPared(d, TipoPared::Muro);
        break;
    case 1:
        CrearPared(d, TipoPared::Tabique);
        break;
    case 2:
        CrearPared(d, TipoPared::Pilar);
        break;
    case 3:
        CrearTexto(d, e);
        break;
    case 4:
        if (d.NumPared != 1)
            CrearHueco(d, d.Puerta, TipoElemento::Puerta, Modo::Puerta);
        break;
    case 5:
        if (d.NumPared != 1)
            CrearHueco(d, d.Ventana, TipoElemento::Ventana, Modo::Ventana);
        break;
    default:
        break;
    }
}

void BttOperacion_Accion(Dibujo& d, int Index) {
    Paso([&] { DesmarcarPared(d, d.ParedResaltada); });
    Paso([&] { DesmarcarVentana(d, d.VentanaResaltada); });
    Paso([&] { DesmarcarPuerta(d, d.PuertaResaltada); });
    static const Modo kModos[] = {Modo::Seleccion, Modo::PrimeraPared, Modo::Union1, Modo::Separar};
    if (Index >= 0 && Index <= 3)
        d.ModoActual = kModos[Index];
    FijarPunteroHoja(d, Puntero::IcoSeleccion);
}
