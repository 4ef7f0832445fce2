// A canvas that keeps every primitive with its arguments, and the extent they
// cover: for exact tests of the drawers and for sizing a symbol.
#pragma once

#include "canvas/Lienzo.h"

#include <array>
#include <iosfwd>
#include <vector>

enum class TipoPrimitiva {
    Segmento,
    SegmentoDesde,
    Caja,
    CajaEn,
    Circulo,
    Arco,
    Elipse,
    ArcoEliptico,
    Texto,
};

// One primitive call; v holds its arguments in the order of the Lienzo call.
struct Primitiva {
    TipoPrimitiva tipo;
    std::array<float, 6> v{};
    QString texto;

    bool operator==(const Primitiva& o) const {
        return tipo == o.tipo && v == o.v && texto == o.texto;
    }
    bool operator!=(const Primitiva& o) const { return !(*this == o); }

    static Primitiva Segmento(float x1, float y1, float x2, float y2);
    static Primitiva SegmentoDesde(float x, float y, float dx, float dy);
    static Primitiva Caja(float x1, float y1, float x2, float y2);
    static Primitiva CajaEn(float x, float y, float ancho, float alto);
    static Primitiva Circulo(float x, float y, float radio);
    static Primitiva Arco(float x, float y, float radio, float inicio, float fin);
    static Primitiva Elipse(float x, float y, float radio, float aspecto);
    static Primitiva ArcoEliptico(float x, float y, float radio, float inicio, float fin,
                                  float aspecto);
    static Primitiva Texto(float tamano, float x, float y, const QString& texto);
};

std::ostream& operator<<(std::ostream& os, const Primitiva& p);

// The rectangle the drawn primitives cover, in twips; vacia while nothing is drawn.
// Arcs count only the part drawn; a text counts only its corner.
struct ExtensionDibujo {
    bool vacia = true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class LienzoGrabador : public Lienzo {
public:
    // With guardar false only the extent is kept, however many primitives come.
    explicit LienzoGrabador(bool guardar = true) : guardar_(guardar) {}

    const std::vector<Primitiva>& Primitivas() const { return primitivas_; }
    const ExtensionDibujo& Extension() const { return extension_; }
    int VecesTomada() const { return tomada_; }

    void TomarImagen() override { ++tomada_; }
    void Segmento(float x1, float y1, float x2, float y2) override;
    void SegmentoDesde(float x, float y, float dx, float dy) override;
    void Caja(float x1, float y1, float x2, float y2) override;
    void CajaEn(float x, float y, float ancho, float alto) override;
    void Circulo(float x, float y, float radio) override;
    void Arco(float x, float y, float radio, float inicio, float fin) override;
    void Elipse(float x, float y, float radio, float aspecto) override;
    void ArcoEliptico(float x, float y, float radio, float inicio, float fin,
                      float aspecto) override;
    void Texto(float tamano, float x, float y, const QString& texto) override;

private:
    void Guardar(const Primitiva& p);
    void Incluir(double x, double y);
    void IncluirArco(double cx, double cy, double rx, double ry, double inicio, double fin);

    bool guardar_;
    std::vector<Primitiva> primitivas_;
    ExtensionDibujo extension_;
    int tomada_ = 0;
};
