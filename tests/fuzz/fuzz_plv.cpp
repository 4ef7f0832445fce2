// Fuzz target for drawing files: arbitrary bytes opened through "Abrir" either
// rebuild a drawing or are refused with one "Aviso" that leaves the sketch as it
// was; a drawing it accepts saves, and reopens to the same bytes, or, where what
// was read in Windows-1252 saves mostly UTF-8, once saved again.
#include "Comprobar.h"
#include "SinControles.h"
#include "commands/Reset.h"
#include "files/EscrituraDibujo.h"
#include "files/OrdenesArchivo.h"
#include "platform/Codificacion.h"
#include "platform/Servicios.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The file dialog picks the fuzzed file; message boxes are counted and answered.
class ServiciosFuzz : public Servicios {
public:
    QString archivo;
    QString carpeta;
    int avisos = 0;
    int MsgBox(const QString&, int, const QString& titulo) override {
        COMPROBAR(titulo == QStringLiteral("Aviso"), titulo);
        ++avisos;
        return vbOK;
    }
    void MostrarModal(QDialog&) override {}
    std::optional<QString> ElegirArchivo(const PeticionArchivo&) override { return archivo; }
    void CopiarImagen(const QImage&) override {}
    void Pitido() override {}
    void AbrirAyuda(const QString&) override {}
    QString Carpeta() override { return carpeta; }
};

struct Entorno {
    QTemporaryDir dir;
    ServiciosFuzz servicios;
    Entorno() {
        servicios.carpeta = dir.path();
        InstalarServicios(&servicios);
    }
    QString Ruta(const char* nombre) const { return dir.filePath(QLatin1String(nombre)); }
};

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    COMPROBAR(f.open(QIODevice::WriteOnly | QIODevice::Truncate), ruta);
    f.write(bytes);
}

// Opens the file into a sketch fresh from a reset; the sketch's bytes after it.
QByteArray Abrir(Entorno& en, const QByteArray& bytes, bool* abierto) {
    Dibujo d;
    d.ContImagen() = Visor{7500, 6000};
    const QString configuracion = en.Ruta("Plv.ini"); // never written: the built-in values
    ResetearDibujo(d, configuracion);
    // Every sketch starts from the same reset: its bytes are written once.
    static const QByteArray antes = BytesDibujo(d);
    SinControles e;
    SalvarFicheros dialogo;
    en.servicios.archivo = en.Ruta("abrir.plv");
    Escribir(en.servicios.archivo, bytes);
    en.servicios.avisos = 0;
    *abierto = AbrirDibujo(d, e, dialogo, configuracion).has_value();
    const QByteArray despues = BytesDibujo(d);
    COMPROBAR(*abierto == (en.servicios.avisos == 0), QString::number(en.servicios.avisos));
    if (!*abierto)
        COMPROBAR(despues == antes, QStringLiteral("a refused file changed the sketch"));
    return despues;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static Entorno en;
    bool abierto = false;
    const QByteArray guardado =
        Abrir(en, QByteArray(reinterpret_cast<const char*>(datos), qsizetype(tamano)), &abierto);
    if (!abierto)
        return 0;
    bool otraVez = false;
    const QByteArray releido = Abrir(en, guardado, &otraVez);
    COMPROBAR(otraVez, QStringLiteral("a saved drawing does not open"));
    // A file mostly Windows-1252 is saved so, its labels byte for byte. Where
    // lines the program does not keep (a comment, an unknown key) held most of
    // what is not UTF-8, what it saved is mostly UTF-8, and reads as such: the
    // labels that were read as their bytes are read in UTF-8, and the next save
    // is the same again.
    if (releido != guardado &&
        CodificacionDe(QByteArrayView(datos, qsizetype(tamano))) == Codificacion::Ansi) {
        COMPROBAR(CodificacionDe(guardado) != Codificacion::Ansi, QString::fromLatin1(guardado));
        bool tercera = false;
        COMPROBAR(Abrir(en, releido, &tercera) == releido, QString::fromLatin1(releido));
        return 0;
    }
    COMPROBAR(releido == guardado, QString::fromLatin1(guardado));
    return 0;
}
