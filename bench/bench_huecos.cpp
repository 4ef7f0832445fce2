// Windows and doors at the program's limits and at half of them: walls with a
// window each and a door in every tenth, drawn by their kernels. The hover hit
// test, a full repaint, a zoom step, drawing every opening and clearing the
// drawing, each at N and 2N walls so that their growth shows, beside a plain-Qt
// yardstick of the same size measured in the same run.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "commands/Reset.h"
#include "commands/Seleccion.h"
#include "commands/Zoom.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "sheet/PintarHoja.h"
#include "walls/KernelPared.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The light scheme: black text on white.
const ColoresHoja kClaros{Qt::white, Qt::black};

constexpr double kLado = 20000; // mm

// n walls over the sheet, a window in each (at most 3,275) and a door in every
// tenth (at most 327), all drawn, their handles white.
std::unique_ptr<Dibujo> Generar(int n) {
    auto d = std::make_unique<Dibujo>();
    QTemporaryDir dir;
    d->ContImagen() = Visor{7500, 6000};
    ResetearDibujo(*d, dir.filePath(QStringLiteral("Plv.ini")));
    GenerarParedes(*d, int16_t(n), kLado);
    for (int16_t i = 1; i <= n; ++i)
        PintarPared(*d, i, false);
    ColocarHuecos(*d, int16_t(std::min(n, 3275)), int16_t(std::min(n / 10, 327)));
    for (int16_t i = 1; i < d->NumVentana; ++i) {
        PintarVentana(*d, i);
        DesmarcarVentana(*d, i);
    }
    for (int16_t i = 1; i < d->NumPuerta; ++i) {
        PintarPuerta(*d, i);
        DesmarcarPuerta(*d, i);
    }
    return d;
}

int Asas(const Dibujo& d) {
    int asas = 0;
    for (const auto* a :
         {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick})
        a->ParaCada([&](int, int, const Asa&) { ++asas; });
    return asas;
}

std::vector<QRectF> Cuadrados(const Dibujo& d) {
    std::vector<QRectF> r;
    for (const auto* a :
         {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick})
        a->ParaCada(
            [&](int, int, const Asa& x) { r.emplace_back(x.Left, x.Top, x.Width, x.Height); });
    return r;
}

QVector<QLineF> Lineas(const Dibujo& d) {
    QVector<QLineF> l;
    const auto juntar = [&](int, int, const Segmento& s) {
        if (s.Visible)
            l.append(QLineF(s.X1 / 15, s.Y1 / 15, s.X2 / 15, s.Y2 / 15));
    };
    d.LineaPared.ParaCada(juntar);
    d.LineaVentana.ParaCada(juntar);
    d.LineaPuerta.ParaCada(juntar);
    return l;
}

// The handle under the pointer at every pointer move, at random points.
void BM_AsaEn(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    const float lado = float(kLado * d->FactorZoomActual);
    AsaEn(*d, 0, 0); // the index catches up once
    Azar azar(99);
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            AsaEn(*d, float(azar.Entero(int(lado))), float(azar.Entero(int(lado)))));
    estado.counters["asas"] = Asas(*d);
}
BENCHMARK(BM_AsaEn)->Arg(1638)->Arg(3276)->Unit(benchmark::kMicrosecond);

// Yardstick: the same question as a plain scan of the handles' QRectF.
void BM_RecorridoQRectF(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    const std::vector<QRectF> cuadrados = Cuadrados(*d);
    const double lado = kLado * d->FactorZoomActual;
    Azar azar(99);
    for (auto _ : estado) {
        const QPointF p(azar.Entero(int(lado)), azar.Entero(int(lado)));
        int hallado = -1;
        for (int i = 0; i < int(cuadrados.size()); ++i)
            if (cuadrados[size_t(i)].contains(p))
                hallado = i;
        benchmark::DoNotOptimize(hallado);
    }
    estado.counters["asas"] = double(cuadrados.size());
}
BENCHMARK(BM_RecorridoQRectF)->Arg(1638)->Arg(3276)->Unit(benchmark::kMicrosecond);

