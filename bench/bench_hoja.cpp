// The sheet's paint pass and handle search on about 3,000 walls' worth of items:
// four segments and three handles a wall, and a thousand windows of eight
// segments and one handle, over a 20 m sheet at zoom 1.0.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "sheet/PintarHoja.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The light scheme: black text on white.
const ColoresHoja kClaros{Qt::white, Qt::black};

constexpr int kParedes = 3276;
constexpr int kVentanas = 1000;
constexpr float kLado = 20000; // twips

void Rectangulo(Dibujo& d, int slot, float x, float y, float largo, float grueso, float a) {
    const float dx = largo * std::cos(a), dy = -largo * std::sin(a);
    const float nx = grueso * std::sin(a), ny = grueso * std::cos(a);
    const float puntos[4][2] = {
        {x, y}, {x + dx, y + dy}, {x + dx + nx, y + dy + ny}, {x + nx, y + ny}};
    for (int k = 0; k < 4; ++k) {
        Segmento& s = d.LineaPared.Cargar(slot, k + 1);
        s = Segmento{puntos[k][0],
                     puntos[k][1],
                     puntos[(k + 1) % 4][0],
                     puntos[(k + 1) % 4][1],
                     true,
                     EstiloLinea::Continua,
                     kNegro};
    }
    ArregloGrafico<Asa, 1>* asas[] = {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro};
    const float centros[3][2] = {{x, y}, {x + dx, y + dy}, {x + dx / 2, y + dy / 2}};
    for (int k = 0; k < 3; ++k)
        asas[k]->Cargar(slot) =
            Asa{centros[k][0] - 45, centros[k][1] - 45, 90, 90, kBlanco, true, d.Orden.AlFrente()};
}

void Generar(Dibujo& d) {
    Azar azar(4711);
    for (int n = 1; n <= kParedes; ++n)
        Rectangulo(d, n, float(azar.Entero(int(kLado))), float(azar.Entero(int(kLado))),
                   float(1000 + 100 * azar.Entero(41)), 100.f,
                   float((-90 + 15 * azar.Entero(13)) * 3.14159265358979 / 180));
    for (int n = 1; n <= kVentanas; ++n) {
        const float x = float(azar.Entero(int(kLado))), y = float(azar.Entero(int(kLado)));
        for (int k = 1; k <= 8; ++k) {
            Segmento& s = d.LineaVentana.Cargar(n, k);
            s = Segmento{x,        y + 12.f * k,
                         x + 1000, y + 12.f * k,
                         true,     k == 8 ? EstiloLinea::Punteada : EstiloLinea::Continua,
                         kNegro};
        }
        d.VentanaPick.Cargar(n) = Asa{x + 450, y, 100, 100, kBlanco, true, d.Orden.AlFrente()};
    }
}

Dibujo& Comun() {
    static Dibujo* d = [] {
        auto* nuevo = new Dibujo;
        Generar(*nuevo);
        return nuevo;
    }();
    return *d;
}

void Pintar(benchmark::State& estado, int ancho, int alto) {
    const Dibujo& d = Comun();
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    const QRectF zona(3000, 3000, ancho * 15.0, alto * 15.0);
    for (auto _ : estado) {
        imagen.fill(Qt::white);
        QPainter g(&imagen);
        g.translate(-zona.left() / 15, -zona.top() / 15);
        PintarHoja(g, d, zona, kClaros);
    }
}

// A full repaint of a large view.
void BM_PintarHoja1920x1080(benchmark::State& estado) {
    Pintar(estado, 1920, 1080);
}
BENCHMARK(BM_PintarHoja1920x1080)->Unit(benchmark::kMillisecond);

// The repaint after one handle changed colour: a small exposed area.
void BM_PintarHoja40x40(benchmark::State& estado) {
    Pintar(estado, 40, 40);
}
BENCHMARK(BM_PintarHoja40x40)->Unit(benchmark::kMicrosecond);

// The handle under the pointer, searched at every pointer move.
void BM_AsaEn(benchmark::State& estado) {
    const Dibujo& d = Comun();
    Azar azar(99);
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            AsaEn(d, float(azar.Entero(int(kLado))), float(azar.Entero(int(kLado)))));
    estado.counters["asas"] = 3.0 * kParedes + kVentanas;
}
BENCHMARK(BM_AsaEn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<QGuiApplication>(argc, argv);
}
