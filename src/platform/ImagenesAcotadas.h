// Pictures kept by key within a bound in bytes. Past the bound the ones used
// least recently go first: a paint asks for its pictures one after another, so
// they are the most recent and stay while the bound holds them all, and a long
// session of editing or typing cannot grow them without end. A picture is shared,
// so one that a caller still holds goes all the same: the caller keeps its copy,
// and the store its bound. A picture is a QImage, or a record that gives its
// bytes (Bytes()).
#pragma once

#include <QCache>
#include <QImage>

template <class Clave, class Imagen = QImage> class ImagenesAcotadas {
public:
    explicit ImagenesAcotadas(qint64 bytesMaximos) : guardadas_(bytesMaximos) {}

    // The picture kept under clave, made by hacer() when there is none. A copy
    // shares the kept pixels and stays whole whatever the store does next. One
    // larger than the whole bound is handed out but not kept.
    template <class Hacer> Imagen De(const Clave& clave, Hacer&& hacer) {
        if (const Imagen* guardada = guardadas_.object(clave))
            return *guardada;
        const Imagen nueva = hacer();
        guardadas_.insert(clave, new Imagen(nueva), Coste(nueva) + kPorGuardada);
        return nueva;
    }

    // Lets every picture go, for a change that makes them all wrong.
    void Vaciar() { guardadas_.clear(); }

    qint64 Bytes() const { return guardadas_.totalCost(); }
    bool Guarda(const Clave& clave) const { return guardadas_.contains(clave); }

private:
    // What keeping a picture costs beside its pixels and colours: its node in
    // the cache, its key, and the picture's own records.
    static constexpr qint64 kPorGuardada = qint64(sizeof(Clave) + sizeof(Imagen)) + 256;

    static qint64 Coste(const QImage& imagen) {
        return imagen.sizeInBytes() + qint64(imagen.colorCount()) * qint64(sizeof(QRgb));
    }
    template <class Otra> static qint64 Coste(const Otra& imagen) { return imagen.Bytes(); }

    QCache<Clave, Imagen> guardadas_;
};
