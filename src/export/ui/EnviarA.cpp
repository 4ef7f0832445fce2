#include "export/ui/EnviarA.h"

#include "canvas/LienzoQt.h"
#include "export/Exportacion.h"
#include "export/ui/ImageCrop.h"
#include "platform/Servicios.h"

#include <QPainter>

#include <cmath>
#include <cstdint>
#include <new>

namespace {

// 512 MiB of 32-bit pixels, and sides the raster painter still draws exactly.
constexpr int64_t kPixelesMaximos = int64_t(1) << 27;
constexpr double kLadoMaximo = 32767;

void Aviso(const QString& texto) {
    servicios().MsgBox(texto, vbExclamation, QStringLiteral("Aviso"));
}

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
    // Qt tells a picture it could not allocate by leaving it null.
    QImage imagen = ImagenEnBlanco(W, H);
    if (imagen.isNull())
        throw std::bad_alloc();
    return imagen;
}

void EnviarA(const Dibujo& d) {
    const Lamina& hoja = d.Picture1.Leer();
    try {
        QImage imagen = ImagenExportacion(hoja.Width, hoja.Height);
        if (imagen.isNull()) {
            Aviso(QStringLiteral("El área de dibujo es demasiado grande para "
                                 "exportarla como mapa de bits."));
            return;
        }
        ImageCrop dialogo(std::move(imagen), hoja.Width, hoja.Height);
        {
            QPainter g(&dialogo.Imagen());
            LienzoQt lienzo(g);
            ExportarDibujo(d, lienzo);
        }
        servicios().MostrarModal(dialogo);
    } catch (const std::bad_alloc&) {
        // The picture and the dialog are gone: room for the message.
        Aviso(QStringLiteral("No hay memoria suficiente para exportar el área de dibujo "
                             "como mapa de bits."));
    }
}
