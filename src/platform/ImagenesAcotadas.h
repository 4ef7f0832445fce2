// Pictures kept by key within a bound in bytes. Past the bound the ones used
// least recently go first: a paint asks for its pictures one after another, so
// they are the most recent and stay while the bound holds them all, and a long
// session of editing or typing cannot grow them without end. A picture someone
// still holds stays too: letting it go would free nothing.
#pragma once

#include <QHash>
#include <QImage>

#include <list>

template <class Clave> class ImagenesAcotadas {
public:
    explicit ImagenesAcotadas(qint64 bytesMaximos) : bytesMaximos_(bytesMaximos) {}

    // The picture kept under clave, made by hacer() when there is none. A copy
    // shares the kept pixels and stays whole whatever the store does next.
    template <class Hacer> QImage De(const Clave& clave, Hacer&& hacer) {
        if (const auto i = indice_.constFind(clave); i != indice_.constEnd()) {
            orden_.splice(orden_.begin(), orden_, *i);
            return orden_.front().imagen;
        }
        orden_.push_front(Guardada{clave, hacer(), 0});
        Guardada& nueva = orden_.front();
        nueva.bytes = nueva.imagen.sizeInBytes() +
                      qint64(nueva.imagen.colorCount()) * qint64(sizeof(QRgb)) + kPorGuardada;
        bytes_ += nueva.bytes;
        indice_.insert(clave, orden_.begin());
        Recortar();
        return nueva.imagen;
    }

    // Lets every picture go, for a change that makes them all wrong.
    void Vaciar() {
        indice_.clear();
        orden_.clear();
        bytes_ = 0;
    }

    qint64 Bytes() const { return bytes_; }
    bool Guarda(const Clave& clave) const { return indice_.contains(clave); }

private:
    struct Guardada {
        Clave clave;
        QImage imagen;
        qint64 bytes;
    };
    using Posicion = typename std::list<Guardada>::iterator;

    // What a picture costs beside its pixels and colours: its entry in the
    // list, its key and node in the index, and the picture's own record.
    static constexpr qint64 kPorGuardada = qint64(sizeof(Guardada) + sizeof(Clave)) + 256;

    // Back within the bound, from the least recently used on; the newest stays
    // even alone past it, for its caller asked for it.
    void Recortar() {
        for (auto i = orden_.end(); bytes_ > bytesMaximos_ && --i != orden_.begin();) {
            if (!i->imagen.isNull() && !i->imagen.isDetached())
                continue;
            bytes_ -= i->bytes;
            indice_.remove(i->clave);
            i = orden_.erase(i);
        }
    }

    qint64 bytesMaximos_;
    std::list<Guardada> orden_; // the most recently used first
    QHash<Clave, Posicion> indice_;
    qint64 bytes_ = 0;
};
