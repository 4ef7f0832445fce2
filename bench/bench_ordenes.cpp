// A zoom step and the clearing of the whole drawing on a drawing at the program's
// limits: 3,276 walls, 3,276 furniture symbols of the eighteen kinds and 3,276
// free texts. Once on the drawing state alone, once in the main window, where the
// symbols' and texts' controls follow.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "commands/Reset.h"
#include "commands/Seleccion.h"
#include "commands/Zoom.h"
#include "sheet/TextoLibre.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int16_t kParedes = 3276;
constexpr int kMuebles = 3276;
constexpr int16_t kTextos = 3276;

// The walls drawn, the symbols, and the texts sized by e.
void Poblar(Dibujo& d, EntornoElementos& e) {
    GenerarParedes(d, kParedes);
    for (int16_t n = 1; n <= kParedes; ++n)
        PintarPared(d, n, false);
    GenerarMuebles(d, kMuebles);
    GenerarTextos(d, kTextos);
    for (int16_t n = 1; n <= kTextos; ++n)
        TextoLibre_Change(d, e, n);
}

void Generar(Dibujo& d, EntornoElementos& e) {
    QTemporaryDir dir;
    d.ContImagen() = Visor{7500, 6000};
    ResetearDibujo(d, dir.filePath(QStringLiteral("Plv.ini")));
    Poblar(d, e);
}

void BM_PasoZoom(benchmark::State& estado) {
    MedidaSinControles e;
    Dibujo d;
    Generar(d, e);
    for (auto _ : estado)
        benchmark::DoNotOptimize(EjecutarZOOM(d, e));
    estado.counters["factor"] = d.FactorZoomActual;
}
BENCHMARK(BM_PasoZoom)->Unit(benchmark::kMillisecond);

void BM_EliminarTodos(benchmark::State& estado) {
    MedidaSinControles e;
    CadaRondaNuevo(
        estado,
        [&] {
            auto d = std::make_unique<Dibujo>();
            Generar(*d, e);
            return d;
        },
        [](Dibujo& d) {
            EliminarTodos(d);
            benchmark::DoNotOptimize(d.Pared.UBound());
        });
}
BENCHMARK(BM_EliminarTodos)->Unit(benchmark::kMillisecond)->Iterations(5);

// The main window with the drawing, its controls created and shown.
std::unique_ptr<Planzor> Ventana() {
    auto w = std::make_unique<Planzor>();
    w->resize(1000, 760);
    w->show();
    QCoreApplication::processEvents();
    Poblar(w->dibujo(), *w->Elementos());
    QCoreApplication::processEvents();
    return w;
}

// The "Zoom" command until the widgets have followed and the window is repainted.
void BM_PasoZoomVentana(benchmark::State& estado) {
    auto w = Ventana();
    for (auto _ : estado) {
        w->BttPrincipal_Accion(4);
        QCoreApplication::processEvents();
    }
    estado.counters["factor"] = w->dibujo().FactorZoomActual;
}
BENCHMARK(BM_PasoZoomVentana)->Unit(benchmark::kMillisecond);

// The yardstick: the same window only repainted, nothing changed.
void BM_RepintarVentana(benchmark::State& estado) {
    auto w = Ventana();
    for (auto _ : estado) {
        w->Picture1()->update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RepintarVentana)->Unit(benchmark::kMillisecond);

void BM_EliminarTodosVentana(benchmark::State& estado) {
    CadaRondaNuevo(estado, Ventana, [](Planzor& w) {
        w.EliminarTodos();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_EliminarTodosVentana)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<QApplication>(argc, argv);
}
