#include "sheet/PintarHoja.h"

#include "platform/Twips.h"
#include "sheet/ColorHoja.h"
#include "sheet/Cuadricula.h"
#include "sheet/LineaPixeles.h"
#include "sheet/PintarCuadricula.h"
#include "sheet/PixelesDispositivo.h"

#include <QLineF>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPx = 1.0 / kTwipsPorPixel;

// The handle arrays in the order they paint when their stacking orders are equal.
template <class F> void ParaCadaArregloDeAsas(const Dibujo& d, F&& f) {
    f(TipoAsa::ParedPick, d.ParedPick);
    f(TipoAsa::ParedPickBIS, d.ParedPickBIS);
    f(TipoAsa::ParedPickCentro, d.ParedPickCentro);
    f(TipoAsa::VentanaPick, d.VentanaPick);
    f(TipoAsa::PuertaPick, d.PuertaPick);
}

Qt::PenStyle Estilo(EstiloLinea e) {
    switch (e) {
    case EstiloLinea::Punteada:
        return Qt::DotLine;
    case EstiloLinea::Discontinua:
        return Qt::DashLine;
    case EstiloLinea::Continua:
        break;
    }
    return Qt::SolidLine;
}

// Segments grouped by pen, so that each group goes out in one call.
struct Trazos {
    ColorVB color;
    EstiloLinea estilo;
    QVector<QLineF> lineas;
};

bool Corta(const Segmento& s, const QRectF& zona) {
    return std::max(s.X1, s.X2) >= zona.left() && std::min(s.X1, s.X2) <= zona.right() &&
           std::max(s.Y1, s.Y2) >= zona.top() && std::min(s.Y1, s.Y2) <= zona.bottom();
}

void Agrupar(const Segmento& s, std::vector<Trazos>& grupos) {
    auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Trazos& t) {
        return t.color == s.Color && t.estilo == s.Estilo;
    });
    if (g == grupos.end())
        g = grupos.insert(grupos.end(), Trazos{s.Color, s.Estilo, {}});
    g->lineas.append(QLineF(s.X1 * kPx, s.Y1 * kPx, s.X2 * kPx, s.Y2 * kPx));
}

template <class A, class F> void Juntar(const A& arreglo, const QRectF& zona, F& f) {
    arreglo.ParaCada([&](int, int, const Segmento& s) {
        if (s.Visible && Corta(s, zona))
            f(s);
    });
}

// The segment the index files under clave.
const Segmento& SegmentoDe(const Dibujo& d, uint32_t clave) {
    const int slot = IndiceSegmentos::SlotDe(clave), pos = IndiceSegmentos::PosicionDe(clave);
    switch (IndiceSegmentos::TipoDe(clave)) {
    case TipoSegmento::Ventana:
        return d.LineaVentana.Leer(slot, pos);
    case TipoSegmento::Puerta:
        return d.LineaPuerta.Leer(slot, pos);
    case TipoSegmento::Pared:
        break;
    }
    return d.LineaPared.Leer(slot, pos);
}

// Hands f the shown segments whose bounds meet zona, in the order the arrays are
// walked: from the index for a small zone, else from the arrays.
template <class F> void ParaCadaSegmentoEn(const Dibujo& d, const QRectF& zona, F&& f) {
    std::vector<uint32_t> claves;
    if (!d.IndiceDeSegmentos.EnZona(zona, claves)) {
        Juntar(d.LineaPared, zona, f);
        Juntar(d.LineaVentana, zona, f);
        Juntar(d.LineaPuerta, zona, f);
        return;
    }
    for (uint32_t clave : claves)
        if (const Segmento& s = SegmentoDe(d, clave); s.Visible && Corta(s, zona))
            f(s);
}

// The shown segments that meet zona, grouped by pen in the order the arrays are
// walked.
std::vector<Trazos> SegmentosEn(const Dibujo& d, const QRectF& zona) {
    std::vector<Trazos> grupos;
    ParaCadaSegmentoEn(d, zona, [&](const Segmento& s) { Agrupar(s, grupos); });
    return grupos;
}

