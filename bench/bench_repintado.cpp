// The sheet's repaints as the user meets them, in the main window at 1920×1080
// with the grid on: the pointer onto a wall's handle, a wall dragged, a scroll
// step and a zoom step, on the largest drawing (3,276 walls, symbols and texts
// over a 60 m sheet) and on a plan of 200 walls. Each round is timed beside a
// plain window doing the same repaint in the same run: the two handles' spots
// for hover, a small rectangle moved for drag, the whole window for scroll and
// zoom; "veces" is the ratio.
// Offscreen a repaint reaches no display, so the yardstick costs next to nothing;
// `make bench` also runs it in an X server, as the user meets it.
// Last, the zoom command's round of three steps in a window of 1000×760 with
// every symbol and text in view at each level, by the drawing's size, in the
// platform's colours and in a scheme whose texts are not grey, with short labels
// and with notes of 60 characters: "crecimiento" is how many times a round grows
// when the drawing doubles, 2 while it grows in step with the drawing, and
// "pico_MB" the most memory the program has held up to the round's end: it
// counts the rounds run before it too, so run a round alone
// (--benchmark_filter) for its own.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "commands/Configuracion.h"
#include "commands/ValoresOpciones.h"
#include "furniture/ui/ControlMueble.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/ui/Aplicacion.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kAncho = 1920;
constexpr int kAlto = 1080;
constexpr double kLado = 60000; // mm
constexpr int16_t kMayor = 3276;
constexpr int16_t kPlano = 200;

// Paints what is pending, as the event loop would before the next input.
void Asentar() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The main window of size tamano with the settings c over a sheet whose area
// they give, paredes walls and elementos symbols and texts laid over extension
// millimetres of it; the texts are labels, or largo characters long when given,
// laid then over a quarter of that for their width.
std::unique_ptr<Planzor> VentanaCon(QSize tamano, const Configuracion& c, int16_t paredes,
                                    int16_t elementos, double extension, int largo = 0) {
    auto w = std::make_unique<Planzor>();
    w->resize(tamano);
    w->show();
    Asentar();
    Dibujo& d = w->dibujo();
    AplicarValores(d, c);
    GenerarParedes(d, paredes, extension);
    for (int16_t n = 1; n <= paredes; ++n)
        PintarPared(d, n, false);
    if (elementos > 0) {
        GenerarMuebles(d, elementos, extension);
        GenerarTextos(d, elementos, largo > 0 ? extension / 4 : extension, largo);
        for (int16_t n = 1; n <= elementos; ++n)
            TextoLibre_Change(d, w->Elementos()->Entorno(), n);
    }
    w->AplicarVista();
    Asentar();
    return w;
}

// The main window at the benchmark's size with the grid on and a drawing of
// paredes walls and, for the largest drawing, as many symbols and texts.
std::unique_ptr<Planzor> Ventana(int16_t paredes, bool completo) {
    Configuracion c;
    c.AnchoArea = c.AltoArea = int32_t(kLado);
    c.Cuadricula = 100;
    c.VerCuadricula = true;
    c.NoDrag = true;
    return VentanaCon(QSize(kAncho, kAlto), c, paredes, completo ? kMayor : 0, kLado);
}

// The plain window: nothing but its background.
struct VentanaSola {
    QWidget w;
    VentanaSola() {
        w.setAutoFillBackground(true);
        w.resize(kAncho, kAlto);
        w.show();
        Asentar();
    }
};

// The processor time of this thread in seconds: other programs sharing the
// machine do not count.
double Procesador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Times hacer() and patron() alternately; the benchmark's time is hacer's, and
// "veces" how many times the yardstick's it took. Returns hacer's mean time in ms.
template <class Hacer, class Patron>
double Comparar(benchmark::State& estado, Hacer hacer, Patron patron) {
    double propio = 0, ajeno = 0;
    for (auto _ : estado) {
        const double t0 = Procesador();
        hacer();
        const double t1 = Procesador();
        patron();
        const double t2 = Procesador();
        propio += t1 - t0;
        ajeno += t2 - t1;
        estado.SetIterationTime(t1 - t0);
    }
    estado.counters["patron_ms"] = 1000 * ajeno / double(estado.iterations());
    estado.counters["veces"] = ajeno > 0 ? propio / ajeno : 0;
    return 1000 * propio / double(estado.iterations());
}

