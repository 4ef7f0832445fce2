// The controls the sheet lends its symbols and texts, reached as the user reaches
// them: the one the program gave the focus, or the one the pointer gets by coming
// over the element. A test that held a control the program has taken back would
// run in a state the program never reaches.
#pragma once

#include "Esperas.h"
#include "drawing/Dibujo.h"
#include "furniture/ui/ControlMueble.h"
#include "sheet/EntornoElementos.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

// The control with the focus, if it is of kind C.
template <class C> C* Enfocado() {
    return qobject_cast<C*>(QApplication::focusWidget());
}

// The control the sheet lends the element now, if any; one it took back is hidden
// until it is deleted.
inline ControlMueble* Prestado(const Hoja& hoja, TipoMueble tipo, int16_t n) {
    for (auto* c : hoja.findChildren<ControlMueble*>(Qt::FindDirectChildrenOnly))
        if (c->Tipo() == tipo && c->Index() == n && !c->isHidden())
            return c;
    return nullptr;
}
inline ControlTextoLibre* PrestadoTexto(const Hoja& hoja, int16_t n) {
    for (auto* c : hoja.findChildren<ControlTextoLibre*>(Qt::FindDirectChildrenOnly))
        if (c->Index() == n && !c->isHidden())
            return c;
    return nullptr;
}

// Whether the pointer on pixel p of the sheet is over the sheet or one of its
// controls, not off its viewport or under another widget.
inline bool AlAlcance(const Hoja& hoja, QPoint p) {
    if (!hoja.rect().contains(p))
        return false;
    const QWidget* w = hoja.window()->childAt(hoja.mapTo(hoja.window(), p));
    return w == &hoja || (w && w->parentWidget() == &hoja);
}

// Where the symbol takes the pointer on the sheet, in its pixels.
inline QRegion ZonaEnHoja(const ElementoMueble& m) {
    const FiguraMueble f = FiguraDe(m);
    const QRegion zona = ZonaDe(m, f.caja.size(), f.trazos);
    return zona.isEmpty() ? QRegion(f.caja) : zona.translated(f.caja.topLeft());
}

// The boxes of the shown symbols and texts other than the element (tipo, n).
inline QRegion OtrasCajas(const Dibujo& d, TipoElemento tipo, int16_t n) {
    QRegion cajas;
    for (int k = 0; k < kTiposMueble; ++k)
        d.Muebles[k].ParaCadaElemento([&](int16_t i, const ElementoMueble& m) {
            if (m.Visible && !(ElementoDe(TipoMueble(k)) == tipo && i == n))
                cajas += CajaMueble(m);
        });
    d.TextoLibre.ParaCadaElemento([&](int16_t i, const ElementoTextoLibre& t) {
        if (t.Visible && !(tipo == TipoElemento::TextoLibre && i == n))
            cajas += CajaTexto::CajaDe(t);
    });
    return cajas;
}

// A pixel of zona the pointer can get to, off the other elements' boxes when it
// can be, so that none of them is found there instead; none if there is no such
// pixel.
inline std::optional<QPoint> PuntoEn(const Hoja& hoja, const QRegion& zona, const QRegion& otras) {
    // The part of the sheet its viewport shows.
    const QWidget* visor = hoja.parentWidget();
    const QRect visto = hoja.rect() & QRect(hoja.mapFrom(visor, QPoint(0, 0)), visor->size());
    std::optional<QPoint> tapado;
    for (const QRect& r : zona& visto)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint p(x, y);
                // QTest takes the null point for the middle of the widget.
                if (p.isNull() || !AlAlcance(hoja, p))
                    continue;
                if (!otras.contains(p))
                    return p;
                if (!tapado)
                    tapado = p;
            }
    return tapado;
}

// A pixel of the sheet where the symbol takes the pointer and the pointer can
// get to it.
inline std::optional<QPoint> PuntoDe(const Hoja& hoja, const Dibujo& d, TipoMueble tipo,
                                     int16_t n) {
    return PuntoEn(hoja, ZonaEnHoja(d.Muebles[int(tipo)].Leer(n)),
                   OtrasCajas(d, ElementoDe(tipo), n));
}
// The same for a text, which takes the pointer over its whole box.
inline std::optional<QPoint> PuntoDeTexto(const Hoja& hoja, const Dibujo& d, int16_t n) {
    return PuntoEn(hoja, CajaTexto::CajaDe(d.TextoLibre.Leer(n)),
                   OtrasCajas(d, TipoElemento::TextoLibre, n));
}

// The pointer, with no button, onto pixel p of the sheet, as the platform moves
// it: through the window, which tells the widgets it leaves and enters. From a
// corner of the window first when it rests there already, or it would not move.
inline void PunteroA(Hoja& hoja, QPoint p) {
    const QPoint destino = hoja.mapToGlobal(p);
    if (QCursor::pos() == destino) {
        const QWidget* ventana = hoja.window();
        QCursor::setPos(ventana->mapToGlobal(QPoint(ventana->width() - 1, ventana->height() - 1)));
        Quieto();
    }
    QCursor::setPos(destino);
}

// The pointer onto the symbol: the control the sheet lends it for that, or none,
// the test failed, when the pointer cannot get to it.
inline ControlMueble* SobreMueble(Hoja& hoja, const Dibujo& d, TipoMueble tipo, int16_t n) {
    const std::optional<QPoint> p = PuntoDe(hoja, d, tipo, n);
    if (!p) {
        ADD_FAILURE() << "the pointer cannot get to symbol " << int(tipo) << "(" << n << ")";
        return nullptr;
    }
    PunteroA(hoja, *p);
    if (!Llega([&] { return Prestado(hoja, tipo, n) != nullptr; }))
        ADD_FAILURE() << "symbol " << int(tipo) << "(" << n << ") got no control at " << p->x()
                      << "," << p->y();
    return Prestado(hoja, tipo, n);
}
inline ControlTextoLibre* SobreTexto(Hoja& hoja, const Dibujo& d, int16_t n) {
    const std::optional<QPoint> p = PuntoDeTexto(hoja, d, n);
    if (!p) {
        ADD_FAILURE() << "the pointer cannot get to text " << n;
        return nullptr;
    }
    PunteroA(hoja, *p);
    if (!Llega([&] { return PrestadoTexto(hoja, n) != nullptr; }))
        ADD_FAILURE() << "text " << n << " got no control at " << p->x() << "," << p->y();
    return PrestadoTexto(hoja, n);
}
