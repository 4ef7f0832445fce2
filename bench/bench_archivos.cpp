// Saving and opening a drawing file, at the program's limits (3,276 walls, 3,275
// windows, 327 doors, 50 symbols of each furniture kind, 200 texts) and at
// smaller drawings of the same mix, so that the growth shows. Beside them, in
// the same run, the yardsticks: writing and reading the file's bytes, and
// QSettings parsing the same file. Damaged files of 64 MiB of tiny lines, and a
// file of names made to share one hash, are opened too: per byte they must cost
// about what the largest drawing does. A log of 256 MiB, no drawing, must be
// refused at a small part of that cost. "Abrir", the command, over a sketch of
// 28,800 symbols or walls must cost what it costs over a small one and what
// "Nuevo" on that sketch costs, not what the sketch on screen weighs. "pico_MB" is the most memory
// an open takes beyond what the program held before it (none where the memory the open before gave
// back is enough), "pico_por_MiB" that per MiB of the file.
#include "GeneradorDibujo.h"
#include "Medicion.h"
#include "NombresQueChocan.h"
#include "ServiciosAbrir.h"
#include "commands/Reset.h"
#include "commands/Seleccion.h"
#include "files/ArchivoDibujoEnDisco.h"
#include "files/EscrituraDibujo.h"
#include "files/LecturaDibujo.h"
#include "files/OrdenesArchivo.h"
#include "walls/KernelPared.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include <unistd.h>

