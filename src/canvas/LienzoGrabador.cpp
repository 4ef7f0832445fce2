// Recording canvas: the primitive list and the extent of what was drawn.
#include "canvas/LienzoGrabador.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {
constexpr double kDosPi = 2 * M_PI;

Primitiva Hacer(TipoPrimitiva tipo, std::initializer_list<float> valores) {
    Primitiva p{tipo, {}, {}};
    std::copy(valores.begin(), valores.end(), p.v.begin());
    return p;
}

int Argumentos(TipoPrimitiva t) {
    switch (t) {
    case TipoPrimitiva::Circulo:
        return 3;
    case TipoPrimitiva::Arco:
        return 5;
    case TipoPrimitiva::ArcoEliptico:
        return 6;
    case TipoPrimitiva::Texto:
        return 3;
    default:
        return 4;
    }
}

const char* Nombre(TipoPrimitiva t) {
    switch (t) {
    case TipoPrimitiva::Segmento:
        return "Segmento";
    case TipoPrimitiva::SegmentoDesde:
        return "SegmentoDesde";
    case TipoPrimitiva::Caja:
        return "Caja";
    case TipoPrimitiva::CajaEn:
        return "CajaEn";
    case TipoPrimitiva::Circulo:
        return "Circulo";
    case TipoPrimitiva::Arco:
        return "Arco";
    case TipoPrimitiva::Elipse:
        return "Elipse";
    case TipoPrimitiva::ArcoEliptico:
        return "ArcoEliptico";
    case TipoPrimitiva::Texto:
        return "Texto";
    }
    return "?";
}
} // namespace

Primitiva Primitiva::Segmento(float x1, float y1, float x2, float y2) {
    return Hacer(TipoPrimitiva::Segmento, {x1, y1, x2, y2});
}
Primitiva Primitiva::SegmentoDesde(float x, float y, float dx, float dy) {
    return Hacer(TipoPrimitiva::SegmentoDesde, {x, y, dx, dy});
}
Primitiva Primitiva::Caja(float x1, float y1, float x2, float y2) {
    return Hacer(TipoPrimitiva::Caja, {x1, y1, x2, y2});
}
Primitiva Primitiva::CajaEn(float x, float y, float ancho, float alto) {
    return Hacer(TipoPrimitiva::CajaEn, {x, y, ancho, alto});
}
Primitiva Primitiva::Circulo(float x, float y, float radio) {
    return Hacer(TipoPrimitiva::Circulo, {x, y, radio});
}
Primitiva Primitiva::Arco(float x, float y, float radio, float inicio, float fin) {
    return Hacer(TipoPrimitiva::Arco, {x, y, radio, inicio, fin});
}
Primitiva Primitiva::Elipse(float x, float y, float radio, float aspecto) {
    return Hacer(TipoPrimitiva::Elipse, {x, y, radio, aspecto});
}
Primitiva Primitiva::ArcoEliptico(float x, float y, float radio, float inicio, float fin,
                                  float aspecto) {
    return Hacer(TipoPrimitiva::ArcoEliptico, {x, y, radio, inicio, fin, aspecto});
}
Primitiva Primitiva::Texto(float tamano, float x, float y, const QString& texto) {
    Primitiva p = Hacer(TipoPrimitiva::Texto, {tamano, x, y});
    p.texto = texto;
    return p;
}

std::ostream& operator<<(std::ostream& os, const Primitiva& p) {
    // Enough digits to tell apart every single-precision value.
    const std::streamsize precision = os.precision(9);
    os << Nombre(p.tipo) << '(';
    const int n = Argumentos(p.tipo);
    for (int i = 0; i < n; ++i)
        os << (i ? ", " : "") << p.v[i];
    if (p.tipo == TipoPrimitiva::Texto)
        os << ", \"" << p.texto.toStdString() << '"';
    os.precision(precision);
    return os << ')';
}

void LienzoGrabador::Guardar(const Primitiva& p) {
    if (guardar_)
        primitivas_.push_back(p);
}

void LienzoGrabador::Incluir(double x, double y) {
    ExtensionDibujo& e = extension_;
    if (e.vacia) {
        e = {false, x, y, x, y};
        return;
    }
    e.minX = std::min(e.minX, x);
    e.minY = std::min(e.minY, y);
    e.maxX = std::max(e.maxX, x);
    e.maxY = std::max(e.maxY, y);
}

// The arc's end points and every axis extreme it passes counter-clockwise.
void LienzoGrabador::IncluirArco(double cx, double cy, double rx, double ry, double inicio,
                                 double fin) {
    double s = std::fmod(inicio, kDosPi);
    if (s < 0)
        s += kDosPi;
    double e = std::fmod(fin, kDosPi);
    if (e < 0)
        e += kDosPi;
    if (e < s)
        e += kDosPi;
    auto punto = [&](double a) { Incluir(cx + rx * std::cos(a), cy - ry * std::sin(a)); };
    punto(s);
    punto(e);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 2;
        if (a > s && a < e)
            punto(a);
    }
}

void LienzoGrabador::Segmento(float x1, float y1, float x2, float y2) {
    Guardar(Primitiva::Segmento(x1, y1, x2, y2));
    Incluir(x1, y1);
    Incluir(x2, y2);
}

void LienzoGrabador::SegmentoDesde(float x, float y, float dx, float dy) {
    Guardar(Primitiva::SegmentoDesde(x, y, dx, dy));
    Incluir(x, y);
    Incluir(x + dx, y + dy);
}

void LienzoGrabador::Caja(float x1, float y1, float x2, float y2) {
    Guardar(Primitiva::Caja(x1, y1, x2, y2));
    Incluir(x1, y1);
    Incluir(x2, y2);
}

void LienzoGrabador::CajaEn(float x, float y, float ancho, float alto) {
    Guardar(Primitiva::CajaEn(x, y, ancho, alto));
    Incluir(x, y);
    Incluir(x + ancho, y + alto);
}

void LienzoGrabador::Circulo(float x, float y, float radio) {
    Guardar(Primitiva::Circulo(x, y, radio));
    Incluir(x - radio, y - radio);
    Incluir(x + radio, y + radio);
}

void LienzoGrabador::Arco(float x, float y, float radio, float inicio, float fin) {
    Guardar(Primitiva::Arco(x, y, radio, inicio, fin));
    IncluirArco(x, y, radio, radio, inicio, fin);
}

void LienzoGrabador::Elipse(float x, float y, float radio, float aspecto) {
    Guardar(Primitiva::Elipse(x, y, radio, aspecto));
    const Radios r = RadiosElipse(radio, aspecto);
    Incluir(x - r.rx, y - r.ry);
    Incluir(x + r.rx, y + r.ry);
}

void LienzoGrabador::ArcoEliptico(float x, float y, float radio, float inicio, float fin,
                                  float aspecto) {
    Guardar(Primitiva::ArcoEliptico(x, y, radio, inicio, fin, aspecto));
    const Radios r = RadiosElipse(radio, aspecto);
    IncluirArco(x, y, r.rx, r.ry, inicio, fin);
}

void LienzoGrabador::Texto(float tamano, float x, float y, const QString& texto) {
    Guardar(Primitiva::Texto(tamano, x, y, texto));
    Incluir(x, y);
}
