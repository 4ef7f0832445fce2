// Typing into a free text label as long as a label gets, and pasting a text
// longer than it holds, in the main window: each key resizes the label to its
// text. The yardstick is a plain line edit holding the same text.
#include "Medicion.h"
#include "platform/ui/Aplicacion.h"
#include "platform/ui/BotonImagen.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void Tecla(QWidget* caja, int tecla, const QString& texto,
           Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    QCoreApplication::sendEvent(caja, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
    QCoreApplication::sendEvent(caja, &soltada);
}

// One key typed at the end and taken out again.
void EscribirYBorrar(QWidget* caja) {
    Tecla(caja, Qt::Key_X, QStringLiteral("x"));
    Tecla(caja, Qt::Key_Backspace, QString());
    QCoreApplication::processEvents();
}

// The main window with one label of n characters, its control shown.
struct VentanaConEtiqueta {
    Planzor w;
    ControlTextoLibre* etiqueta = nullptr;

    explicit VentanaConEtiqueta(int n) {
        w.resize(1000, 760);
        w.show();
        QCoreApplication::processEvents();
        Dibujo& d = w.dibujo();
        ElementoTextoLibre& t = d.TextoLibre.Cargar(d.NumTexto++);
        t.Text = QString(n, QLatin1Char('m'));
        t.FontSize = 12 * d.FactorZoomActual;
        t.Left = t.Top = 300;
        t.Visible = true;
        w.AplicarVista();
        // The focus gives the label its control, as a click on it does.
        w.Elementos()->Entorno().Enfocar(TipoElemento::TextoLibre, 1);
        etiqueta = w.Picture1()->findChild<ControlTextoLibre*>();
        etiqueta->end(false);
        QCoreApplication::processEvents();
    }
};

struct CajaSola {
    QWidget ventana;
    QLineEdit* caja = new QLineEdit(&ventana);

    explicit CajaSola(int n) {
        ventana.resize(1000, 760);
        caja->setText(QString(n, QLatin1Char('m')));
        ventana.show();
        caja->setFocus();
        caja->end(false);
        QCoreApplication::processEvents();
    }
};

void BM_TeclaEnEtiqueta(benchmark::State& estado) {
    VentanaConEtiqueta v(int(estado.range(0)));
    for (auto _ : estado)
        EscribirYBorrar(v.etiqueta);
}
BENCHMARK(BM_TeclaEnEtiqueta)->Arg(20)->Arg(kLargoTextoLibre - 1)->Unit(benchmark::kMillisecond);

void BM_TeclaEnCajaSola(benchmark::State& estado) {
    CajaSola c(int(estado.range(0)));
    for (auto _ : estado)
        EscribirYBorrar(c.caja);
}
BENCHMARK(BM_TeclaEnCajaSola)->Arg(20)->Arg(kLargoTextoLibre - 1)->Unit(benchmark::kMillisecond);

// A hundred thousand characters pasted into an empty label: it keeps the most it
// holds, beeping for the rest.
void BM_PegarCienMilEnEtiqueta(benchmark::State& estado) {
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('a')));
    CadaRondaNuevo(
        estado, [] { return std::make_unique<VentanaConEtiqueta>(0); },
        [](VentanaConEtiqueta& v) {
            Tecla(v.etiqueta, Qt::Key_V, QString(), Qt::ControlModifier);
            QCoreApplication::processEvents();
        });
}
BENCHMARK(BM_PegarCienMilEnEtiqueta)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PegarCienMilEnCajaSola(benchmark::State& estado) {
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('a')));
    CadaRondaNuevo(
        estado, [] { return std::make_unique<CajaSola>(0); },
        [](CajaSola& c) {
            Tecla(c.caja, Qt::Key_V, QString(), Qt::ControlModifier);
            QCoreApplication::processEvents();
        });
}
BENCHMARK(BM_PegarCienMilEnCajaSola)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<AplicacionPlanzor>(argc, argv);
}
