// Pictures of free texts' boxes as their controls show them without the focus,
// painted by a box of the same class that stays off the screen, and kept by text,
// font size and box size: a zoom step or a scroll lays down thousands. A change
// of the colours or the style the box takes lets them all go.
#pragma once

#include "drawing/ElementoTextoLibre.h"
#include "platform/ImagenPorTramos.h"
#include "platform/ImagenesAcotadas.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

class QFont;
class QWidget;

class ImagenesTexto {
public:
    // The box is made a hidden child of hoja, so that it takes the palette and
    // the style the texts' controls take there.
    ImagenesTexto(const QFont& letra, QWidget* hoja);
    ~ImagenesTexto();

    // The picture of t's box, made whole again from its kept runs at each call:
    // about as costly as laying it down, so a caller that paints it twice keeps it.
    QImage De(const ElementoTextoLibre& t);
    // What the kept pictures take.
    qint64 Bytes() const { return imagenes_.Bytes(); }

private:
    class Sello;

    struct Clave {
        QString texto;
        double puntos;
        QSize tamano;
        qreal escala;
        bool operator==(const Clave& o) const {
            return texto == o.texto && puntos == o.puntos && tamano == o.tamano &&
                   escala == o.escala;
        }
        friend size_t qHash(const Clave& c, size_t semilla = 0) {
            return qHashMulti(semilla, c.texto, c.puntos, c.tamano.width(), c.tamano.height(),
                              c.escala);
        }
    };

    QWidget* hoja_;
    // They hold the largest drawing's texts at the three zoom levels, whatever
    // their colours: some 70 MB with notes of 60 characters.
    ImagenesAcotadas<Clave, ImagenPorTramos> imagenes_{qint64(128) << 20};
    QPointer<Sello> sello_; // after the pictures: a change may come while it is made
};
