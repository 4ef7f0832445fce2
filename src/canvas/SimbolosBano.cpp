// Wash basin, shower tray and bathtub, in symbol millimetres with their fractions.
#include "canvas/ReglaSimbolo.h"
#include "canvas/SimbolosMueble.h"

using namespace simbolo;

void ExportarLavabo(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    // "N" and "W" carry fixed twips of their own, not images of each other's.
    if (o == OrientacionMueble::N) {
        t.ArcoEliptico({300, {200, 20}}, 300, 0, 180, 0.7);
        t.Segmento({0, {460, 15}}, {600, {460, 15}});
        t.Segmento({0, {460, 15}}, {0, {200, 20}});
        t.Segmento({600, {460, 15}}, {600, {200, 20}});
        t.Elipse({300, {200, 20}}, 230, 0.7);
        t.Circulo({300, 426}, 20);
        t.Circulo({300, 306}, 15);
        t.Circulo({300, 306}, 30);
    } else if (o == OrientacionMueble::S) {
        t.ArcoEliptico({300, 260}, 300, 180, 0, 0.7);
        t.Segmento({0, 0}, {600, 0});
        t.Segmento({0, 0}, {0, 260});
        t.Segmento({600, 0}, {600, 260});
        t.Elipse({300, 260}, 230, 0.7);
        t.Circulo({300, 46}, 20);
        t.Circulo({300, 166}, 15);
        t.Circulo({300, 166}, 30);
    } else if (o == OrientacionMueble::E) {
        t.ArcoEliptico({260, 300}, 300, 270, 90, 1.4);
        t.Segmento({0, 0}, {0, 600});
        t.Segmento({0, 0}, {260, 0});
        t.Segmento({0, 600}, {260, 600});
        t.Elipse({260, 300}, 230, 1.4);
        t.Circulo({46, 300}, 20);
        t.Circulo({166, 300}, 15);
        t.Circulo({166, 300}, 30);
    } else if (o == OrientacionMueble::W) {
        t.ArcoEliptico({{200, 15}, 300}, 300, 90, 270, 1.4);
        t.Segmento({460, 0}, {460, 600});
        t.Segmento({460, 0}, {{200, 15}, 0});
        t.Segmento({460, 600}, {{200, 15}, 600});
        t.Elipse({{200, 15}, 300}, 230, 1.4);
        t.Circulo({426, 300}, 20);
        t.Circulo({306, 300}, 15);
        t.Circulo({306, 300}, 30);
    }
}

// Orientacion holds the tray's side in centimetres; any number is drawn.
void ExportarDucha(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t c = EnteroDeTexto(m.Orientacion.Texto());
    const int32_t S = Producto(10, c);
    const int32_t interior = Resta(S, 120);
    lienzo.TomarImagen();
    const double lado = S * u.Z;
    lienzo.CajaEn(u.L, u.T, lado, lado);
    lienzo.CajaEn(u.X(60), u.Y(60), interior * u.Z, interior * u.Z);
    const double cx = u.L + lado / 2, cy = u.T + lado / 2;
    lienzo.Circulo(cx, cy, u.Mm(20));
    lienzo.Circulo(cx, cy, u.Mm(40));
}

void ExportarBanera(Lienzo& lienzo, const ElementoMueble& m) {
    // The length is whole millimetres before it is scaled.
    const int32_t G = RedondearLargo(m.Longitud);
    const Ubicacion u(m);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    if (o == OrientacionMueble::N || o == OrientacionMueble::S) {
        t.Caja({0, 0}, {700, double(G)});
        const double f = Resta(G, 350);
        t.Segmento({100, 350}, {100, f});
        t.Segmento({600, 350}, {600, f});
        t.Arco({350, 350}, 250, 0, 180);
        t.Arco({350, f}, 250, 180, 0);
        const Punto desague = o == OrientacionMueble::N ? Punto{350, 350} : Punto{350, f};
        t.Circulo(desague, 15);
        t.Circulo(desague, 30);
    } else if (o == OrientacionMueble::E || o == OrientacionMueble::W) {
        t.Caja({0, 0}, {double(G), 700});
        const double f = Resta(G, 350);
        t.Segmento({350, 100}, {f, 100});
        t.Segmento({350, 600}, {f, 600});
        t.Arco({350, 350}, 250, 90, 270);
        t.Arco({f, 350}, 250, 270, 90);
        const Punto desague = o == OrientacionMueble::E ? Punto{f, 350} : Punto{350, 350};
        t.Circulo(desague, 15);
        t.Circulo(desague, 30);
    }
}
