#include "platform/ImagenPorTramos.h"

#include <array>

namespace {

// The colours of a picture, how many pixels each takes, and then each one's
// place in the table; past kMaximo colours it stops counting.
class Censo {
public:
    static constexpr int kMaximo = 257; // the ground and a table of 256

    // False once the picture has more colours than kMaximo.
    bool Contar(QRgb color, qint64 pixeles) {
        const int i = Casilla(color);
        if (cuentas_[i] == 0 && ++distintos_ > kMaximo)
            return false;
        colores_[i] = color;
        cuentas_[i] += pixeles;
        return true;
    }

    // The commonest colour, and the others in a table.
    QRgb Fondo(QList<QRgb>& otros) {
        int fondo = 0;
        for (int i = 0; i < kCasillas; ++i)
            if (cuentas_[i] > cuentas_[fondo])
                fondo = i;
        for (int i = 0; i < kCasillas; ++i)
            if (cuentas_[i] > 0 && i != fondo) {
                lugares_[i] = uchar(otros.size());
                otros.append(colores_[i]);
            }
        return colores_[fondo];
    }

    uchar Lugar(QRgb color) const { return lugares_[Casilla(color)]; }

private:
    // Four times the colours counted, so that a search goes a step or two.
    static constexpr int kCasillas = 1024;

    int Casilla(QRgb color) const {
        int i = int((color * 2654435761u) >> 22);
        while (cuentas_[i] != 0 && colores_[i] != color)
            i = (i + 1) % kCasillas;
        return i;
    }

    std::array<QRgb, kCasillas> colores_{};
    std::array<qint64, kCasillas> cuentas_{}; // 0: a free slot
    std::array<uchar, kCasillas> lugares_{};
    int distintos_ = 0;
};

void Escribir(QByteArray& destino, quint64 numero) {
    for (; numero >= 0x80; numero >>= 7)
        destino.append(char(0x80 | (numero & 0x7f)));
    destino.append(char(numero));
}

quint64 Leer(const uchar*& origen) {
    quint64 numero = 0;
    for (int desplazamiento = 0;; desplazamiento += 7) {
        const uchar b = *origen++;
        numero |= quint64(b & 0x7f) << desplazamiento;
        if (b < 0x80)
            return numero;
    }
}

const QRgb* Fila(const QImage& imagen, int y) {
    return reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
}

bool Opaca(const QImage& imagen) {
    for (int y = 0; y < imagen.height(); ++y) {
        const QRgb* fila = Fila(imagen, y);
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(fila[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

ImagenPorTramos::ImagenPorTramos(const QImage& origen) {
    if (origen.isNull())
        return;
    const QImage imagen = origen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int ancho = imagen.width(), alto = imagen.height();
    Censo censo;
    for (int y = 0; y < alto; ++y) {
        const QRgb* fila = Fila(imagen, y);
        for (int x = 0, igual = 0; x < ancho; x = igual) {
            for (igual = x + 1; igual < ancho && fila[igual] == fila[x];)
                ++igual;
            if (!censo.Contar(fila[x], igual - x)) {
                entera_ = Opaca(imagen) ? imagen.convertToFormat(QImage::Format_RGB888) : imagen;
                return;
            }
        }
    }
    tamano_ = imagen.size();
    escala_ = imagen.devicePixelRatio();
    fondo_ = censo.Fondo(colores_);
    opaca_ = qAlpha(fondo_) == 255;
    for (const QRgb c : std::as_const(colores_))
        opaca_ = opaca_ && qAlpha(c) == 255;
    quint64 hueco = 0; // the ground's pixels since the last run
    for (int y = 0; y < alto; ++y) {
        const QRgb* fila = Fila(imagen, y);
        for (int x = 0; x < ancho;) {
            const int inicio = x;
            while (x < ancho && fila[x] == fondo_)
                ++x;
            hueco += quint64(x - inicio);
            if (x == ancho)
                break;
            const int tramo = x;
            while (x < ancho && fila[x] != fondo_)
                ++x;
            Escribir(tramos_, hueco);
            Escribir(tramos_, quint64(x - tramo));
            for (int i = tramo; i < x; ++i)
                tramos_.append(char(censo.Lugar(fila[i])));
            hueco = 0;
        }
    }
    tramos_.squeeze();
    colores_.squeeze();
}

QImage ImagenPorTramos::Imagen() const {
    if (tamano_.isEmpty())
        return entera_;
    QImage imagen(tamano_, opaca_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return imagen;
    imagen.setDevicePixelRatio(escala_);
    imagen.fill(fondo_);
    const qint64 ancho = tamano_.width();
    uchar* const pixeles = imagen.bits();
    const qsizetype porFila = imagen.bytesPerLine();
    const QRgb* const colores = colores_.constData();
    const auto* origen = reinterpret_cast<const uchar*>(tramos_.constData());
    const auto* const fin = origen + tramos_.size();
    qint64 lugar = 0; // in the order of the rows
    while (origen < fin) {
        lugar += qint64(Leer(origen));
        const auto largo = qint64(Leer(origen));
        auto* destino =
            reinterpret_cast<QRgb*>(pixeles + (lugar / ancho) * porFila) + lugar % ancho;
        for (qint64 i = 0; i < largo; ++i)
            destino[i] = colores[*origen++];
        lugar += largo;
    }
    return imagen;
}

qint64 ImagenPorTramos::Bytes() const {
    return entera_.sizeInBytes() + qint64(entera_.colorCount()) * qint64(sizeof(QRgb)) +
           tramos_.capacity() + colores_.capacity() * qint64(sizeof(QRgb));
}
