// A zoom step and the clearing of the whole drawing on a drawing at the program's
// limits: 3,276 walls, 3,276 furniture symbols of the eighteen kinds and 3,276
// free texts. Once on the drawing state alone, once in the main window, where the
// sheet paints the symbols and texts.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "commands/Reset.h"
#include "commands/Seleccion.h"
#include "commands/Zoom.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ui/Aplicacion.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <memory>
#include <vector>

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
    Poblar(w->dibujo(), w->Elementos()->Entorno());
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

// The processor time of this thread in seconds: other programs sharing the
// machine do not count.
double Procesador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Where a zoom level leaves the sheet and each shown symbol and text, as one
// widget each would stand: the symbols first, then the texts; a font size of 0
// and no text for a symbol.
struct Nivel {
    QRect hoja;
    std::vector<QRect> lugar;
    std::vector<double> puntos;
    std::vector<QString> textos;
};

Nivel Captar(Planzor& w) {
    Nivel n;
    n.hoja = w.Picture1()->geometry();
    const Dibujo& d = w.dibujo();
    for (const auto& muebles : d.Muebles)
        muebles.ParaCadaElemento([&](int16_t, const ElementoMueble& m) {
            if (!m.Visible)
                return;
            n.lugar.push_back(FiguraDe(m).caja);
            n.puntos.push_back(0);
            n.textos.emplace_back();
        });
    d.TextoLibre.ParaCadaElemento([&](int16_t, const ElementoTextoLibre& t) {
        if (!t.Visible)
            return;
        n.lugar.push_back(CajaTexto::CajaDe(t));
        n.puntos.push_back(t.FontSize);
        n.textos.push_back(t.Text);
    });
    return n;
}

// A plain widget drawing an outline where a symbol's control draws its symbol.
class Recuadro : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The yardstick: a plain window holding a plain widget for each shown symbol and
// a line edit for each shown text, with the same texts, taken through the same
// places and font sizes as the zoom levels give them: the window as it was when
// every element had its own control.
struct VentanaConControles {
    QWidget ventana;
    QWidget* hoja = new QWidget(&ventana);
    std::vector<QWidget*> controles;

    VentanaConControles(const Planzor& w, const Nivel& inicio) {
        ventana.resize(w.size());
        hoja->setGeometry(inicio.hoja);
        for (std::size_t i = 0; i < inicio.lugar.size(); ++i) {
            QWidget* propio = nullptr;
            if (inicio.puntos[i] > 0) {
                auto* caja = new QLineEdit(inicio.textos[i], hoja);
                caja->setFrame(false);
                QFont letra = caja->font();
                letra.setPointSizeF(inicio.puntos[i]);
                caja->setFont(letra);
                propio = caja;
            } else {
                propio = new Recuadro(hoja);
            }
            propio->setGeometry(inicio.lugar[i]);
            controles.push_back(propio);
        }
        ventana.show();
        QCoreApplication::processEvents();
    }

    void Aplicar(const Nivel& n) {
        hoja->setGeometry(n.hoja);
        for (std::size_t i = 0; i < controles.size(); ++i) {
            QWidget* c = controles[i];
            if (n.puntos[i] > 0 && c->font().pointSizeF() != n.puntos[i]) {
                QFont letra = c->font();
                letra.setPointSizeF(n.puntos[i]);
                c->setFont(letra);
            }
            c->setGeometry(n.lugar[i]);
        }
        QCoreApplication::processEvents();
    }
};

// The "Zoom" command in the main window with its 6,552 symbols and texts, timed
// beside the yardstick window taken to the same level in the same round; "veces"
// is how many times the yardstick's time the step took.
void BM_PasoZoomFrenteAControlesSolos(benchmark::State& estado) {
    auto w = Ventana();
    // The three levels the command goes round, each as the window shows it.
    std::array<Nivel, 3> niveles;
    for (Nivel& n : niveles) {
        w->BttPrincipal_Accion(4);
        QCoreApplication::processEvents();
        n = Captar(*w);
    }
    VentanaConControles sola(*w, niveles[2]);
    double propio = 0, ajeno = 0;
    std::size_t paso = 0;
    for (auto _ : estado) {
        const double t0 = Procesador();
        w->BttPrincipal_Accion(4);
        QCoreApplication::processEvents();
        const double t1 = Procesador();
        sola.Aplicar(niveles[paso++ % niveles.size()]);
        const double t2 = Procesador();
        propio += t1 - t0;
        ajeno += t2 - t1;
        estado.SetIterationTime(t1 - t0);
    }
    estado.counters["controles"] = double(sola.controles.size());
    estado.counters["patron_ms"] = 1000 * ajeno / double(estado.iterations());
    estado.counters["veces"] = ajeno > 0 ? propio / ajeno : 0;
}
BENCHMARK(BM_PasoZoomFrenteAControlesSolos)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

void BM_EliminarTodosVentana(benchmark::State& estado) {
    CadaRondaNuevo(estado, Ventana, [](Planzor& w) {
        w.EliminarTodos();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_EliminarTodosVentana)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<AplicacionPlanzor>(argc, argv);
}
