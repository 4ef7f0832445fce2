#include "export/MapaBits.h"

#include "platform/EscrituraSegura.h"

#include <QtEndian>

#include <algorithm>
#include <new>

#include <cstdint>

namespace {

constexpr int kCabeceraArchivo = 14, kCabeceraInformacion = 40, kTablaColores = 2 * 4;
constexpr int32_t kPixelesPorMetro = 3780; // 96 dots per inch

// 1 where the pixel stays white: no darker than mid-grey.
uchar Blanco(QRgb color) {
    return uchar(qGray(color) >= 128);
}

// Pixels are taken a block at a time: a loop of fixed length over plain
// arithmetic, which the compiler turns into vector code, then eight flags a byte.
constexpr int kBloque = 64;

void UmbralBloque(const QRgb* pixeles, uchar* bytes) {
    uchar blancos[kBloque];
    for (int i = 0; i < kBloque; ++i)
        blancos[i] = Blanco(pixeles[i]);
    // Eight flags of 0 or 1, the first in the lowest byte, gathered into one byte
    // with the first as its highest bit.
    for (int b = 0; b < kBloque / 8; ++b)
        bytes[b] =
            uchar((qFromLittleEndian<quint64>(blancos + 8 * b) * 0x8040201008040201ull) >> 56);
}

// Bytes of one row: a bit a pixel, padded to whole 32-bit words.
int BytesFila(int ancho) {
    return (ancho + 31) / 32 * 4;
}

void Escribir16(QByteArray& b, int desde, uint16_t v) {
    qToLittleEndian(v, b.data() + desde);
}
void Escribir32(QByteArray& b, int desde, uint32_t v) {
    qToLittleEndian(v, b.data() + desde);
}

} // namespace

QImage ImagenUnBit(const QImage& imagen) {
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
    QImage mono(rgb.size(), QImage::Format_Mono);
    // Qt tells a picture it could not allocate by leaving it null: its rows
    // would be written through a null pointer.
    if (!imagen.isNull() && (rgb.isNull() || mono.isNull()))
        throw std::bad_alloc();
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.setDotsPerMeterX(kPixelesPorMetro);
    mono.setDotsPerMeterY(kPixelesPorMetro);
    const int ancho = rgb.width(), llenos = ancho / kBloque, resto = ancho % kBloque;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* destino = mono.scanLine(y);
        for (int k = 0; k < llenos; ++k)
            UmbralBloque(origen + k * kBloque, destino + k * (kBloque / 8));
        if (resto) {
            // The last pixels padded with black, so the bits past the row stay 0.
            QRgb cola[kBloque] = {};
            std::copy(origen + llenos * kBloque, origen + ancho, cola);
            uchar bytes[kBloque / 8];
            UmbralBloque(cola, bytes);
            std::copy(bytes, bytes + (resto + 7) / 8, destino + llenos * (kBloque / 8));
        }
    }
    return mono;
}

QByteArray CodificarBmpUnBit(const QImage& imagen) {
    const QImage mono = ImagenUnBit(imagen);
    const int ancho = mono.width(), alto = mono.height();
    const int fila = BytesFila(ancho);
    const int datos = kCabeceraArchivo + kCabeceraInformacion + kTablaColores;
    QByteArray b(datos + fila * alto, '\0');

    b[0] = 'B';
    b[1] = 'M';
    Escribir32(b, 2, uint32_t(b.size()));
    Escribir32(b, 10, datos);

    Escribir32(b, 14, kCabeceraInformacion);
    Escribir32(b, 18, uint32_t(ancho));
    Escribir32(b, 22, uint32_t(alto)); // positive: rows bottom-up
    Escribir16(b, 26, 1);              // planes
    Escribir16(b, 28, 1);              // bits per pixel
    Escribir32(b, 30, 0);              // no compression
    Escribir32(b, 34, uint32_t(fila * alto));
    Escribir32(b, 38, kPixelesPorMetro);
    Escribir32(b, 42, kPixelesPorMetro);
    Escribir32(b, 46, 2); // colours used
    Escribir32(b, 50, 2); // colours important

    // Index 0 black, 1 white, each as blue, green, red, reserved.
    const char tabla[kTablaColores] = {0, 0, 0, 0, char(0xFF), char(0xFF), char(0xFF), 0};
    std::copy(tabla, tabla + kTablaColores, b.data() + kCabeceraArchivo + kCabeceraInformacion);

    const int bytesImagen = (ancho + 7) / 8;
    for (int y = 0; y < alto; ++y) {
        char* destino = b.data() + datos + (alto - 1 - y) * fila;
        std::copy(mono.constScanLine(y), mono.constScanLine(y) + bytesImagen, destino);
        // Bits past the last pixel stay 0 however Qt left them.
        if (ancho % 8)
            destino[bytesImagen - 1] =
                char(uchar(destino[bytesImagen - 1]) & uchar(0xFF << (8 - ancho % 8)));
    }
    return b;
}

bool GuardarBmpUnBit(const QImage& imagen, const QString& ruta) {
    return ReemplazarArchivo(ruta, CodificarBmpUnBit(imagen));
}
