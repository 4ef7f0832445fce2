// The wall kernel on a full drawing: 3,276 walls drawn, their caps and handles
// rebuilt, and a raw draw of their segments as the yardstick for the sheet.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "walls/KernelPared.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int16_t kParedes = 3276;

void DibujarTodas(Dibujo& d) {
    for (int16_t n = 1; n < d.NumPared; ++n)
        PintarPared(d, n, true);
}

// First drawing: every segment and handle loaded.
void BM_PintarParedNuevas(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        auto d = std::make_unique<Dibujo>();
        GenerarParedes(*d, kParedes);
        estado.ResumeTiming();
        DibujarTodas(*d);
        benchmark::DoNotOptimize(d->LineaPared.Existe(kParedes, kExtremo2));
        estado.PauseTiming();
        d.reset();
        estado.ResumeTiming();
    }
    estado.SetItemsProcessed(estado.iterations() * kParedes);
}
BENCHMARK(BM_PintarParedNuevas)->Unit(benchmark::kMillisecond);

// Redrawing walls already on the sheet reuses their items.
void BM_PintarParedRedibujo(benchmark::State& estado) {
    Dibujo d;
    GenerarParedes(d, kParedes);
    DibujarTodas(d);
    for (auto _ : estado)
        DibujarTodas(d);
    estado.SetItemsProcessed(estado.iterations() * kParedes);
}
BENCHMARK(BM_PintarParedRedibujo)->Unit(benchmark::kMillisecond);

void BM_RehacerExtremosPared(benchmark::State& estado) {
    Dibujo d;
    GenerarParedes(d, kParedes);
    DibujarTodas(d);
    for (auto _ : estado)
        for (int16_t n = 1; n <= kParedes; ++n)
            RehacerExtremosPared(d, n);
    estado.SetItemsProcessed(estado.iterations() * kParedes);
}
BENCHMARK(BM_RehacerExtremosPared)->Unit(benchmark::kMillisecond);

// QPainter::drawLines of every wall segment into a 1920 x 1080 view at zoom 1.0
// (15 twips a pixel, divided beforehand): what the sheet's own paint pass is to be measured
// against.
void BM_LineasCrudas1920x1080(benchmark::State& estado) {
    Dibujo d;
    d.FactorZoomActual = 1.0;
    GenerarParedes(d, kParedes);
    DibujarTodas(d);
    std::vector<QLineF> lineas;
    d.LineaPared.ParaCada([&](int, int, const Segmento& s) {
        if (s.Visible)
            lineas.emplace_back(s.X1 / 15.0, s.Y1 / 15.0, s.X2 / 15.0, s.Y2 / 15.0);
    });
    QImage imagen(1920, 1080, QImage::Format_RGB32);
    for (auto _ : estado) {
        imagen.fill(Qt::white);
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 0));
        p.drawLines(lineas.data(), int(lineas.size()));
    }
    estado.counters["segmentos"] = double(lineas.size());
}
BENCHMARK(BM_LineasCrudas1920x1080)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<QGuiApplication>(argc, argv);
}
