// The exported bitmap: a picture turned black and white by a threshold, never
// dithered, and written as an uncompressed Windows bitmap of one bit per pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Darker than mid-grey is black, the rest white. A one-bit picture whose colour
// table is black at 0 and white at 1. Where memory runs short for it, as for
// the bytes and the file below, std::bad_alloc.
QImage ImagenUnBit(const QImage& imagen);

// The whole Windows bitmap file of the picture at one bit per pixel: file and
// information headers, the two-colour table (black, white), rows bottom-up.
QByteArray CodificarBmpUnBit(const QImage& imagen);

// Writes the file in one go: on failure (a full disk, a file marked read-only)
// the old file is untouched and false comes back.
bool GuardarBmpUnBit(const QImage& imagen, const QString& ruta);
