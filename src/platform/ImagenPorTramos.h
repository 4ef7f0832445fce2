// A picture kept as its commonest colour and, row by row, the runs of its other
// pixels as places in a table of at most 256 colours. A text's box is mostly its
// ground, and its glyphs' edges blend the text's colour into it in at most 255
// steps, whatever the colours: kept so, it takes about half a byte a pixel,
// where whole it would take three in colour. A picture of more colours is kept
// whole, in three bytes a pixel when it is opaque.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class ImagenPorTramos {
public:
    ImagenPorTramos() = default;
    explicit ImagenPorTramos(const QImage& imagen);

    // The picture again, pixel for pixel, at its pixel ratio.
    QImage Imagen() const;
    // What keeping it takes, beside this record.
    qint64 Bytes() const;

private:
    QImage entera_; // for a picture of more colours
    QSize tamano_;  // empty when it is kept whole
    qreal escala_ = 1;
    QRgb fondo_ = 0;
    bool opaca_ = true;
    QList<QRgb> colores_;
    // For each run in the order of the rows, the pixels of the ground before
    // it and its length, each as a number of seven bits a byte, then its
    // pixels' places in colores_. A run ends with its row.
    QByteArray tramos_;
};
