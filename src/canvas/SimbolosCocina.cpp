// Kitchen sink, cooker, fridge, washing machine, utility sink and slop sink.
#include "canvas/ReglaSimbolo.h"
#include "canvas/SimbolosMueble.h"

#include <algorithm>

using namespace simbolo;

namespace {
struct CodigoFregadero {
    OrientacionMueble codigo;
    bool aLoLargo;        // the length runs down (N, S) rather than to the right (E, W)
    bool escurridorAntes; // drainer at the start edge, drawn before the bowls
    int32_t circulo;      // small double circle's place across the depth
};

const CodigoFregadero kFregaderos[] = {
    {OrientacionMueble::NL, true, true, 150},   {OrientacionMueble::NR, true, true, 350},
    {OrientacionMueble::SL, true, false, 150},  {OrientacionMueble::SR, true, false, 350},
    {OrientacionMueble::EU, false, false, 150}, {OrientacionMueble::ED, false, false, 350},
    {OrientacionMueble::WU, false, true, 150},  {OrientacionMueble::WD, false, true, 350},
};

struct CajaNevera {
    double u, v, ancho, alto;
};
struct CodigoNevera {
    OrientacionMueble codigo;
    CajaNevera cuerpo, puerta, tirador;
};

const CodigoNevera kNeveras[] = {
    {OrientacionMueble::NR, {0, 150, 600, 500}, {0, 50, 600, 100}, {400, 0, 200, 30}},
    {OrientacionMueble::NL, {0, 150, 600, 500}, {0, 50, 600, 100}, {0, 0, 200, 30}},
    {OrientacionMueble::SR, {0, 0, 600, 500}, {0, 500, 600, 100}, {400, 620, 200, 30}},
    {OrientacionMueble::SL, {0, 0, 600, 500}, {0, 500, 600, 100}, {0, 620, 200, 30}},
    {OrientacionMueble::EU, {0, 0, 500, 600}, {500, 0, 100, 600}, {620, 0, 30, 200}},
    {OrientacionMueble::ED, {0, 0, 500, 600}, {500, 0, 100, 600}, {620, 400, 30, 200}},
    {OrientacionMueble::WU, {150, 0, 500, 600}, {50, 0, 100, 600}, {0, 0, 30, 200}},
    {OrientacionMueble::WD, {150, 0, 500, 600}, {50, 0, 100, 600}, {0, 400, 30, 200}},
};

// A cooker's or washing machine's width in centimetres, as millimetres.
int32_t LadoEnMilimetros(const QString& orientacion) {
    return Producto(EnteroDeTexto(orientacion), 10);
}
} // namespace

void ExportarFregadero(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t n = RedondearLargo(m.NumeroSenos);
    const int32_t e = m.Escurridor != 0 ? 1 : 0;
    const int32_t largo = Suma(Suma(Producto(425, n), Producto(300, e)), 180);
    const int32_t senos = n >= 2 ? std::min(n, kMaximoRepeticiones) : 1;
    lienzo.TomarImagen();
    const CodigoFregadero* f = nullptr;
    for (const CodigoFregadero& c : kFregaderos)
        if (m.Orientacion == c.codigo) {
            f = &c;
            break;
        }
    if (!f)
        return;

    Trazador t(lienzo, u);
    // d across the depth, s along the length; neither axis is ever reversed.
    auto P = [&](int32_t d, int32_t s) {
        return f->aLoLargo ? Punto{double(d), double(s)} : Punto{double(s), double(d)};
    };
    if (f->aLoLargo)
        lienzo.CajaEn(u.L, u.T, 490 * u.Z, largo * u.Z);
    else
        lienzo.CajaEn(u.L, u.T, largo * u.Z, 490 * u.Z);

    auto escurridor = [&] {
        if (e != 1)
            return;
        const int32_t a = f->escurridorAntes ? 100 : Suma(Producto(425, n), 100);
        t.Caja(P(100, a), P(400, Suma(a, 300)));
        for (int32_t nervio : {160, 220, 280, 340})
            t.Segmento(P(nervio, a), P(nervio, Suma(a, 300)));
    };
    auto senosDibujo = [&] {
        const int32_t primero = f->escurridorAntes ? Suma(300, Producto(350, e)) : 275;
        for (int32_t i = 1; i <= senos; ++i) {
            const int32_t s = Suma(primero, Producto(425, i - 1));
            t.Circulo(P(250, s), 175);
            t.Circulo(P(f->circulo, s), 15);
            t.Circulo(P(f->circulo, s), 30);
        }
    };
    if (f->escurridorAntes) {
        escurridor();
        senosDibujo();
    } else {
        senosDibujo();
        escurridor();
    }
}

