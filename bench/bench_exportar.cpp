// The bitmap export of a full drawing at zoom 1.5 on the 20 m sheet (2000 by 2000
// pixels): 3,276 walls, 3,275 windows, 327 doors, 900 symbols and 500 texts drawn
// through the export walk and turned into one bit a pixel, beside the yardstick: the
// same primitives drawn straight with QPainter into an RGB32 image and converted by
// Qt's own threshold. Peak memory is reported as a counter.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "canvas/LienzoGrabador.h"
#include "canvas/LienzoQt.h"
#include "export/Exportacion.h"
#include "export/MapaBits.h"
#include "walls/KernelPared.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int16_t kParedes = 3276, kVentanas = 3275, kPuertas = 327, kTextos = 500;
constexpr int kMuebles = 900;
constexpr double kZoom = 1.5, kLado = 20000; // sheet side, mm

// Windows and doors as their kernels leave them: short parallel segments, the
// swing lines as long diagonals.
void Huecos(Dibujo& d) {
    Azar azar(31337);
    const float lado = float(kLado * kZoom);
    for (int16_t n = 1; n <= kVentanas; ++n) {
        d.Ventana.Cargar(n);
        const float x = float(azar.Entero(int(lado))), y = float(azar.Entero(int(lado)));
        for (int k = 1; k <= 8; ++k)
            d.LineaVentana.Cargar(n, k) = Segmento{x, y + 20.f * k, x + 1500, y + 20.f * k, true};
    }
    d.NumVentana = kVentanas + 1;
    for (int16_t n = 1; n <= kPuertas; ++n) {
        d.Puerta.Cargar(n).OrientacionLateral = n % 2 ? LadoPuerta::Doble : LadoPuerta::Izquierda;
        const float x = float(azar.Entero(int(lado))), y = float(azar.Entero(int(lado)));
        for (int k = 1; k <= 12; ++k)
            d.LineaPuerta.Cargar(n, k) = Segmento{x, y + 20.f * k, x + 1200, y + 900.f, true};
    }
    d.NumPuerta = kPuertas + 1;
}

Dibujo& Comun() {
    static Dibujo* d = [] {
        auto* nuevo = new Dibujo;
        nuevo->FactorZoomActual = kZoom;
        nuevo->Picture1().Width = float(kLado * kZoom);
        nuevo->Picture1().Height = float(kLado * kZoom);
        GenerarParedes(*nuevo, kParedes, kLado);
        for (int16_t n = 1; n <= kParedes; ++n)
            PintarPared(*nuevo, n, false);
        Huecos(*nuevo);
        GenerarMuebles(*nuevo, kMuebles, kLado);
        GenerarTextos(*nuevo, kTextos, kLado);
        return nuevo;
    }();
    return *d;
}

QImage Blanca() {
    const Lamina& p = Comun().Picture1.Leer();
    return ImagenEnBlanco(p.Width, p.Height);
}

double MemoriaPicoMiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The export: the walk through every element array into the picture, then the
// threshold to one bit.
void BM_Exportar(benchmark::State& estado) {
    const Dibujo& d = Comun();
    for (auto _ : estado) {
        QImage imagen = Blanca();
        {
            QPainter g(&imagen);
            LienzoQt lienzo(g);
            ExportarDibujo(d, lienzo);
        }
        benchmark::DoNotOptimize(ImagenUnBit(imagen).constBits());
    }
    estado.counters["pico_MiB"] = MemoriaPicoMiB();
}
BENCHMARK(BM_Exportar)->Unit(benchmark::kMillisecond);

// The yardstick: the same primitives, recorded once, drawn straight with QPainter
// and converted with Qt's threshold.
void BM_QtCrudo(benchmark::State& estado) {
    LienzoGrabador grabador;
    ExportarDibujo(Comun(), grabador);
    const std::vector<Primitiva>& ps = grabador.Primitivas();
    auto px = [](float t) { return t / 15.0; };
    for (auto _ : estado) {
        QImage imagen = Blanca();
        {
            QPainter g(&imagen);
            QPen pluma(Qt::black, 1);
            pluma.setCosmetic(true);
            g.setPen(pluma);
            for (const Primitiva& p : ps) {
                const auto& v = p.v;
                switch (p.tipo) {
                case TipoPrimitiva::Segmento:
                    g.drawLine(QPointF(px(v[0]), px(v[1])), QPointF(px(v[2]), px(v[3])));
                    break;
                case TipoPrimitiva::SegmentoDesde:
                    g.drawLine(QPointF(px(v[0]), px(v[1])),
                               QPointF(px(v[0] + v[2]), px(v[1] + v[3])));
                    break;
                case TipoPrimitiva::Caja:
                    g.drawRect(QRectF(QPointF(px(v[0]), px(v[1])), QPointF(px(v[2]), px(v[3])))
                                   .normalized());
                    break;
                case TipoPrimitiva::CajaEn:
                    g.drawRect(QRectF(px(v[0]), px(v[1]), px(v[2]), px(v[3])).normalized());
                    break;
                case TipoPrimitiva::Circulo:
                case TipoPrimitiva::Elipse:
                    g.drawEllipse(QPointF(px(v[0]), px(v[1])), px(v[2]), px(v[2]));
                    break;
                case TipoPrimitiva::Arco:
                case TipoPrimitiva::ArcoEliptico:
                    g.drawArc(QRectF(px(v[0] - v[2]), px(v[1] - v[2]), px(2 * v[2]), px(2 * v[2])),
                              int(v[3] * 180 / M_PI * 16), int((v[4] - v[3]) * 180 / M_PI * 16));
                    break;
                case TipoPrimitiva::Texto: {
                    QFont f = g.font();
                    f.setPointSizeF(v[0]);
                    g.setFont(f);
                    g.drawText(QPointF(px(v[1]), px(v[2])), p.texto);
                    break;
                }
                }
            }
        }
        benchmark::DoNotOptimize(
            imagen.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).constBits());
    }
    estado.counters["primitivas"] = double(ps.size());
    estado.counters["pico_MiB"] = MemoriaPicoMiB();
}
BENCHMARK(BM_QtCrudo)->Unit(benchmark::kMillisecond);

// The threshold alone beside Qt's own threshold conversion of the same picture:
// the export picture of the full drawing (Arg 0: mostly white, thin black lines)
// and a picture of random greys of the same size (Arg 1: no pixel predictable).
const QImage& Umbral(int cual) {
    static const QImage dibujada = [] {
        QImage i = Blanca();
        QPainter g(&i);
        LienzoQt lienzo(g);
        ExportarDibujo(Comun(), lienzo);
        return i;
    }();
    static const QImage grises = [] {
        QImage i = Blanca();
        Azar azar(4242);
        for (int y = 0; y < i.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(i.scanLine(y));
            for (int x = 0; x < i.width(); ++x)
                fila[x] = qRgb(azar.Entero(256), azar.Entero(256), azar.Entero(256));
        }
        return i;
    }();
    return cual == 0 ? dibujada : grises;
}

void BM_UnBit(benchmark::State& estado) {
    const QImage& imagen = Umbral(int(estado.range(0)));
    for (auto _ : estado)
        benchmark::DoNotOptimize(ImagenUnBit(imagen).constBits());
}
BENCHMARK(BM_UnBit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UnBitQt(benchmark::State& estado) {
    const QImage& imagen = Umbral(int(estado.range(0)));
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            imagen.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly)
                .constBits());
}
BENCHMARK(BM_UnBitQt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<QGuiApplication>(argc, argv);
}
