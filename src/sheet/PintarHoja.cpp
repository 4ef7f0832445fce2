#include "sheet/PintarHoja.h"

#include "platform/Twips.h"
#include "sheet/Cuadricula.h"
#include "sheet/PintarCuadricula.h"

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

template <class A> void Juntar(const A& arreglo, const QRectF& zona, std::vector<Trazos>& grupos) {
    arreglo.ParaCada([&](int, int, const Segmento& s) {
        if (!s.Visible || !Corta(s, zona))
            return;
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Trazos& t) {
            return t.color == s.Color && t.estilo == s.Estilo;
        });
        if (g == grupos.end())
            g = grupos.insert(grupos.end(), Trazos{s.Color, s.Estilo, {}});
        g->lineas.append(QLineF(s.X1 * kPx, s.Y1 * kPx, s.X2 * kPx, s.Y2 * kPx));
    });
}

QPen Pluma(ColorVB color, Qt::PenStyle estilo) {
    QPen p(ColorDe(color), 0, estilo); // cosmetic: one pixel at every zoom
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QRect Pixeles(float left, float top, float width, float height) {
    return PixelesDe(left, top, width, height);
}

void PintarAsas(QPainter& g, const Dibujo& d, const QRectF& zona) {
    struct Pintada {
        int64_t orden;
        int secuencia;
        const Asa* asa;
    };
    std::vector<Pintada> asas;
    ParaCadaArregloDeAsas(d, [&](TipoAsa, const ArregloGrafico<Asa, 1>& arreglo) {
        arreglo.ParaCada([&](int, int, const Asa& a) {
            if (a.Visible && QRectF(a.Left, a.Top, a.Width, a.Height).intersects(zona))
                asas.push_back({a.OrdenZ, int(asas.size()), &a});
        });
    });
    std::sort(asas.begin(), asas.end(), [](const Pintada& a, const Pintada& b) {
        return a.orden != b.orden ? a.orden < b.orden : a.secuencia < b.secuencia;
    });
    g.setPen(Pluma(kNegro, Qt::SolidLine));
    for (const Pintada& p : asas) {
        const QRect r = Pixeles(p.asa->Left, p.asa->Top, p.asa->Width, p.asa->Height);
        g.fillRect(r, ColorDe(p.asa->BackColor));
        g.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

} // namespace

QColor ColorDe(ColorVB color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void PintarHoja(QPainter& g, const Dibujo& d, const QRectF& Zona, CuadriculaPintada* cuadricula) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    // One pixel of slack: a line on the zone's edge still paints its pixel.
    const QRectF zona =
        Zona.adjusted(-kTwipsPorPixel, -kTwipsPorPixel, kTwipsPorPixel, kTwipsPorPixel);

    if (cuadricula)
        cuadricula->Pintar(g, d.Picture1.Leer().Imagen, zona);
    else
        PintarLineasCuadricula(g, d.Picture1.Leer().Imagen, zona);

    std::vector<Trazos> grupos;
    Juntar(d.LineaPared, zona, grupos);
    Juntar(d.LineaVentana, zona, grupos);
    Juntar(d.LineaPuerta, zona, grupos);
    for (const Trazos& t : grupos) {
        g.setPen(Pluma(t.color, Estilo(t.estilo)));
        g.drawLines(t.lineas);
    }

    PintarAsas(g, d, zona);

    const Marco& sel = d.RectSel.Leer();
    if (sel.Visible) {
        g.setPen(Pluma(kNegro, Qt::DotLine));
        g.setBrush(Qt::NoBrush);
        g.drawRect(Pixeles(sel.Left, sel.Top, sel.Width, sel.Height).adjusted(0, 0, -1, -1));
    }
    const Banda& v = d.Vector.Leer();
    if (v.Visible) {
        g.setPen(Pluma(kNegro, Qt::DotLine));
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