void ExportarCocina(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t S = LadoEnMilimetros(m.Orientacion.Texto());
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    lienzo.CajaEn(u.L, u.T, S * u.Z, S * u.Z);
    const double interior = Resta(S, 100);
    t.CajaEn({50, 50}, interior, interior);
    const double lejos = Resta(S, 160);
    t.Circulo({160, 160}, 70);
    t.Circulo({lejos, lejos}, 70);
    t.Circulo({160, lejos}, 50);
    t.Circulo({lejos, 160}, 50);
}

void ExportarNevera(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    for (const CodigoNevera& c : kNeveras)
        if (m.Orientacion == c.codigo) {
            for (const CajaNevera& k : {c.cuerpo, c.puerta, c.tirador})
                t.CajaEn({k.u, k.v}, k.ancho, k.alto);
            return;
        }
}

void ExportarLavadora(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t S = LadoEnMilimetros(m.Orientacion.Texto());
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    lienzo.CajaEn(u.L, u.T, S * u.Z, S * u.Z);
    const double centro = S / 2;
    t.Circulo({centro, centro}, 160);
    t.Circulo({centro, centro}, 130);
}

void ExportarLavadero(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t b = u.Twips(700);
    const int32_t a = u.Twips(400);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    // Ribs from the outer edge inwards, 60 mm apart.
    if (o == OrientacionMueble::N) {
        lienzo.CajaEn(u.L, u.T, a, b);
        for (int v = 50; v <= 290; v += 60)
            t.Segmento({60, double(v)}, {350, double(v)});
        t.Caja({60, 350}, {340, 640});
        t.Circulo({200, 550}, 15);
        t.Circulo({200, 550}, 30);
    } else if (o == OrientacionMueble::S) {
        lienzo.CajaEn(u.L, u.T, a, b);
        for (int v = 650; v >= 410; v -= 60)
            t.Segmento({60, double(v)}, {350, double(v)});
        t.Caja({60, 350}, {340, 60});
        t.Circulo({200, 150}, 15);
        t.Circulo({200, 150}, 30);
    } else if (o == OrientacionMueble::E) {
        lienzo.CajaEn(u.L, u.T, b, a);
        for (int x = 650; x >= 410; x -= 60)
            t.Segmento({double(x), 60}, {double(x), 350});
        t.Caja({350, 60}, {60, 340});
        t.Circulo({150, 200}, 15);
        t.Circulo({150, 200}, 30);
    } else if (o == OrientacionMueble::W) {
        lienzo.CajaEn(u.L, u.T, b, a);
        for (int x = 50; x <= 290; x += 60)
            t.Segmento({double(x), 60}, {double(x), 350});
        t.Caja({350, 60}, {640, 340});
        t.Circulo({550, 200}, 15);
        t.Circulo({550, 200}, 30);
    }
}

void ExportarVertedero(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t c = u.Twips(600);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    Punto desague{0, 0};
    if (o == OrientacionMueble::N)
        desague = {300, 150};
    else if (o == OrientacionMueble::S)
        desague = {300, 450};
    else if (o == OrientacionMueble::E)
        desague = {450, 300};
    else if (o == OrientacionMueble::W)
        desague = {150, 300};
    else
        return;
    lienzo.CajaEn(u.L, u.T, c, c);
    t.Caja({60, 60}, {540, 540});
    t.Circulo(desague, 45);
    t.Circulo(desague, 75);
}
