// Settings files on the disk: read whole, written atomically, and parsed once
// for LeerIni, the parsed copy kept until the file changes or is written.
#include "platform/ArchivoIni.h"

#include "platform/EscrituraSegura.h"
#include "platform/LecturaArchivo.h"
#include "platform/Numeros.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <new>

#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#endif

namespace {

LecturaIni LecturaDe(ProblemaLectura problema) {
    switch (problema) {
    case ProblemaLectura::Ninguno:
        break;
    case ProblemaLectura::NoExiste:
        return LecturaIni::NoExiste;
    case ProblemaLectura::NoEsArchivo:
        return LecturaIni::NoEsArchivo;
    case ProblemaLectura::NoSeLee:
        return LecturaIni::NoSeLee;
    case ProblemaLectura::EnUso:
        return LecturaIni::EnUso;
    }
    return LecturaIni::Leida;
}

} // namespace

DocumentoIni DocumentoIni::Leer(const QString& ruta) {
    DocumentoIni doc;
    try {
        ProblemaLectura problema = ProblemaLectura::Ninguno;
        const auto bytes = LeerArchivoEntero(ruta, &problema);
        doc = DesdeBytes(bytes ? *bytes : QByteArray());
        doc.lectura_ = LecturaDe(problema);
    } catch (const std::bad_alloc&) {
        doc = DocumentoIni();
        doc.lectura_ = LecturaIni::SinMemoria;
    }
    return doc;
}

DocumentoIni DocumentoIni::DesdeBytes(const QByteArray& bytes) {
    DocumentoIni doc;
    if (CodificacionAjena(bytes)) {
        doc.legible_ = false;
        return doc;
    }
    const Codificacion codificacion = CodificacionDe(bytes);
    doc = DesdeTexto(Decodificar(bytes, codificacion));
    doc.codificacion_ = codificacion;
    // The lines the program adds end as the file's own do, where they all end alike.
    const bool cr = bytes.contains('\r');
    const bool lf = bytes.contains('\n');
    if (cr != lf)
        doc.finDeLinea_ = QLatin1String(cr ? "\r" : "\n");
    return doc;
}

bool DocumentoIni::Guardar(const QString& ruta) const {
    // Whatever the outcome, the file on disk is the one to read next: two writes
    // of one size within one tick of the file clock look alike from outside.
    struct Olvidar {
        const QString& ruta;
        ~Olvidar() { OlvidarArchivoIni(ruta); }
    } olvidar{ruta};
    if (!legible_ || (lectura_ != LecturaIni::Leida && lectura_ != LecturaIni::NoExiste))
        return false;
    QByteArray bytes = MarcaDe(codificacion_).toByteArray();
    bytes += Codificar(Texto(), codificacion_);
    return ReemplazarArchivo(ruta, bytes);
}

namespace {

constexpr int kLargoMaximo = 254;

// What tells one state of a file from another: a rewrite through a new file
// (an atomic replace) changes the identity, one in place the time or the size.
struct Firma {
    bool existe = false;
    qint64 tamano = -1;
    qint64 segundos = 0;
    qint64 nanosegundos = 0;
    quint64 dispositivo = 0;
    quint64 inodo = 0;

    bool operator==(const Firma& o) const {
        return existe == o.existe && tamano == o.tamano && segundos == o.segundos &&
               nanosegundos == o.nanosegundos && dispositivo == o.dispositivo && inodo == o.inodo;
    }
    bool operator!=(const Firma& o) const { return !(*this == o); }
};

Firma FirmaDe(const QString& ruta) {
    Firma f;
#if defined(Q_OS_LINUX)
    struct stat st;
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return f;
    f.existe = true;
    f.tamano = qint64(st.st_size);
    f.segundos = qint64(st.st_mtim.tv_sec);
    f.nanosegundos = qint64(st.st_mtim.tv_nsec);
    f.dispositivo = quint64(st.st_dev);
    f.inodo = quint64(st.st_ino);
#else
    const QFileInfo info(ruta);
    if (!info.exists())
        return f;
    f.existe = true;
    f.tamano = info.size();
    f.segundos = info.lastModified().toMSecsSinceEpoch();
#endif
    return f;
}

// Parsed files, reparsed when the file on disk is not the one parsed.
struct EntradaCache {
    Firma firma;
    DocumentoIni doc;
};

std::map<QString, EntradaCache>& cache() {
    static std::map<QString, EntradaCache> c;
    return c;
}

QString Clave(const QString& ruta) {
    return QFileInfo(ruta).absoluteFilePath();
}

const DocumentoIni& documento(const QString& ruta) {
    const Firma firma = FirmaDe(ruta);
    auto [it, nueva] = cache().try_emplace(Clave(ruta));
    EntradaCache& e = it->second;
    if (nueva || firma != e.firma) {
        e.doc = DocumentoIni::Leer(ruta);
        // A file another program holds, or a read that failed, may read next
        // time; one too large for the memory is not read again until it changes.
        const LecturaIni lectura = e.doc.Lectura();
        e.firma = lectura == LecturaIni::NoSeLee || lectura == LecturaIni::EnUso ? Firma{} : firma;
    }
    return e.doc;
}

} // namespace

void OlvidarArchivoIni(const QString& ruta) {
    cache().erase(Clave(ruta));
}

QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                const QString& porDefecto) {
    const auto valor = documento(ruta).Valor(seccion, clave);
    if (!valor || valor->isEmpty())
        return porDefecto;
    return valor->left(kLargoMaximo);
}

QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                double porDefecto) {
    return LeerIni(ruta, seccion, clave, TextoNumero(porDefecto));
}
