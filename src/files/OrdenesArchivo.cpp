#include "files/OrdenesArchivo.h"

#include "files/ArchivoDibujoEnDisco.h"
#include "files/EscrituraDibujo.h"
#include "files/LecturaDibujo.h"

#include <QDir>
#include <QFileInfo>

#include <new>

namespace {

// Untouched, it costs the system no memory.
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
    if (!ruta)
        return std::nullopt;
    if (!EscribirDibujo(d, *ruta)) {
        Aviso(QStringLiteral("No se ha podido guardar el dibujo en el archivo\r\n%1\r\n"
                             "El archivo no ha cambiado.")
                  .arg(Nativa(*ruta)));
        return std::nullopt;
    }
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
    // Rebuilding the sketch takes memory as well. Should it run out halfway, the
    // sketch is rebuilt from what it was, ready beforehand, in room kept for it:
    // what the new one took stays taken.
    const DocumentoIni antes = DocumentoIni::DesdeBytes(BytesDibujo(d));
    const Codificacion codificacion = d.CodificacionArchivo;
    QByteArray reserva(kReserva, Qt::Uninitialized);
    try {
        CargarDibujo(d, e, archivo.Documento, rutaConfiguracion);
    } catch (const std::bad_alloc&) {
        reserva.clear();
        archivo.Documento = DocumentoIni();
        CargarDibujo(d, e, antes, rutaConfiguracion);
        d.CodificacionArchivo = codificacion;
        AvisoSinMemoria(*ruta);
        return std::nullopt;
    }
    return TituloDibujo(*ruta);
}
