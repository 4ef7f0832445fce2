#include "export/Exportacion.h"

#include "canvas/SimbolosMueble.h"
#include "platform/ErrorEjecucion.h"
#include "platform/Redondeo.h"

namespace {

// Outline segments of an element, in the order of the element's kernel.
enum : int { kCara1 = 1, kExtremo1 = 2, kCara3 = 3, kExtremo2 = 4 };
constexpr int kSegmentosVentana = 8;
constexpr int kSegmentosPuerta = 8, kSegmentosPuertaDoble = 12;
constexpr int kBatiente = 8, kBatienteDoble = 12;

void Trazar(Lienzo& lienzo, const Segmento& s) {
    lienzo.Segmento(s.X1, s.Y1, s.X2, s.Y2);
}

template <class T, int N> bool PrimerSegmentoVisible(const ArregloGrafico<T, N>& lineas, int n) {
    return lineas.Existe(n, 1) && lineas.Leer(n, 1).Visible;
}

bool Visible(const Dibujo& d, TipoElemento tipo, int16_t n) {
    switch (tipo) {
    case TipoElemento::Pared:
        return PrimerSegmentoVisible(d.LineaPared, n);
    case TipoElemento::Ventana:
        return PrimerSegmentoVisible(d.LineaVentana, n);
    case TipoElemento::Puerta:
        return PrimerSegmentoVisible(d.LineaPuerta, n);
    case TipoElemento::TextoLibre:
        return d.TextoLibre.Leer(n).Visible;
    default:
        return d.Muebles[int(tipo)].Leer(n).Visible;
    }
}

void Dibujar(const Dibujo& d, Lienzo& lienzo, TipoElemento tipo, int16_t n) {
    switch (tipo) {
    case TipoElemento::Pared:
        ExportarPared(d, lienzo, n);
        break;
    case TipoElemento::Ventana:
        ExportarVentana(d, lienzo, n);
        break;
    case TipoElemento::Puerta:
        ExportarPuerta(d, lienzo, n);
        break;
    case TipoElemento::TextoLibre:
        ExportarTextoLibre(d, lienzo, n);
        break;
    default:
        // The array, not the record, names the kind, as the walk found it.
        ExportarMueble(lienzo, TipoMueble(int(tipo)), d.Muebles[int(tipo)].Leer(n));
        break;
    }
}

} // namespace

void ExportarDibujo(const Dibujo& d, Lienzo& lienzo) {
    for (const DescripcionTipo& t : kTipos)
        for (int n = 0; n < d.Contadores[int(t.tipo)]; ++n)
            ExportarElemento(d, lienzo, t.tipo, int16_t(n));
}

void ExportarElemento(const Dibujo& d, Lienzo& lienzo, TipoElemento tipo, int16_t n) {
    // Slot 0 is every kind's template, never exported. The outline segments are
    // kept by slot, so walls, windows and doors in any slot are exported.
    if (n == 0 || !Existe(d, tipo, n) || !Visible(d, tipo, n))
        return;
    try {
        Dibujar(d, lienzo, tipo, n);
    } catch (const ErrorEjecucion&) {
        // What the drawer drew before the failure stays; the walk goes on.
    }
}

void ExportarPared(const Dibujo& d, Lienzo& lienzo, int16_t n) {
    const ElementoPared& p = d.Pared.Leer(n);
    lienzo.TomarImagen();
    // The caps follow the wall's flags alone, not their segments' visibility.
    Trazar(lienzo, d.LineaPared.Leer(n, kCara1));
    if (p.Visible1)
        Trazar(lienzo, d.LineaPared.Leer(n, kExtremo1));
    Trazar(lienzo, d.LineaPared.Leer(n, kCara3));
    if (p.Visible2)
        Trazar(lienzo, d.LineaPared.Leer(n, kExtremo2));
}

void ExportarVentana(const Dibujo& d, Lienzo& lienzo, int16_t n) {
    d.Ventana.Leer(n);
    lienzo.TomarImagen();
    for (int k = 1; k <= kSegmentosVentana; ++k)
        Trazar(lienzo, d.LineaVentana.Leer(n, k));
}

void ExportarPuerta(const Dibujo& d, Lienzo& lienzo, int16_t n) {
    const ElementoPuerta& p = d.Puerta.Leer(n);
    lienzo.TomarImagen();
    const int c =
        p.OrientacionLateral == LadoPuerta::Doble ? kSegmentosPuertaDoble : kSegmentosPuerta;
    for (int k = 1; k <= c; ++k) {
        const Segmento& s = d.LineaPuerta.Leer(n, k);
        if (k == kBatiente || k == kBatienteDoble)
            LineaDiscontinua(lienzo, s.X1, s.Y1, s.X2, s.Y2);
        else
            Trazar(lienzo, s);
    }
}

void ExportarTextoLibre(const Dibujo& d, Lienzo& lienzo, int16_t n) {
    const ElementoTextoLibre& t = d.TextoLibre.Leer(n);
    const int32_t L = RedondearLargo(t.Left);
    const int32_t T = RedondearLargo(t.Top);
    lienzo.TomarImagen();
    lienzo.Texto(float(t.FontSize), float(L), float(T), t.Text);
}

void LineaDiscontinua(Lienzo& lienzo, float X1, float Y1, float X2, float Y2) {
    // The step is whole twips; the products are wide, so a long swing line keeps
    // all four dashes.
    const int64_t dx = RedondearLargo((double(X2) - double(X1)) / 7);
    const int64_t dy = RedondearLargo((double(Y2) - double(Y1)) / 7);
    auto x = [&](int j) { return X1 + float(j * dx); };
    auto y = [&](int j) { return Y1 + float(j * dy); };
    for (int j = 0; j <= 4; j += 2)
        lienzo.Segmento(x(j), y(j), x(j + 1), y(j + 1));
    lienzo.Segmento(x(6), y(6), X2, Y2);
}
