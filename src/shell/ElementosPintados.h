// The symbols and free texts shown on the sheet, as the sheet paints them: each
// one's box in sheet pixels, the zone inside it where it takes the pointer, its
// place in the stacking order and, while it needs one, its control. A grid of
// buckets finds those in a rectangle or under a point without walking them all.
#pragma once

#include "drawing/Rejilla.h"
#include "drawing/TiposElemento.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QWidget;

class ElementosPintados {
public:
    struct Entrada {
        TipoElemento tipo{};
        int16_t n = 0;
        QRect caja;
        // Higher is in front.
        uint64_t z = 0;
        // Its place in Tab order: as it was first shown, whatever came to the front since.
        uint64_t orden = 0;
        // The element's control while it has one: it paints itself then.
        QWidget* control = nullptr;

    private:
        friend class ElementosPintados;
        // Made when first asked for: a zoom step files thousands that the pointer
        // never reaches.
        std::optional<QRegion> zona;
    };

    // Where, from an element's box's corner, it takes the pointer; empty for the
    // whole box.
    std::function<QRegion(const Entrada& e)> HacerZona;

    Entrada* Buscar(TipoElemento tipo, int16_t n);
    // Files an element at its box, in front of all when it is new; its zone is
    // made again when next asked for.
    Entrada& Poner(TipoElemento tipo, int16_t n, const QRect& caja);
    void Quitar(TipoElemento tipo, int16_t n);
    void AlFrente(Entrada& e) { e.z = ++ultimo_; }
    void FijarControl(Entrada& e, QWidget* control);

    const QRegion& Zona(Entrada& e);
    // Whether the element takes the pointer at p.
    bool Toma(Entrada& e, QPoint p);

    // Those whose box meets r, back to front.
    std::vector<Entrada*> EnZona(const QRect& r) { return EnRegion(QRegion(r)); }
    std::vector<Entrada*> EnRegion(const QRegion& region);
    // The frontmost that takes the pointer at p, or none.
    Entrada* EnPunto(QPoint p);
    // The one after e in Tab order (before it, unless siguiente), or none.
    Entrada* Vecina(const Entrada& e, bool siguiente);
    // Those with a control, back to front: a handful.
    std::vector<Entrada*> ConControl() const;

private:
    static uint32_t Clave(TipoElemento tipo, int16_t n) {
        return (uint32_t(tipo) << 16) | uint16_t(n);
    }
    Rejilla::Celdas Celdas(const QRect& r) const {
        return rejilla_.CeldasDe(r.left(), r.top(), r.right(), r.bottom());
    }

    // Files an element's key in the buckets its box meets, or with the large ones.
    void Archivar(const QRect& caja, uint32_t clave);
    void Desarchivar(const QRect& caja, uint32_t clave);

    // Pixels on a side of a bucket: a few symbols each at the usual zooms.
    static constexpr double kLado = 128;
    // A box over more buckets than this is kept aside and looked at on every
    // question: a huge symbol would otherwise fill thousands of buckets.
    static constexpr int64_t kCeldasMaximas = 256;
    Rejilla rejilla_{kLado};
    std::unordered_map<uint32_t, Entrada> entradas_;
    uint64_t ultimo_ = 0;
    std::vector<uint32_t> claves_;
    std::vector<Entrada*> conControl_;
    std::vector<uint32_t> grandes_;
};