QPen Pluma(const QColor& color, Qt::PenStyle estilo) {
    QPen p(color, 0, estilo); // cosmetic: one pixel at every zoom
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// Solid lines as whole device pixels of their own (sheet/LineaPixeles.h), those
// in the columns and rows of zona (device pixels), a bounded batch of runs at a time.
void PintarContinuas(QPainter& g, const PixelesDispositivo& px, const Trazos& t,
                     const QColor& color, const QRect& zona) {
    constexpr size_t kTramosPorLlamada = 4096;
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    std::vector<QRect> tramos;
    tramos.reserve(kTramosPorLlamada);
    for (const QLineF& l : t.lineas) {
        TramosDeLinea(px.Punto(l.p1()), px.Punto(l.p2()), zona, tramos);
        if (tramos.size() >= kTramosPorLlamada) {
            px.Llenar(g, tramos);
            tramos.clear();
        }
    }
    px.Llenar(g, tramos);
}

QRect Pixeles(float left, float top, float width, float height) {
    return PixelesDe(left, top, width, height);
}

void PintarAsas(QPainter& g, const PixelesDispositivo& px, const Dibujo& d, const QRectF& zona) {
    struct Pintada {
        int64_t orden;
        int secuencia;
        const Asa* asa;
    };
    std::vector<Pintada> asas;
    const auto tomar = [&](const Asa& a) {
        if (a.Visible && QRectF(a.Left, a.Top, a.Width, a.Height).intersects(zona))
            asas.push_back({a.OrdenZ, int(asas.size()), &a});
    };
    std::vector<uint32_t> claves;
    if (d.IndiceDeAsas.EnZona(zona, claves)) {
        // The keys come in kind then slot order, as the arrays are walked.
        for (uint32_t clave : claves)
            tomar(*BuscarAsa(d, AsaEnPunto{TipoAsa(clave >> 16), int16_t(clave & 0xFFFF)}));
    } else {
        ParaCadaArregloDeAsas(d, [&](TipoAsa, const ArregloGrafico<Asa, 1>& arreglo) {
            arreglo.ParaCada([&](int, int, const Asa& a) { tomar(a); });
        });
    }
    std::sort(asas.begin(), asas.end(), [](const Pintada& a, const Pintada& b) {
        return a.orden != b.orden ? a.orden < b.orden : a.secuencia < b.secuencia;
    });
    // A black border one device pixel wide round the handle's colour, filled: Qt's
    // outline of a rectangle that the device's edge cuts loses its far corner.
    for (const Pintada& p : asas) {
        const QRect r = px.Caja(Pixeles(p.asa->Left, p.asa->Top, p.asa->Width, p.asa->Height));
        px.Llenar(g, r, ColorDe(kNegro));
        px.Llenar(g, r.adjusted(1, 1, -1, -1), ColorDe(p.asa->BackColor));
    }
}

} // namespace

