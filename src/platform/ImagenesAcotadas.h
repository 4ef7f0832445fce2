// Pictures kept by key within a bound in bytes. Past the bound the ones used
// least recently go first: a paint asks for its pictures one after another, so
// they are the most recent and stay while the bound holds them all, and a long
// session of editing or typing cannot grow them without end. A picture is shared,
// so one that a caller still holds goes all the same: the caller keeps its copy,
// and the store its bound.
#pragma once

#include <QCache>
#include <QImage>

template <class Clave> class ImagenesAcotadas {
public:
    explicit ImagenesAcotadas(qint64 bytesMaximos) : guardadas_(bytesMaximos) {}

    // The picture kept under clave, made by hacer() when there is none. A copy
    // shares the kept pixels and stays whole whatever the store does next. One
    // larger than the whole bound is handed out but not kept.
    template <class Hacer> QImage De(const Clave& clave, Hacer&& hacer) {
        if (const QImage* guardada = guardadas_.object(clave))
            return *guardada;
        const QImage nueva = hacer();
        guardadas_.insert(clave, new QImage(nueva), Bytes(nueva));
        return nueva;
    }

    // Lets every picture go, for a change that makes them all wrong.
    void Vaciar() { guardadas_.clear(); }

    qint64 Bytes() const { return guardadas_.totalCost(); }
    bool Guarda(const Clave& clave) const { return guardadas_.contains(clave); }

private:
    // A picture's pixels and colours, and what keeping it costs beside them:
    // its node in the cache, its key, and the picture's own records.
    static qint64 Bytes(const QImage& imagen) {
        constexpr qint64 kPorGuardada = qint64(sizeof(Clave) + sizeof(QImage)) + 256;
        return imagen.sizeInBytes() + qint64(imagen.colorCount()) * qint64(sizeof(QRgb)) +
               kPorGuardada;
    }

    QCache<Clave, QImage> guardadas_;
};
