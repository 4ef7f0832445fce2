#include "files/ArchivoDibujoEnDisco.h"

#include <QByteArrayView>

#include <utility>

namespace {

const QString kCabecera = QStringLiteral("Cabecera");

enum class Principio { Seccion, Otro, FaltaLeer };

// Whether the file starts with a section line, a UTF-8 byte-order mark, blank
// lines and ";" and "#" comment lines aside, or with anything else; or whether more must
// be read to tell.
Principio ComoEmpieza(QByteArrayView bytes, bool terminado) {
    const QByteArrayView marca("\xEF\xBB\xBF");
    if (!terminado && bytes.size() < marca.size() && marca.startsWith(bytes))
        return Principio::FaltaLeer;
    bool comentario = false;
    for (qsizetype i = bytes.startsWith(marca) ? marca.size() : 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n')
            comentario = false;
        else if (comentario || c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\xA0')
            continue;
        else if (c == ';' || c == '#')
            comentario = true;
        else
            return c == '[' ? Principio::Seccion : Principio::Otro;
    }
    return terminado ? Principio::Otro : Principio::FaltaLeer;
}

} // namespace

ArchivoDibujo LeerArchivoDibujo(const QString& ruta, FuncionLectura leer) {
    ArchivoDibujo a;
    LecturaArchivo archivo(ruta, std::move(leer));
    const auto noSeLee = [&] {
        a.Problema = archivo.Problema() == ProblemaLectura::EnUso ? ProblemaArchivo::EnUso
                                                                  : ProblemaArchivo::NoSeLee;
        return a;
    };
    if (archivo.Problema() != ProblemaLectura::Ninguno)
        return noSeLee();
    // What is no drawing is told from its start, however large the file.
    Principio principio = Principio::FaltaLeer;
    for (qsizetype hasta = qsizetype(64) << 10;
         (principio = ComoEmpieza(archivo.Bytes(), archivo.Terminado())) == Principio::FaltaLeer;
         hasta *= 2) {
        if (!archivo.LeerHasta(hasta))
            return noSeLee();
    }
    if (principio == Principio::Otro) {
        a.Problema = ProblemaArchivo::NoEsDibujo;
        return a;
    }
    // A drawing is read whole or not at all.
    if (!archivo.LeerTodo())
        return noSeLee();
    DocumentoIni documento = DocumentoIni::DesdeBytes(archivo.Bytes());
    // The header may stand anywhere: every value is looked up by section and key.
    if (documento.BuscarSeccion(kCabecera) < 0) {
        a.Problema = ProblemaArchivo::NoEsDibujo;
        return a;
    }
    a.Documento = std::move(documento);
    a.Problema = ProblemaArchivo::Ninguno;
    return a;
}
