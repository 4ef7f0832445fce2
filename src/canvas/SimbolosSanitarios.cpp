// WC, bidet and urinal: outlines of segments, half circles and small circles in
// symbol millimetres, each orientation with constants of its own.
#include "canvas/ReglaSimbolo.h"
#include "canvas/SimbolosMueble.h"

using namespace simbolo;

void ExportarInodoro(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    // "N" and "W" add fixed twips to the cistern and the long sides' ends.
    if (o == OrientacionMueble::N) {
        t.Caja({0, {400, 10}}, {360, {550, 10}});
        t.Segmento({20, 160}, {20, {400, 20}});
        t.Segmento({340, 160}, {340, {400, 20}});
        t.Arco({180, 160}, 160, 0, 180);
        t.Segmento({70, 160}, {70, 350});
        t.Segmento({290, 160}, {290, 350});
        t.Segmento({70, 350}, {290, 350});
        t.Arco({180, 160}, 110, 0, 180);
        t.Circulo({180, 475}, 20);
        t.Circulo({120, 380}, 10);
        t.Circulo({240, 380}, 10);
        t.Elipse({180, 280}, 50, 0.5);
    } else if (o == OrientacionMueble::S) {
        t.Caja({0, 0}, {360, 150});
        t.Segmento({20, 150}, {20, 400});
        t.Segmento({340, 150}, {340, 400});
        t.Arco({180, 400}, 160, 180, 0);
        t.Segmento({70, 220}, {70, 400});
        t.Segmento({290, 220}, {290, 400});
        t.Segmento({70, 220}, {290, 220});
        t.Arco({180, 400}, 110, 180, 0);
        t.Circulo({180, 75}, 20);
        t.Circulo({120, 185}, 10);
        t.Circulo({240, 185}, 10);
        t.Elipse({180, 300}, 50, 0.5);
    } else if (o == OrientacionMueble::E) {
        t.Caja({0, 0}, {150, 360});
        t.Segmento({150, 20}, {400, 20});
        t.Segmento({150, 340}, {400, 340});
        t.Arco({400, 180}, 160, 270, 90);
        t.Segmento({220, 70}, {400, 70});
        t.Segmento({220, 290}, {400, 290});
        t.Segmento({220, 70}, {220, 290});
        t.Arco({400, 180}, 110, 270, 90);
        t.Circulo({75, 180}, 20);
        t.Circulo({185, 120}, 10);
        t.Circulo({185, 240}, 10);
        t.Elipse({300, 180}, 50, 1.5);
    } else if (o == OrientacionMueble::W) {
        t.Caja({{400, 10}, 0}, {{550, 10}, 360});
        t.Segmento({160, 20}, {{400, 20}, 20});
        t.Segmento({160, 340}, {{400, 20}, 340});
        t.Arco({160, 180}, 160, 90, 270);
        t.Segmento({160, 70}, {350, 70});
        t.Segmento({160, 290}, {350, 290});
        t.Segmento({350, 70}, {350, 290});
        t.Arco({160, 180}, 110, 90, 270);
        t.Circulo({475, 180}, 20);
        t.Circulo({380, 120}, 10);
        t.Circulo({380, 240}, 10);
        t.Elipse({270, 180}, 50, 1.5);
    }
}