void PintarHoja(QPainter& g, const Dibujo& d, const QRectF& Zona, const ColoresHoja& colores,
                CuadriculaPintada* cuadricula) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    // One pixel of slack: a line on the zone's edge still paints its pixel.
    const QRectF zona =
        Zona.adjusted(-kTwipsPorPixel, -kTwipsPorPixel, kTwipsPorPixel, kTwipsPorPixel);

    const QColor rejilla = ColorCuadricula(colores);
    if (cuadricula)
        cuadricula->Pintar(g, d.Picture1.Leer().Imagen, zona, rejilla);
    else
        PintarLineasCuadricula(g, d.Picture1.Leer().Imagen, zona, rejilla);

    const PixelesDispositivo px(g);
    const QRect columnas = px.Zona(QRectF(zona.topLeft() * kPx, zona.bottomRight() * kPx));
    for (const Trazos& t : SegmentosEn(d, zona)) {
        const QColor color = ColorDe(t.color, colores);
        if (t.estilo == EstiloLinea::Continua) {
            PintarContinuas(g, px, t, color, columnas);
            continue;
        }
        // Dots start afresh at the device's edge: a scroll repaints all of a sheet
        // whose dotted lines the edge cuts. One call each, so that none takes an
        // end's pixel from the line before it, which a part repainted may not hold.
        g.setPen(Pluma(color, Estilo(t.estilo)));
        for (const QLineF& l : t.lineas)
            g.drawLine(l);
    }

    PintarAsas(g, px, d, zona);

    const Marco& sel = d.RectSel.Leer();
    if (sel.Visible) {
        g.setPen(Pluma(colores.texto, Qt::DotLine));
        g.setBrush(Qt::NoBrush);
        g.drawRect(Pixeles(sel.Left, sel.Top, sel.Width, sel.Height).adjusted(0, 0, -1, -1));
    }
    const Banda& v = d.Vector.Leer();
    if (v.Visible) {
        g.setPen(Pluma(colores.texto, Qt::DotLine));
        g.drawLine(QLineF(v.X1 * kPx, v.Y1 * kPx, v.X2 * kPx, v.Y2 * kPx));
    }
    g.restore();
}

std::optional<AsaEnPunto> AsaEn(const Dibujo& d, float X, float Y) {
    std::optional<AsaEnPunto> mejor;
    int64_t orden = 0;
    d.IndiceDeAsas.Candidatas(X, Y, [&](TipoAsa tipo, int slot, const Asa& a) {
        if (!a.Visible || X < a.Left || Y < a.Top || X >= a.Left + a.Width || Y >= a.Top + a.Height)
            return;
        // Equal orders: the one that paints later is hit first (kind, then slot).
        const AsaEnPunto esta{tipo, int16_t(slot)};
        if (!mejor || a.OrdenZ > orden ||
            (a.OrdenZ == orden &&
             std::pair(int(tipo), slot) > std::pair(int(mejor->Tipo), int(mejor->Index)))) {
            mejor = esta;
            orden = a.OrdenZ;
        }
    });
    return mejor;
}

const Asa* BuscarAsa(const Dibujo& d, AsaEnPunto asa) {
    const Asa* hallada = nullptr;
    ParaCadaArregloDeAsas(d, [&](TipoAsa tipo, const ArregloGrafico<Asa, 1>& arreglo) {
        if (tipo == asa.Tipo && arreglo.Existe(asa.Index))
            hallada = &arreglo(asa.Index);
    });
    return hallada;
}

bool DiscontinuasCortadas(const Dibujo& d, const QRectF& Zona) {
    // A few pixels past the edge: a line there may still reach the device's edge.
    constexpr double m = 3 * kTwipsPorPixel;
    const QRectF cerca = Zona.adjusted(-m, -m, m, m);
    const auto cortada = [&](float x1, float y1, float x2, float y2) {
        const bool dentro = Zona.contains(QPointF(x1, y1)) && Zona.contains(QPointF(x2, y2));
        return !dentro && Corta(Segmento{x1, y1, x2, y2}, cerca);
    };
    bool alguna = false;
    for (uint32_t clave : d.IndiceDeSegmentos.Discontinuas())
        if (const Segmento& s = SegmentoDe(d, clave); s.Visible && !alguna)
            alguna = cortada(s.X1, s.Y1, s.X2, s.Y2);
    const Marco& sel = d.RectSel.Leer();
    if (sel.Visible)
        alguna = alguna || cortada(sel.Left, sel.Top, sel.Left + sel.Width, sel.Top + sel.Height);
    const Banda& v = d.Vector.Leer();
    if (v.Visible)
        alguna = alguna || cortada(v.X1, v.Y1, v.X2, v.Y2);
    return alguna;
}
