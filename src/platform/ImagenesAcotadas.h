// Pictures kept by key within a bound in bytes. Past the bound they are all let
// go and made again as they are asked for: a long session of editing or typing
// cannot grow them without end, and what is on the screen comes back at once.
#pragma once

#include <QHash>
#include <QImage>

template <class Clave> class ImagenesAcotadas {
public:
    explicit ImagenesAcotadas(qint64 bytesMaximos) : bytesMaximos_(bytesMaximos) {}

    // The picture kept under clave, made by hacer() when there is none.
    template <class Hacer> const QImage& De(const Clave& clave, Hacer&& hacer) {
        if (const auto i = imagenes_.constFind(clave); i != imagenes_.constEnd())
            return *i;
        if (bytes_ >= bytesMaximos_) {
            imagenes_.clear();
            bytes_ = 0;
        }
        const auto i = imagenes_.insert(clave, hacer());
        bytes_ += i->sizeInBytes() + qint64(sizeof(Clave));
        return *i;
    }

private:
    qint64 bytesMaximos_;
    QHash<Clave, QImage> imagenes_;
    qint64 bytes_ = 0;
};