// The pixel at the middle of a handle.
QPoint Centro(const Asa& a) {
    return QPoint(int(std::floor((a.Left + a.Width / 2) / 15)),
                  int(std::floor((a.Top + a.Height / 2) / 15)));
}

// Two walls whose start handles are shown in the viewport, apart from each other.
std::pair<int16_t, int16_t> DosParedesVisibles(const Planzor& w) {
    const Dibujo& d = const_cast<Planzor&>(w).dibujo();
    const QRect visor(QPoint(0, 0), w.ContImagen()->size());
    std::pair<int16_t, int16_t> par{0, 0};
    d.ParedPick.ParaCada([&](int n, int, const Asa& a) {
        const QPoint p = Centro(a);
        const Hoja& hoja = *w.Picture1();
        if (!visor.adjusted(40, 60, -40, -40).contains(p) || hoja.childAt(p) ||
            (hoja.ElementoEn && hoja.ElementoEn(p)))
            return;
        if (par.first == 0)
            par.first = int16_t(n);
        else if (par.second == 0 &&
                 (Centro(d.ParedPick.Leer(par.first)) - p).manhattanLength() > 100)
            par.second = int16_t(n);
    });
    if (par.second == 0)
        throw std::runtime_error("no two walls shown apart");
    return par;
}

void Raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
    const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, botones, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The pointer from one wall's start handle onto the other's, and back.
void Pasar(benchmark::State& estado, int16_t paredes, bool completo) {
    auto w = Ventana(paredes, completo);
    VentanaSola sola;
    const auto [a, b] = DosParedesVisibles(*w);
    Dibujo& d = w->dibujo();
    const QPoint pa = Centro(d.ParedPick.Leer(a)), pb = Centro(d.ParedPick.Leer(b));
    bool enA = false;
    Comparar(
        estado,
        [&] {
            enA = !enA;
            Raton(w->Picture1(), QEvent::MouseMove, enA ? pa : pb, Qt::NoButton);
            Asentar();
        },
        [&] {
            // The handle left and the handle entered change: two spots apart.
            sola.w.update(QRect(pa - QPoint(20, 20), QSize(40, 40)));
            sola.w.update(QRect(pb - QPoint(20, 20), QSize(40, 40)));
            Asentar();
        });
}

// A wall dragged by its centre handle to and fro.
void Arrastrar(benchmark::State& estado, int16_t paredes, bool completo) {
    auto w = Ventana(paredes, completo);
    VentanaSola sola;
    const int16_t a = DosParedesVisibles(*w).first;
    const QPoint p = Centro(w->dibujo().ParedPickCentro.Leer(a));
    Raton(w->Picture1(), QEvent::MouseMove, p, Qt::NoButton);
    Raton(w->Picture1(), QEvent::MouseButtonPress, p, Qt::LeftButton);
    Asentar();
    bool ida = false;
    Comparar(
        estado,
        [&] {
            ida = !ida;
            Raton(w->Picture1(), QEvent::MouseMove, p + (ida ? QPoint(7, 5) : QPoint(0, 0)),
                  Qt::LeftButton);
            Asentar();
        },
        [&] {
            sola.w.update(QRect(ida ? 100 : 107, 100, 40, 40));
            Asentar();
        });
    Raton(w->Picture1(), QEvent::MouseButtonRelease, p, Qt::NoButton);
}