void ExportarBidet(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    if (o == OrientacionMueble::N) {
        t.Arco({160, 160}, 160, 0, 180);
        t.Segmento({0, 160}, {0, 400});
        t.Segmento({320, 160}, {320, 400});
        t.Segmento({0, 400}, {320, 400});
        t.Arco({160, 160}, 110, 0, 180);
        t.Segmento({50, 160}, {50, 335});
        t.Segmento({270, 160}, {270, 335});
        t.Segmento({50, 335}, {270, 335});
        t.Circulo({100, 365}, 20);
        t.Circulo({220, 365}, 20);
        t.Circulo({160, 280}, 15);
        t.Circulo({160, 280}, 30);
    } else if (o == OrientacionMueble::S) {
        t.Segmento({0, 0}, {0, 250});
        t.Segmento({320, 0}, {320, 250});
        t.Arco({160, 250}, 160, 180, 0);
        t.Segmento({0, 0}, {320, 0});
        t.Segmento({50, 70}, {50, 250});
        t.Segmento({270, 70}, {270, 250});
        t.Segmento({50, 70}, {270, 70});
        t.Arco({160, 250}, 110, 180, 0);
        t.Circulo({100, 35}, 20);
        t.Circulo({220, 35}, 20);
        t.Circulo({160, 140}, 15);
        t.Circulo({160, 140}, 30);
    } else if (o == OrientacionMueble::E) {
        t.Segmento({0, 0}, {250, 0});
        t.Segmento({0, 320}, {250, 320});
        t.Arco({250, 160}, 160, 270, 90);
        t.Segmento({0, 0}, {0, 320});
        t.Segmento({70, 50}, {250, 50});
        t.Segmento({70, 270}, {250, 270});
        t.Segmento({70, 50}, {70, 270});
        t.Arco({250, 160}, 110, 270, 90);
        t.Circulo({35, 100}, 20);
        t.Circulo({35, 220}, 20);
        t.Circulo({150, 160}, 15);
        t.Circulo({150, 160}, 30);
    } else if (o == OrientacionMueble::W) {
        t.Segmento({160, 0}, {400, 0});
        t.Segmento({160, 320}, {400, 320});
        t.Arco({160, 160}, 160, 90, 270);
        t.Segmento({400, 0}, {400, 320});
        t.Segmento({160, 50}, {335, 50});
        t.Segmento({160, 270}, {335, 270});
        t.Segmento({335, 50}, {335, 270});
        t.Arco({160, 160}, 110, 90, 270);
        t.Circulo({370, 100}, 20);
        t.Circulo({370, 220}, 20);
        t.Circulo({270, 160}, 15);
        t.Circulo({270, 160}, 30);
    }
}

void ExportarUrinario(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    lienzo.TomarImagen();
    Trazador t(lienzo, u);
    const OrientacionMueble o = m.Orientacion;
    if (o == OrientacionMueble::N) {
        t.Segmento({70, 280}, {390, 280});
        t.Segmento({70, 280}, {0, 30});
        t.Segmento({390, 280}, {460, 30});
        t.Segmento({0, 30}, {30, 30});
        t.Segmento({460, 30}, {430, 30});
        t.Arco({230, -27}, 210, 197, 343);
        t.Arco({230, 180}, 150, 21, 159);
        t.Arco({230, 180}, 180, 25, 154);
        t.Circulo({230, 225}, 15);
    } else if (o == OrientacionMueble::S) {
        t.Segmento({70, 0}, {390, 0});
        t.Segmento({70, 0}, {0, 250});
        t.Segmento({390, 0}, {460, 250});
        t.Segmento({0, 250}, {30, 250});
        t.Segmento({460, 250}, {430, 250});
        t.Arco({230, 307}, 210, 17, 162);
        t.Arco({230, 100}, 150, 201, 339);
        t.Arco({230, 100}, 180, 206, 334);
        t.Circulo({230, 55}, 15);
    } else if (o == OrientacionMueble::E) {
        t.Segmento({0, 70}, {0, 390});
        t.Segmento({0, 70}, {250, 0});
        t.Segmento({0, 390}, {250, 460});
        t.Segmento({250, 0}, {250, 30});
        t.Segmento({250, 460}, {250, 430});
        t.Arco({307, 230}, 210, 107, 252);
        t.Arco({100, 230}, 150, 291, 69);
        t.Arco({100, 230}, 180, 296, 64);
        t.Circulo({55, 230}, 15);
    } else if (o == OrientacionMueble::W) {
        t.Segmento({280, 70}, {280, 390});
        t.Segmento({280, 70}, {30, 0});
        t.Segmento({280, 390}, {30, 460});
        t.Segmento({30, 0}, {30, 30});
        t.Segmento({30, 460}, {30, 430});
        t.Arco({-27, 230}, 210, 287, 73);
        t.Arco({180, 230}, 150, 111, 249);
        t.Arco({180, 230}, 180, 115, 244);
        t.Circulo({225, 230}, 15);
    }
}
