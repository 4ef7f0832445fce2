// What the benchmark programs share: their main, run offscreen, the sheet's
// controls stood in for, and rounds that each build their own subject untimed.
#pragma once

#include "hoja/EntornoElementos.h"
#include "platform/ErrorEjecucion.h"

#include <QFontMetricsF>

#include <benchmark/benchmark.h>

#include <cstdlib>

// The text measure of the sheet's text boxes, without their controls.
class MedidaSinControles : public EntornoElementos {
public:
    ControlMovible& Control(TipoElemento, int16_t) override {
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
    void AlFrente(TipoElemento, int16_t) override {}
    void Arrastrar(TipoElemento, int16_t) override {}
    void Enfocar(TipoElemento, int16_t) override {}
    bool TieneFoco(TipoElemento, int16_t) const override { return false; }
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override {
        QFont letra;
        letra.setPointSizeF(puntos);
        const QFontMetricsF m(letra);
        return {float(m.horizontalAdvance(texto) * 15), float(m.height() * 15)};
    }
    void ActivarTimer2() override {}
    void MostrarDialogoMueble(TipoMueble, int16_t) override {}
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
