#include "export/ui/EnviarA.h"

#include "canvas/LienzoQt.h"
#include "export/Exportacion.h"
#include "export/ui/ImageCrop.h"
#include "platform/Servicios.h"

#include <QPainter>

#include <cmath>
#include <cstdint>

namespace {

// 512 MiB of 32-bit pixels, and sides the raster painter still draws exactly.
constexpr int64_t kPixelesMaximos = int64_t(1) << 27;
constexpr double kLadoMaximo = 32767;

double Pixeles(double twips) {
    return std::max(1.0, std::ceil(twips / kTwipsPorPixel));
}

} // namespace

QImage ImagenExportacion(double W, double H) {
    if (!std::isfinite(W) || !std::isfinite(H))
        return {};
    const double ancho = Pixeles(W), alto = Pixeles(H);
    if (ancho > kLadoMaximo || alto > kLadoMaximo || ancho * alto > double(kPixelesMaximos))
        return {};
    return ImagenEnBlanco(W, H);
}

void EnviarA(const Dibujo& d) {
    const Lamina& hoja = d.Picture1.Leer();
    QImage imagen = ImagenExportacion(hoja.Width, hoja.Height);
    if (imagen.isNull()) {
        servicios().MsgBox(QStringLiteral("El área de dibujo es demasiado grande para "
                                          "exportarla como mapa de bits."),
                           vbExclamation, QStringLiteral("Aviso"));
        return;
    }
    ImageCrop dialogo(std::move(imagen), hoja.Width, hoja.Height);
    {
        QPainter g(&dialogo.Imagen());
        LienzoQt lienzo(g);
        ExportarDibujo(d, lienzo);
    }
    servicios().MostrarModal(dialogo);
}