// The whole sheet painted at 1/8 scale: every segment and handle goes out.
void BM_PintarHojaEntera(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    const double lado = kLado * d->FactorZoomActual;
    QImage imagen(int(lado / 120), int(lado / 120), QImage::Format_RGB32);
    for (auto _ : estado) {
        imagen.fill(Qt::white);
        QPainter g(&imagen);
        g.scale(1.0 / 8, 1.0 / 8);
        PintarHoja(g, *d, QRectF(0, 0, lado, lado), kClaros);
    }
    estado.counters["segmentos"] = Lineas(*d).size();
}
BENCHMARK(BM_PintarHojaEntera)->Arg(1638)->Arg(3276)->Unit(benchmark::kMillisecond);

// Yardstick: the same segments drawn by QPainter::drawLines in one call.
void BM_DrawLinesQt(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    const QVector<QLineF> lineas = Lineas(*d);
    const double lado = kLado * d->FactorZoomActual;
    QImage imagen(int(lado / 120), int(lado / 120), QImage::Format_RGB32);
    for (auto _ : estado) {
        imagen.fill(Qt::white);
        QPainter g(&imagen);
        g.scale(1.0 / 8, 1.0 / 8);
        g.setPen(QPen(Qt::black, 0));
        g.drawLines(lineas);
    }
}
BENCHMARK(BM_DrawLinesQt)->Arg(1638)->Arg(3276)->Unit(benchmark::kMillisecond);

// Every window and door drawn again, as the zoom step and opening a drawing do.
void BM_RepintarHuecos(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    for (auto _ : estado) {
        for (int16_t i = 1; i < d->NumVentana; ++i)
            RepintarVentana(*d, i);
        for (int16_t i = 1; i < d->NumPuerta; ++i)
            RepintarPuerta(*d, i);
    }
    estado.counters["huecos"] = d->NumVentana + d->NumPuerta - 2;
}
BENCHMARK(BM_RepintarHuecos)->Arg(1638)->Arg(3276)->Unit(benchmark::kMillisecond);

// A zoom step on the drawing state: walls, windows and doors rescaled and redrawn.
void BM_PasoZoomConHuecos(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    MedidaSinControles e;
    for (auto _ : estado)
        benchmark::DoNotOptimize(EjecutarZOOM(*d, e));
}
BENCHMARK(BM_PasoZoomConHuecos)->Arg(1638)->Arg(3276)->Unit(benchmark::kMillisecond);

// Yardstick: the same segments mapped through a QTransform.
void BM_TransformQt(benchmark::State& estado) {
    const auto d = Generar(int(estado.range(0)));
    QVector<QLineF> lineas = Lineas(*d);
    const QTransform t = QTransform::fromScale(2, 2);
    for (auto _ : estado) {
        for (QLineF& l : lineas)
            l = t.map(l);
        benchmark::DoNotOptimize(lineas.data());
    }
}
BENCHMARK(BM_TransformQt)->Arg(1638)->Arg(3276)->Unit(benchmark::kMicrosecond);

// Clearing the drawing: windows and doors, then walls, slot by slot.
void BM_EliminarTodosConHuecos(benchmark::State& estado) {
    CadaRondaNuevo(
        estado, [&] { return Generar(int(estado.range(0))); },
        [](Dibujo& d) {
            EliminarTodos(d);
            benchmark::DoNotOptimize(d.Pared.UBound());
        });
}
BENCHMARK(BM_EliminarTodosConHuecos)
    ->Arg(1600)
    ->Arg(3200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Deleting every wall one by one, each taking its window and door with it.
void BM_EliminarParedesConHuecos(benchmark::State& estado) {
    CadaRondaNuevo(
        estado, [&] { return Generar(int(estado.range(0))); },
        [](Dibujo& d) {
            for (int16_t i = 1; i < d.NumPared; ++i) {
                d.ElementoActivo = TipoElemento::Pared;
                d.IndiceActivo = i;
                EliminarElemento(d, true);
            }
            benchmark::DoNotOptimize(d.Ventana.UBound());
        });
}
BENCHMARK(BM_EliminarParedesConHuecos)
    ->Arg(1600)
    ->Arg(3200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Yardstick: as many items put into a QHash and taken out one by one.
void BM_QHashQt(benchmark::State& estado) {
    const int n = int(estado.range(0)) * 12;
    for (auto _ : estado) {
        QHash<int, QLineF> h;
        for (int i = 0; i < n; ++i)
            h.insert(i, QLineF(i, i, i, i));
        for (int i = 0; i < n; ++i)
            h.remove(i);
        benchmark::DoNotOptimize(h.size());
    }
}
BENCHMARK(BM_QHashQt)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<QGuiApplication>(argc, argv);
}