namespace {

constexpr int kParedesLimite = 3276;

// The drawing's mix, scaled to its number of walls.
struct Medida {
    int16_t paredes, ventanas, puertas, textos;
    int muebles;
};
Medida MedidaDe(int paredes) {
    const double f = double(paredes) / kParedesLimite;
    return {int16_t(paredes), int16_t(std::min(paredes, kParedesLimite - 1)), int16_t(paredes / 10),
            int16_t(200 * f), int(50 * kTiposMueble * f)};
}

// Openings in slots 1..cuantas of the generated walls, placed the same way on
// every run; their counter raised past them.
template <class E>
void GenerarHuecos(Dibujo& d, ArregloElementos<E>& arreglo, int16_t& contador, int16_t cuantas,
                   Azar& azar) {
    for (int16_t n = 1; n <= cuantas; ++n) {
        E& h = arreglo.Cargar(n);
        h.NumeroPared = int16_t(1 + azar.Entero(d.NumPared - 1));
        h.Distancia = 100;
        h.Estado = EstadoElemento::Edicion;
    }
    contador = int16_t(cuantas + 1);
}

// One saved drawing per size, kept for the whole run.
using Archivo = ArchivoMedido;

Archivo& ArchivoDe(int paredes) {
    static std::map<int, std::unique_ptr<Archivo>> archivos;
    auto& a = archivos[paredes];
    if (a)
        return *a;
    a = std::make_unique<Archivo>();
    a->ruta = a->dir.filePath(QStringLiteral("dibujo.plv"));
    MedidaSinControles e;
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    ResetearDibujo(d, a->dir.filePath(QStringLiteral("Plv.ini")));
    const Medida m = MedidaDe(paredes);
    GenerarParedes(d, m.paredes);
    for (int16_t n = 1; n <= m.paredes; ++n)
        PintarPared(d, n, false);
    Azar azar(271);
    GenerarHuecos(d, d.Ventana, d.NumVentana, m.ventanas, azar);
    GenerarHuecos(d, d.Puerta, d.NumPuerta, m.puertas, azar);
    GenerarMuebles(d, m.muebles);
    GenerarTextos(d, m.textos);
    EscribirDibujo(d, a->ruta);
    a->bytes = QFileInfo(a->ruta).size();
    return *a;
}

void BM_Guardar(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(int(estado.range(0)));
    MedidaSinControles e;
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    CargarDibujo(d, e, LeerArchivoDibujo(a.ruta).Documento, a.dir.filePath("Plv.ini"));
    const QString destino = a.dir.filePath(QStringLiteral("guardado.plv"));
    for (auto _ : estado)
        benchmark::DoNotOptimize(EscribirDibujo(d, destino));
    Contadores(estado, a);
}

// Damaged files of 64 MiB of tiny lines, each opened whole, and a file of names
// that share one FNV-1a hash: per byte they must cost about what the largest
// drawing does. Beside them a log, which is refused.
enum class Inundacion {
    Repetidas = 0,   // the largest drawing's header, then "x=1" lines
    Claves = -1,     // a header, then "k1=", "k2=" ... lines
    Secciones = -2,  // a header, then "[s1]", "[s2]" ... lines
    SeccionA = -3,   // a header, then "[a]" lines
    Registro = -4,   // no drawing: a program's log of 256 MiB, refused
    Colisiones = -5, // a header, its keys and as many sections, all of names of one hash
};

// 2^15 names of 60 characters: keys of the header, then a section of each name.
QByteArray NombresDeUnHash() {
    const std::vector<QString> nombres = NombresQueChocan(15);
    QString texto = QStringLiteral("[Cabecera]\r\n");
    for (const QString& n : nombres)
        texto += n + QStringLiteral("=1\r\n");
    for (const QString& n : nombres)
        texto += QLatin1Char('[') + n + QStringLiteral("]\r\n");
    return texto.toLatin1();
}

QByteArray LineaDe(Inundacion tipo, qint64 n) {
    switch (tipo) {
    case Inundacion::Repetidas:
        return "x=1\r\n";
    case Inundacion::Claves:
        return "k" + QByteArray::number(n) + "=\r\n";
    case Inundacion::Secciones:
        return "[s" + QByteArray::number(n) + "]\r\n";
    case Inundacion::SeccionA:
    case Inundacion::Colisiones: // made of no one line
        break;
    case Inundacion::Registro:
        return "[INFO] 2024-05-17 10:42:" + QByteArray::number(10 + n % 50) +
               " servidor: peticion " + QByteArray::number(n) + " atendida en " +
               QByteArray::number(n % 97) + " ms\n";
    }
    return "[a]\r\n";
}

QByteArray Inundada(Inundacion tipo) {
    QByteArray bytes;
    if (tipo == Inundacion::Repetidas) {
        QFile grande(ArchivoDe(kParedesLimite).ruta);
        grande.open(QIODevice::ReadOnly);
        const QByteArray dibujo = grande.readAll();
        bytes = dibujo.left(dibujo.indexOf("\r\n[", 1) + 2);
    } else if (tipo != Inundacion::Registro) {
        // A header first, so that the damaged file is parsed whole.
        bytes = "[Cabecera]\r\n";
    }
    const qsizetype tamano = qsizetype(tipo == Inundacion::Registro ? 256 : 64) << 20;
    bytes.reserve(tamano);
    for (qint64 n = 1;; ++n) {
        const QByteArray linea = LineaDe(tipo, n);
        if (bytes.size() + linea.size() > tamano)
            break;
        bytes += linea;
    }
    return bytes;
}

const Archivo& LineasDiminutas(Inundacion tipo) {
    static std::map<Inundacion, std::unique_ptr<Archivo>> archivos;
    auto& a = archivos[tipo];
    if (a)
        return *a;
    a = std::make_unique<Archivo>();
    a->ruta = a->dir.filePath(QStringLiteral("diminutas.plv"));
    const QByteArray bytes = tipo == Inundacion::Colisiones ? NombresDeUnHash() : Inundada(tipo);
    QFile f(a->ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    a->bytes = bytes.size();
    return *a;
}

// The drawing of a.range(0) walls, or for 0 and below a damaged file or the log.
const Archivo& ArchivoDe(const benchmark::State& estado) {
    return estado.range(0) > 0 ? ArchivoDe(int(estado.range(0)))
                               : LineasDiminutas(Inundacion(estado.range(0)));
}

// The kernel's high-water mark of resident memory, set back before each open
// (Linux); nothing is reported where it cannot be.
class PicoMemoria {
public:
    void Empezar() {
        QFile marca(QStringLiteral("/proc/self/clear_refs"));
        if (!marca.open(QIODevice::WriteOnly) || marca.write("5") != 1)
            valido_ = false;
        marca.close();
        antes_ = Kb("VmRSS:");
    }
    void Terminar() { pico_ = std::max(pico_, Kb("VmHWM:") - antes_); }
    void Informar(benchmark::State& estado, qint64 bytes) const {
        if (!valido_)
            return;
        estado.counters["pico_MB"] = double(pico_) / 1024;
        estado.counters["pico_por_MiB"] = double(pico_) * 1024 / double(bytes);
    }

private:
    qint64 Kb(const char* campo) {
        QFile estado(QStringLiteral("/proc/self/status"));
        if (!estado.open(QIODevice::ReadOnly))
            valido_ = false;
        for (QByteArray linea; !(linea = estado.readLine()).isEmpty();)
            if (linea.startsWith(campo))
                return linea.mid(qsizetype(std::strlen(campo)))
                    .trimmed()
                    .split(' ')[0]
                    .toLongLong();
        valido_ = false;
        return 0;
    }
    bool valido_ = true;
    qint64 antes_ = 0;
    qint64 pico_ = 0;
};

void BM_Abrir(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(estado);
    const bool registro = estado.range(0) == int(Inundacion::Registro);
    MedidaSinControles e;
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    PicoMemoria pico;
    for (auto _ : estado) {
        // The clearing of the drawing opened before belongs to the deletion
        // commands; it is measured there.
        estado.PauseTiming();
        EliminarTodos(d);
        pico.Empezar();
        estado.ResumeTiming();
        {
            const ArchivoDibujo archivo = LeerArchivoDibujo(a.ruta);
            // A file that is no drawing ends at its refusal, as "Abrir" does.
            if (archivo.Problema !=
                (registro ? ProblemaArchivo::NoEsDibujo : ProblemaArchivo::Ninguno)) {
                estado.SkipWithError(registro ? "the log was not refused"
                                              : "the drawing did not open");
                break;
            }
            if (!registro)
                CargarDibujo(d, e, archivo.Documento, a.dir.filePath("Plv.ini"));
        }
        estado.PauseTiming();
        pico.Terminar();
        estado.ResumeTiming();
    }
    Contadores(estado, a);
    pico.Informar(estado, a.bytes);
}

// The sketch on screen, as the window holds one: range(0) elements, symbols of
// the eighteen kinds in turn (range(1) = 0) or walls drawn with their outlines
// (range(1) = 1), built anew each round, untimed. The largest holds 28,800:
// 1,600 symbols of each kind, or walls that reach past the largest drawing's.
constexpr int kBocetoGrande = 1600 * kTiposMueble;
std::unique_ptr<Dibujo> Boceto(const benchmark::State& estado, const QString& configuracion) {
    auto d = std::make_unique<Dibujo>();
    d->ContImagen() = Visor{7500, 6000};
    ResetearDibujo(*d, configuracion);
    const auto cuantos = int(estado.range(0));
    if (estado.range(1) == 0) {
        GenerarMuebles(*d, cuantos);
    } else {
        GenerarParedes(*d, int16_t(cuantos));
        for (int16_t n = 1; n <= cuantos; ++n)
            PintarPared(*d, n, false);
    }
    return d;
}

// "Abrir" of the largest drawing, the command as the toolbar runs it, over the
// sketch. Over the largest sketch it must cost at most 1.3 times what it costs
// over the smallest and "Nuevo" on the largest cost together: the old sketch's
// deletion is all it may add. The yardstick is the file's bytes read
// (BM_LeerBytes/3276).
void BM_AbrirSobreBoceto(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(kParedesLimite);
    const QString configuracion = a.dir.filePath(QStringLiteral("Plv.ini"));
    const ServiciosAbrir servicios(a.ruta);
    MedidaSinControles e;
    SalvarFicheros dialogo;
    // One open first, untimed: the first in the process pays for memory that
    // the later ones find free.
    AbrirDibujo(*Boceto(estado, configuracion), e, dialogo, configuracion);
    CadaRondaNuevo(
        estado, [&] { return Boceto(estado, configuracion); },
        [&](Dibujo& d) {
            if (!AbrirDibujo(d, e, dialogo, configuracion))
                estado.SkipWithError("the drawing did not open");
        });
    Contadores(estado, a);
}

// "Nuevo" on the sketch: every element deleted, and the reset.
void BM_NuevoSobreBoceto(benchmark::State& estado) {
    const QString configuracion = ArchivoDe(kParedesLimite).dir.filePath(QStringLiteral("Plv.ini"));
    CadaRondaNuevo(
        estado, [&] { return Boceto(estado, configuracion); },
        [&](Dibujo& d) {
            EliminarTodos(d);
            ResetearDibujo(d, configuracion);
        });
}

// Yardstick: the file's bytes read.
void BM_LeerBytes(benchmark::State& estado) {
    MedirLeerBytes(estado, ArchivoDe(estado));
}

// Yardstick: the same bytes the save writes, written the same safe way: whole,
// unbuffered, on the disk (fsync) before the new file takes the old one's place.
void BM_EscribirBytes(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(int(estado.range(0)));
    QFile f(a.ruta);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    const QString destino = a.dir.filePath(QStringLiteral("bytes.plv"));
    for (auto _ : estado) {
        QSaveFile archivo(destino);
        archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        archivo.write(bytes);
        ::fsync(archivo.handle());
        benchmark::DoNotOptimize(archivo.commit());
    }
    Contadores(estado, a);
}

// Yardstick: QSettings parses the same file.
void BM_QSettings(benchmark::State& estado) {
    const Archivo& a = ArchivoDe(int(estado.range(0)));
    MedirQSettings(estado, a.ruta, QStringLiteral("Cabecera/NumPared"));
    Contadores(estado, a);
}

void Tamanos(benchmark::internal::Benchmark* b) {
    for (int paredes : {400, 800, 1600, 3200, kParedesLimite})
        b->Arg(paredes);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Guardar)->Apply(Tamanos);
BENCHMARK(BM_Abrir)->Apply(Tamanos);
BENCHMARK(BM_Abrir)->DenseRange(-5, 0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirSobreBoceto)
    ->Args({kTiposMueble, 0})
    ->Args({kBocetoGrande, 0})
    ->Args({kBocetoGrande, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NuevoSobreBoceto)
    ->Args({kBocetoGrande, 0})
    ->Args({kBocetoGrande, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribirBytes)->Apply(Tamanos);
BENCHMARK(BM_LeerBytes)->Apply(Tamanos);
BENCHMARK(BM_LeerBytes)->DenseRange(-5, 0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QSettings)->Apply(Tamanos);

} // namespace

int main(int argc, char** argv) {
    return CorrerBenchmarks<QGuiApplication>(argc, argv);
}
