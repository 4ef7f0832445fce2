// What the benchmark programs share: their main, run offscreen, the sheet's
// controls stood in for, and rounds that each build their own subject untimed.
#pragma once

#include "SinControles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

// The text measure of the sheet's text boxes, without their controls.
class MedidaSinControles : public SinControles {
public:
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override {
        QFont letra;
        letra.setPointSizeF(puntos);
        const QFontMetricsF m(letra);
        return {float(m.horizontalAdvance(texto) * 15), float(m.height() * 15)};
    }
};

// Each round builds its subject with hacer() and frees it, both untimed; only
// medir(subject) is timed. hacer returns an owning pointer.
template <class Hacer, class Medir>
void CadaRondaNuevo(benchmark::State& estado, Hacer hacer, Medir medir) {
    for (auto _ : estado) {
        estado.PauseTiming();
        auto sujeto = hacer();
        estado.ResumeTiming();
        medir(*sujeto);
        estado.PauseTiming();
        sujeto.reset();
        estado.ResumeTiming();
    }
}

// A file a benchmark opens, kept for the whole run, and its size.
struct ArchivoMedido {
    QTemporaryDir dir;
    QString ruta;
    qint64 bytes = 0;
};

// The file's size, and what a round cost per byte of it.
inline void Contadores(benchmark::State& estado, const ArchivoMedido& a) {
    estado.counters["bytes"] = double(a.bytes);
    estado.SetBytesProcessed(int64_t(estado.iterations()) * a.bytes);
}

// Yardstick: the file's bytes read.
inline void MedirLeerBytes(benchmark::State& estado, const ArchivoMedido& a) {
    for (auto _ : estado) {
        QFile f(a.ruta);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    Contadores(estado, a);
}

// Yardstick: QSettings parses the file and looks one value up. It keeps what it
// parsed while the file's time stays: each round moves that time on, untimed.
inline void MedirQSettings(benchmark::State& estado, const QString& ruta, const QString& clave) {
    QDateTime hora = QFileInfo(ruta).lastModified();
    for (auto _ : estado) {
        estado.PauseTiming();
        hora = hora.addSecs(1);
        QFile f(ruta);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(hora, QFileDevice::FileModificationTime);
        f.close();
        estado.ResumeTiming();
        QSettings s(ruta, QSettings::IniFormat);
        benchmark::DoNotOptimize(s.value(clave));
    }
}

// The programs' main: the benchmarks run under the offscreen platform, unless the
// environment names another, inside an application of type Aplicacion.
template <class Aplicacion> int CorrerBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
