// "Abrir" in the main window, the sheet painted after it: a drawing that is one
// long label, of a million and ten million characters, beside a drawing of the
// program's usual mix (3,276 walls, 900 symbols, 200 texts). Per byte of file the
// label must cost about what the drawing does. The yardstick, in the same run:
// the file's bytes read. And the pointer coming over such a label, which lends it
// its box, beside a short label; the yardstick: a plain line edit shown.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "ServiciosAbrir.h"
#include "commands/Reset.h"
#include "files/EscrituraDibujo.h"
#include "platform/ui/Aplicacion.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "walls/KernelPared.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int16_t kParedes = 3276;

using Archivo = ArchivoMedido;

// The drawing for a.range(0): the usual mix for 0, else one label of that many
// characters near the sheet's corner, where the window shows it. One per run.
const Archivo& ArchivoDe(const benchmark::State& estado) {
    static std::map<int64_t, std::unique_ptr<Archivo>> archivos;
    const int64_t largo = estado.range(0);
    auto& a = archivos[largo];
    if (a)
        return *a;
    a = std::make_unique<Archivo>();
    a->ruta = a->dir.filePath(QStringLiteral("dibujo.plv"));
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    ResetearDibujo(d, a->dir.filePath(QStringLiteral("Plv.ini")));
    if (largo == 0) {
        GenerarParedes(d, kParedes);
        for (int16_t n = 1; n <= kParedes; ++n)
            PintarPared(d, n, false);
        GenerarMuebles(d, 50 * kTiposMueble);
        GenerarTextos(d, 200);
    } else {
        GenerarTextos(d, 1, 20000, int(largo));
        d.TextoLibre(1).Left = d.TextoLibre(1).Top = 300;
    }
    EscribirDibujo(d, a->ruta);
    a->bytes = QFileInfo(a->ruta).size();
    return *a;
}

// The main window shown, the file of the services opened in it where asked.
std::unique_ptr<Planzor> VentanaMostrada(bool abierta) {
    auto w = std::make_unique<Planzor>();
    w->resize(1000, 760);
    w->show();
    if (abierta)
        w->AbrirDibujo();
    QCoreApplication::processEvents();
    return w;
}

// A new window each round, shown, untimed; "Abrir" and the paint that follows, timed.
void BM_AbrirEnVentana(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(estado);
    ServiciosAbrir s(a.ruta);
    CadaRondaNuevo(
        estado, [] { return VentanaMostrada(false); },
        [](Planzor& w) {
            w.AbrirDibujo();
            QCoreApplication::processEvents();
            w.repaint(); // the paint itself, whatever the event loop put off
        });
    Contadores(estado, a);
}

// The label opened in a new window each round, untimed; the pointer coming over
// it and the paint that follows, timed.
void BM_PasarSobreEtiqueta(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(estado);
    ServiciosAbrir s(a.ruta);
    CadaRondaNuevo(
        estado, [] { return VentanaMostrada(true); },
        [](Planzor& w) {
            const QPointF p(CajaTexto::CajaDe(w.dibujo().TextoLibre.Leer(1)).topLeft() +
                            QPoint(5, 5));
            QMouseEvent mover(QEvent::MouseMove, p, w.Picture1()->mapToGlobal(p), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.Picture1(), &mover);
            QCoreApplication::processEvents();
            w.repaint();
        });
}

// Yardstick: a plain line edit with a short text, shown on a window and painted.
void BM_LineaSimple(benchmark::State& estado) {
    CadaRondaNuevo(
        estado,
        [] {
            auto w = std::make_unique<QWidget>();
            w->resize(1000, 760);
            w->show();
            QCoreApplication::processEvents();
            return w;
        },
        [](QWidget& w) {
            auto* linea = new QLineEdit(QStringLiteral("Salón1 con armario empotrado"), &w);
            linea->show();
            QCoreApplication::processEvents();
            w.repaint();
        });
}

// Yardstick: the file's bytes read.
void BM_LeerBytes(benchmark::State& estado) {
    MedirLeerBytes(estado, ArchivoDe(estado));
}

void Archivos(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AbrirEnVentana)->Apply(Archivos)->Iterations(3);
BENCHMARK(BM_LeerBytes)->Apply(Archivos);
BENCHMARK(BM_PasarSobreEtiqueta)
    ->Arg(20)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_LineaSimple)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<AplicacionPlanzor>(argc, argv);
}
