// The drawing surface every symbol, outline and text is drawn on: the export
// picture's primitives, in twips with Y down, single precision.
#pragma once

#include <QString>

class Lienzo {
public:
    virtual ~Lienzo() = default;

    // Drawers call this where they take the export picture. The export makes the
    // picture and its crop dialog before any drawer runs, so the program's canvas
    // does nothing here; the recording canvas counts the calls.
    virtual void TomarImagen() {}

    virtual void Segmento(float x1, float y1, float x2, float y2) = 0;
    // From (x, y) to (x + dx, y + dy).
    virtual void SegmentoDesde(float x, float y, float dx, float dy) = 0;
    // Outline of the rectangle spanned by two opposite corners, in any order.
    virtual void Caja(float x1, float y1, float x2, float y2) = 0;
    // Outline from (x, y) to (x + ancho, y + alto); a negative size lies left or above.
    virtual void CajaEn(float x, float y, float ancho, float alto) = 0;
    virtual void Circulo(float x, float y, float radio) = 0;
    // Angles in radians, 0 along +X and counter-clockwise as the picture shows it;
    // an end smaller than the start passes through 0.
    virtual void Arco(float x, float y, float radio, float inicio, float fin) = 0;
    // aspecto = vertical radius / horizontal radius: below 1 radio is the horizontal
    // radius, above 1 it is the vertical one.
    virtual void Elipse(float x, float y, float radio, float aspecto) = 0;
    virtual void ArcoEliptico(float x, float y, float radio, float inicio, float fin,
                              float aspecto) = 0;
    // Font size in points; (x, y) is the top-left corner of the first character cell.
    virtual void Texto(float tamano, float x, float y, const QString& texto) = 0;
};

// An ellipse's horizontal and vertical radii by the aspect rule.
struct Radios {
    double rx, ry;
};
inline Radios RadiosElipse(double radio, double aspecto) {
    if (aspecto < 1)
        return {radio, radio * aspecto};
    return {radio / aspecto, radio};
}
