// The symbol control's painting and size, through the kind's drawer.
#include "export/SimboloMueble.h"

#include "export/LienzoGrabador.h"
#include "export/LienzoQt.h"
#include "export/SimbolosMueble.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The same element with its corner at the origin.
ElementoMueble EnOrigen(const ElementoMueble& m) {
    ElementoMueble copia = m;
    copia.Left = 0;
    copia.Top = 0;
    return copia;
}

int32_t Borde(double maximo) {
    const double twips = std::ceil(std::max(0.0, maximo)) + kTwipsPorPixel;
    return twips >= 2147483647.0 ? 2147483647 : int32_t(twips);
}
} // namespace

MedidaSimbolo MedirSimbolo(const ElementoMueble& m) {
    LienzoGrabador grabador(false);
    ExportarMueble(grabador, EnOrigen(m));
    const ExtensionDibujo& e = grabador.Extension();
    if (e.vacia || !std::isfinite(e.maxX) || !std::isfinite(e.maxY))
        return {};
    return {Borde(e.maxX), Borde(e.maxY)};
}

void PintarSimbolo(QPainter& pintor, const ElementoMueble& m) {
    pintor.save();
    LienzoQt lienzo(pintor);
    ExportarMueble(lienzo, EnOrigen(m));
    pintor.restore();
}