// The horizontal scroll bar a large step to the right and back.
void Desplazar(benchmark::State& estado, int16_t paredes, bool completo) {
    auto w = Ventana(paredes, completo);
    VentanaSola sola;
    QScrollBar* barra = w->HScroll1();
    const int inicio = barra->value();
    bool ida = false;
    Comparar(
        estado,
        [&] {
            ida = !ida;
            barra->setValue(ida ? inicio + barra->pageStep() : inicio);
            Asentar();
        },
        [&] {
            sola.w.update();
            Asentar();
        });
}

// The "Zoom" command in window w, each step to the next level.
void Ampliar(benchmark::State& estado, Planzor& w) {
    VentanaSola sola;
    Comparar(
        estado,
        [&] {
            w.BttPrincipal_Accion(4);
            Asentar();
        },
        [&] {
            sola.w.update();
            Asentar();
        });
}
void Ampliar(benchmark::State& estado, int16_t paredes, bool completo) {
    Ampliar(estado, *Ventana(paredes, completo));
}

void BM_PasarSobreAsa_Mayor(benchmark::State& e) {
    Pasar(e, kMayor, true);
}
void BM_PasarSobreAsa_200Paredes(benchmark::State& e) {
    Pasar(e, kPlano, false);
}
void BM_ArrastrarPared_Mayor(benchmark::State& e) {
    Arrastrar(e, kMayor, true);
}
void BM_ArrastrarPared_200Paredes(benchmark::State& e) {
    Arrastrar(e, kPlano, false);
}
void BM_Desplazar_Mayor(benchmark::State& e) {
    Desplazar(e, kMayor, true);
}
void BM_Desplazar_200Paredes(benchmark::State& e) {
    Desplazar(e, kPlano, false);
}
void BM_PasoZoom_Mayor(benchmark::State& e) {
    Ampliar(e, kMayor, true);
}

// The largest drawing with a window in each wall and a door in every tenth,
// drawn by their kernels with white handles, as opening a drawing leaves them.
void BM_PasoZoom_MayorConHuecos(benchmark::State& estado) {
    auto w = Ventana(kMayor, true);
    Dibujo& d = w->dibujo();
    ColocarHuecos(d, kMayor - 1, kMayor / 10);
    for (int16_t i = 1; i < d.NumVentana; ++i) {
        PintarVentana(d, i);
        DesmarcarVentana(d, i);
    }
    for (int16_t i = 1; i < d.NumPuerta; ++i) {
        PintarPuerta(d, i);
        DesmarcarPuerta(d, i);
    }
    w->AplicarVista();
    Asentar();
    Ampliar(estado, *w);
}
void BM_PasoZoom_200Paredes(benchmark::State& e) {
    Ampliar(e, kPlano, false);
}

// The window of a zoom round with everything in view, and the sheet's side: at
// the largest level the sheet fits the viewport, and each element, placed in
// its first two thirds, lies whole inside it.
constexpr int kAnchoEnVista = 1000;
constexpr int kAltoEnVista = 760;
constexpr double kLadoEnVista = 5000; // mm

// Whether every shown symbol and text lies whole inside the viewport.
bool TodoEnVista(Planzor& w) {
    const QRect visor(QPoint(0, 0), w.ContImagen()->size());
    const QPoint hoja = w.Picture1()->pos();
    const Dibujo& d = w.dibujo();
    bool todo = true;
    for (const auto& muebles : d.Muebles)
        muebles.ParaCadaElemento([&](int16_t, const ElementoMueble& m) {
            todo = todo && (!m.Visible || visor.contains(CajaMueble(m).translated(hoja)));
        });
    d.TextoLibre.ParaCadaElemento([&](int16_t, const ElementoTextoLibre& t) {
        todo = todo && (!t.Visible || visor.contains(CajaTexto::CajaDe(t).translated(hoja)));
    });
    return todo;
}

