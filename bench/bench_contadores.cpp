// Opening a small drawing whose furniture counters stand at 32,767, in the main
// window, and "Nuevo" after it: every slot below a counter is loaded as a hidden
// copy of its template. The yardsticks, in the same run: QSettings parsing the
// same file, and Qt building one section name for each of those slots.
#include "Medicion.h"
#include "commands/Configuracion.h"
#include "commands/Reset.h"
#include "commands/Seleccion.h"
#include "files/ArchivoDibujoEnDisco.h"
#include "files/LecturaDibujo.h"
#include "platform/ui/Aplicacion.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kContador = 32767;

// Every counter at its limit, one symbol shown of each kind.
struct Archivo {
    QTemporaryDir dir;
    QString ruta;
    Archivo() : ruta(dir.filePath(QStringLiteral("contadores.plv"))) {
        const char* const tipos[] = {"Mesa",
                                     "Silla",
                                     "Cama90",
                                     "Cama130",
                                     "Armario",
                                     "Asiento",
                                     "Inodoro",
                                     "Lavabo",
                                     "Bidet",
                                     "Ba\xF1"
                                     "era",
                                     "Ducha",
                                     "Urinario",
                                     "Cocina",
                                     "Nevera",
                                     "Fregadero",
                                     "Lavadora",
                                     "Lavadero",
                                     "Vertedero"};
        QByteArray t = "[Cabecera]\r\nFactorZoomActual=0,5\r\n";
        for (const char* tipo : tipos)
            t += QByteArray("Num") + tipo + "=" + QByteArray::number(kContador) + "\r\n";
        int k = 0;
        for (const char* tipo : tipos) {
            t += QByteArray("[") + tipo + "(1)]\r\nLeft=" + QByteArray::number(300 * k++) +
                 "\r\nTop=300\r\nFactorZOOM=0,5\r\nVisible=Verdadero\r\n";
        }
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(t);
    }
};

const Archivo& ElArchivo() {
    static const Archivo a;
    return a;
}

void Abrir(Planzor& w) {
    const ArchivoDibujo a = LeerArchivoDibujo(ElArchivo().ruta);
    CargarDibujo(w.dibujo(), w.Elementos()->Entorno(), a.Documento, RutaConfiguracion());
    QCoreApplication::processEvents(); // the controls catch up
}

void Nuevo(Planzor& w) {
    EliminarTodos(w.dibujo());
    ResetearDibujo(w.dibujo(), RutaConfiguracion());
    QCoreApplication::processEvents();
}

std::unique_ptr<Planzor> Ventana() {
    auto w = std::make_unique<Planzor>();
    w->show();
    QCoreApplication::processEvents();
    return w;
}

void BM_AbrirContadoresAltos(benchmark::State& estado) {
    const auto w = Ventana();
    for (auto _ : estado) {
        Abrir(*w);
        estado.PauseTiming();
        Nuevo(*w);
        estado.ResumeTiming();
    }
}

// The same without the window: the drawing state alone.
void BM_AbrirContadoresAltosSinVentana(benchmark::State& estado) {
    MedidaSinControles e;
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    for (auto _ : estado) {
        const ArchivoDibujo a = LeerArchivoDibujo(ElArchivo().ruta);
        CargarDibujo(d, e, a.Documento, RutaConfiguracion());
        estado.PauseTiming();
        EliminarTodos(d);
        estado.ResumeTiming();
    }
}

void BM_NuevoTrasContadoresAltos(benchmark::State& estado) {
    const auto w = Ventana();
    for (auto _ : estado) {
        estado.PauseTiming();
        Abrir(*w);
        estado.ResumeTiming();
        Nuevo(*w);
    }
}

// Yardstick: QSettings parses the same file.
void BM_QSettings(benchmark::State& estado) {
    MedirQSettings(estado, ElArchivo().ruta, QStringLiteral("Cabecera/NumSilla"));
}

// Yardstick: one section name built for every slot below the 18 counters.
void BM_NombresDeSeccion(benchmark::State& estado) {
    for (auto _ : estado) {
        QStringList nombres;
        nombres.reserve(kTiposMueble * kContador);
        for (int k = 0; k < kTiposMueble; ++k)
            for (int i = 0; i < kContador; ++i)
                nombres.append(QStringLiteral("Silla(%1)").arg(i));
        benchmark::DoNotOptimize(nombres);
    }
}

BENCHMARK(BM_AbrirContadoresAltos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirContadoresAltosSinVentana)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NuevoTrasContadoresAltos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NombresDeSeccion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<AplicacionPlanzor>(argc, argv);
}
