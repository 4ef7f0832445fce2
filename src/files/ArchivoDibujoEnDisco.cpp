#include "files/ArchivoDibujoEnDisco.h"

#include "files/ReconocerDibujo.h"

#include <new>
#include <utility>

namespace {

const QString kCabecera = QStringLiteral("Cabecera");

// What is looked at of a file that is not yet told a drawing is kept up to this
// much, so that a drawing whose header stands near its start is read once.
constexpr qsizetype kGuardado = qsizetype(64) << 10;

ArchivoDibujo Rechazado(ProblemaArchivo problema) {
    ArchivoDibujo a;
    a.Problema = problema;
    return a;
}

ArchivoDibujo NoSeLee(const LecturaArchivo& archivo) {
    return Rechazado(archivo.Problema() == ProblemaLectura::EnUso ? ProblemaArchivo::EnUso
                                                                  : ProblemaArchivo::NoSeLee);
}

ArchivoDibujo Leer(const QString& ruta, FuncionLectura leer) {
    LecturaArchivo archivo(ruta, std::move(leer));
    if (archivo.Problema() != ProblemaLectura::Ninguno)
        return NoSeLee(archivo);
    if (archivo.Tamano() > kTamanoMaximoDibujo)
        return Rechazado(ProblemaArchivo::DemasiadoGrande);
    // Decoding and parsing cost many times the bytes: what is no drawing is told
    // from its bytes as they come, and let go of.
    ReconocerDibujo reconocer;
    bool olvidado = false;
    qint64 leidos = 0;
    auto veredicto = ReconocerDibujo::Veredicto::FaltaLeer;
    while (veredicto == ReconocerDibujo::Veredicto::FaltaLeer) {
        const qsizetype antes = archivo.Bytes().size();
        if (!archivo.LeerMas())
            return NoSeLee(archivo);
        leidos += archivo.Bytes().size() - antes;
        // A file that grows as it is read is not read for ever.
        if (leidos > kTamanoMaximoDibujo)
            return Rechazado(ProblemaArchivo::DemasiadoGrande);
        veredicto =
            reconocer.Mirar(QByteArrayView(archivo.Bytes()).sliced(antes), archivo.Terminado());
        if (veredicto == ReconocerDibujo::Veredicto::FaltaLeer &&
            archivo.Bytes().size() >= kGuardado) {
            archivo.Olvidar();
            olvidado = true;
        }
    }
    if (veredicto == ReconocerDibujo::Veredicto::NoEsDibujo)
        return Rechazado(ProblemaArchivo::NoEsDibujo);
    // A drawing is read whole or not at all; a file that has grown past the
    // bound since it was opened is refused all the same.
    if ((olvidado && !archivo.Releer()) || !archivo.LeerHasta(kTamanoMaximoDibujo + 1))
        return NoSeLee(archivo);
    if (archivo.Bytes().size() > kTamanoMaximoDibujo)
        return Rechazado(ProblemaArchivo::DemasiadoGrande);
    ArchivoDibujo a;
    a.Documento = DocumentoIni::DesdeBytes(archivo.Bytes());
    // The header may stand anywhere: every value is looked up by section and key.
    a.Problema = a.Documento.BuscarSeccion(kCabecera) < 0 ? ProblemaArchivo::NoEsDibujo
                                                          : ProblemaArchivo::Ninguno;
    return a;
}

} // namespace

ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer) {
    try {
        return Leer(ruta, std::move(leer));
    } catch (const std::bad_alloc&) {
        // What was taken is let go as the exception leaves.
        return Rechazado(ProblemaArchivo::SinMemoria);
    }
}
