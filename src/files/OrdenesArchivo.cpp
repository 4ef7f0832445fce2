#include "files/OrdenesArchivo.h"

#include "files/ArchivoDibujoEnDisco.h"
#include "files/EscrituraDibujo.h"
#include "files/LecturaDibujo.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <new>

namespace {

// Room for what the views of the sketch take to follow the new drawing when it
// takes the old one's place: given back just before. Untouched, it costs the
// system no memory.
constexpr qsizetype kReserva = qsizetype(32) << 20;

void Aviso(const QString& texto) {
    servicios().MsgBox(texto, vbOKOnly + vbExclamation, QStringLiteral("Aviso"));
}

std::optional<QString> Elegir(bool guardar, SalvarFicheros& dialogo) {
    const auto ruta = servicios().ElegirArchivo(PeticionDibujo(guardar, dialogo));
    if (ruta)
        dialogo.FileName = *ruta;
    return ruta;
}

QString Nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

void AvisoSinMemoria(const QString& ruta) {
    Aviso(
        QStringLiteral("No hay memoria suficiente para abrir el archivo\r\n%1").arg(Nativa(ruta)));
}

// The file that was there, if any, is as it was: a save takes its place whole or not at all.
bool Escribir(const Dibujo& d, const QString& ruta) {
    try {
        if (EscribirDibujo(d, ruta))
            return true;
    } catch (const std::bad_alloc&) {
        // What the bytes took is free again: room for the message.
        Aviso(QStringLiteral("No hay memoria suficiente para guardar el archivo\r\n%1\r\n"
                             "El archivo no ha cambiado.")
                  .arg(Nativa(ruta)));
        return false;
    }
    Aviso(QStringLiteral("No se ha podido guardar el dibujo en el archivo\r\n%1\r\n"
                         "El archivo no ha cambiado.")
              .arg(Nativa(ruta)));
    return false;
}

} // namespace

PeticionArchivo PeticionDibujo(bool guardar, const SalvarFicheros& dialogo) {
    PeticionArchivo p;
    p.guardar = guardar;
    p.filtro = QStringLiteral("Dibujos Planzor Zelvio(*.plv)|*.plv");
    p.extension = QStringLiteral("plv");
    p.carpeta = CarpetaDibujos();
    p.nombre = dialogo.FileName;
    return p;
}

QString TituloDibujo(const QString& ruta) {
    return QFileInfo(ruta).fileName() + QStringLiteral(" - Planzor Zelvio");
}

std::optional<QString> GuardarDibujo(const Dibujo& d, SalvarFicheros& dialogo) {
    const auto ruta = Elegir(true, dialogo);
    if (!ruta || !Escribir(d, *ruta))
        return std::nullopt;
    return TituloDibujo(*ruta);
}

std::optional<QString> AbrirDibujo(Dibujo& d, EntornoElementos& e, SalvarFicheros& dialogo,
                                   const QString& rutaConfiguracion) {
    const auto ruta = Elegir(false, dialogo);
    if (!ruta)
        return std::nullopt;
    ArchivoDibujo archivo = LeerArchivoDibujo(*ruta);
    switch (archivo.Problema) {
    case ProblemaArchivo::NoSeLee:
        Aviso(QStringLiteral("No se ha podido abrir el archivo\r\n%1").arg(Nativa(*ruta)));
        return std::nullopt;
    case ProblemaArchivo::EnUso:
        Aviso(QStringLiteral("Otro programa está usando el archivo\r\n%1\r\n"
                             "Vuelva a intentarlo dentro de un momento.")
                  .arg(Nativa(*ruta)));
        return std::nullopt;
    case ProblemaArchivo::NoEsDibujo:
        Aviso(QStringLiteral("El archivo\r\n%1\r\nno es un dibujo de Planzor Zelvio")
                  .arg(Nativa(*ruta)));
        return std::nullopt;
    case ProblemaArchivo::DemasiadoGrande:
        Aviso(QStringLiteral("El archivo\r\n%1\r\nes demasiado grande para ser un dibujo de "
                             "Planzor Zelvio")
                  .arg(Nativa(*ruta)));
        return std::nullopt;
    case ProblemaArchivo::SinMemoria:
        AvisoSinMemoria(*ruta);
        return std::nullopt;
    case ProblemaArchivo::Ninguno:
        break;
    }
    // The new drawing is built beside the sketch, which stays as it is until the
    // new one is whole: should memory run out, what was built goes as the
    // exception leaves, and the sketch was never touched.
    try {
        QByteArray reserva(kReserva, Qt::Uninitialized);
        const std::unique_ptr<Dibujo> nuevo =
            CargarDibujoAparte(d, e, archivo.Documento, rutaConfiguracion);
        archivo.Documento = DocumentoIni();
        reserva.clear();
        // The old drawing goes with `nuevo`, as "Nuevo" would delete it.
        Intercambiar(d, *nuevo);
    } catch (const std::bad_alloc&) {
        AvisoSinMemoria(*ruta);
        return std::nullopt;
    }
    return TituloDibujo(*ruta);
}