// The main window with n walls, n symbols and n texts of largo characters (0:
// labels), each text different, all in view at the three zoom levels; a round
// has been gone through once.
std::unique_ptr<Planzor> VentanaTodoEnVista(int16_t n, int largo) {
    Configuracion c;
    c.AnchoArea = c.AltoArea = int32_t(kLadoEnVista);
    c.NoDrag = true;
    auto w = VentanaCon(QSize(kAnchoEnVista, kAltoEnVista), c, n, n, kLadoEnVista * 2 / 3, largo);
    for (int paso = 0; paso < 3; ++paso) {
        w->BttPrincipal_Accion(4);
        Asentar();
        if (!TodoEnVista(*w))
            throw std::runtime_error("an element out of view");
    }
    return w;
}

// Each colour scheme's and text length's time for a round by drawing size, to
// weigh the next size's against.
std::map<std::pair<int, int>, std::map<int, double>>& TiemposRonda() {
    static std::map<std::pair<int, int>, std::map<int, double>> tiempos;
    return tiempos;
}

// The most memory the process has held, in MB.
double PicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024; // in kB on Linux
}

// The application's colours while it lives: the platform's, or for esquema 1 a
// desktop scheme whose texts are not grey, as many are.
class Esquema {
public:
    explicit Esquema(int esquema) : antes_(QApplication::palette()) {
        if (esquema == 0)
            return;
        QPalette p = antes_;
        p.setColor(QPalette::Base, QColor(255, 251, 238));
        p.setColor(QPalette::Text, QColor(24, 38, 104));
        QApplication::setPalette(p);
    }
    ~Esquema() { QApplication::setPalette(antes_); }

private:
    QPalette antes_;
};

// Args: the drawing's size, the colour scheme, and the texts' length (0: labels).
void BM_RondaZoom_TodoEnVista(benchmark::State& estado) {
    const auto n = int16_t(estado.range(0));
    const int esquema = int(estado.range(1));
    const int largo = int(estado.range(2));
    Esquema colores(esquema);
    auto w = VentanaTodoEnVista(n, largo);
    VentanaSola sola;
    const double ms = Comparar(
        estado,
        [&] {
            for (int paso = 0; paso < 3; ++paso) {
                w->BttPrincipal_Accion(4);
                Asentar();
            }
        },
        [&] {
            for (int paso = 0; paso < 3; ++paso) {
                sola.w.update();
                Asentar();
            }
        });
    estado.counters["pico_MB"] = PicoMB();
    auto& tiempos = TiemposRonda()[{esquema, largo}];
    tiempos[n] = ms;
    // Against the largest drawing of at most half the size, per doubling.
    if (auto menor = tiempos.upper_bound(n / 2); menor != tiempos.begin()) {
        const auto [m, t] = *--menor;
        estado.counters["crecimiento"] = std::pow(ms / t, 1 / std::log2(double(n) / m));
    }
}

#define REPINTADO(f) BENCHMARK(f)->UseManualTime()->Unit(benchmark::kMillisecond)
REPINTADO(BM_PasarSobreAsa_Mayor);
REPINTADO(BM_PasarSobreAsa_200Paredes);
REPINTADO(BM_ArrastrarPared_Mayor);
REPINTADO(BM_ArrastrarPared_200Paredes);
REPINTADO(BM_Desplazar_Mayor);
REPINTADO(BM_Desplazar_200Paredes);
REPINTADO(BM_PasoZoom_Mayor)->Iterations(30);
REPINTADO(BM_PasoZoom_MayorConHuecos)->Iterations(30);
REPINTADO(BM_PasoZoom_200Paredes);
REPINTADO(BM_RondaZoom_TodoEnVista)
    ->ArgsProduct({{100, 200, 400, 800, 1600, 3200, kMayor}, {0, 1}, {0, 60}});

} // namespace

int main(int argc, char** argv) {
    // The yardstick answers at the same ratio: `make bench` runs scroll and zoom
    // again at 1.5 and 2, each run naming its ratio at its head.
    benchmark::AddCustomContext("QT_SCALE_FACTOR",
                                qEnvironmentVariable("QT_SCALE_FACTOR", "1").toStdString());
    return CorrerBenchmarks<AplicacionPlanzor>(argc, argv);
}
