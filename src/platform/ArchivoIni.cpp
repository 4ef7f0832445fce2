#include "platform/ArchivoIni.h"

#include "platform/Ansi.h"
#include "platform/Numeros.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>

#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#endif

namespace {

constexpr int kLargoMaximo = 254;

QString normal(const QString& nombre) {
    return nombre.trimmed().toLower();
}

// Name of a section header line, or nothing.
std::optional<QString> nombreSeccion(const QString& linea) {
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype fin = t.indexOf(QLatin1Char(']'));
    return (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
}

} // namespace

DocumentoIni DocumentoIni::DesdeTexto(const QString& texto) {
    DocumentoIni doc;
    doc.secciones_.push_back(Seccion{});
    // CR, LF and CR LF end a line alike; the line end of the last line opens no
    // new line.
    QStringList lineas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'\r' && texto[i] != u'\n')
            continue;
        lineas.append(texto.mid(inicio, i - inicio));
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        lineas.append(texto.mid(inicio));
    for (const QString& linea : lineas) {
        if (const auto nombre = nombreSeccion(linea)) {
            doc.secciones_.push_back(Seccion{*nombre, {Linea{linea, {}}}, {}});
            const QString clave = normal(*nombre);
            if (!doc.indice_.contains(clave))
                doc.indice_.insert(clave, int(doc.secciones_.size() - 1));
            continue;
        }
        Seccion& actual = doc.secciones_.back();
        Linea l{linea, {}};
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (igual >= 0 && !actual.nombre.isEmpty()) {
            l.clave = normal(linea.left(igual));
            if (!l.clave.isEmpty() && !actual.claves.contains(l.clave))
                actual.claves.insert(l.clave, int(actual.lineas.size()));
        }
        actual.lineas.push_back(l);
    }
    return doc;
}

DocumentoIni DocumentoIni::Leer(const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return DesdeTexto(QString());
    return DesdeTexto(DesdeAnsi(archivo.readAll()));
}

DocumentoIni::Seccion* DocumentoIni::buscar(const QString& seccion) {
    const auto it = indice_.constFind(normal(seccion));
    return it == indice_.constEnd() ? nullptr : &secciones_[*it];
}

const DocumentoIni::Seccion* DocumentoIni::buscar(const QString& seccion) const {
    return const_cast<DocumentoIni*>(this)->buscar(seccion);
}

std::optional<QString> DocumentoIni::Valor(const QString& seccion, const QString& clave) const {
    const Seccion* s = buscar(seccion);
    if (!s)
        return std::nullopt;
    const auto it = s->claves.constFind(normal(clave));
    if (it == s->claves.constEnd())
        return std::nullopt;
    const QString& linea = s->lineas[*it].texto;
    return linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void DocumentoIni::Fijar(const QString& seccion, const QString& clave, const QString& valor) {
    const QString texto = clave.trimmed() + QLatin1Char('=') + valor;
    Seccion* s = buscar(seccion);
    if (!s) {
        secciones_.push_back(
            Seccion{seccion.trimmed(),
                    {Linea{QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']'), {}}},
                    {}});
        indice_.insert(normal(seccion), int(secciones_.size() - 1));
        s = &secciones_.back();
    }
    const QString nombre = normal(clave);
    if (const auto it = s->claves.constFind(nombre); it != s->claves.constEnd()) {
        s->lineas[*it].texto = texto;
        return;
    }
    // A new key goes after the section's last non-blank line, before trailing blanks.
    int pos = int(s->lineas.size());
    while (pos > 1 && s->lineas[pos - 1].texto.trimmed().isEmpty())
        --pos;
    s->lineas.insert(s->lineas.begin() + pos, Linea{texto, nombre});
    if (pos < int(s->lineas.size()) - 1) {
        for (auto& indiceLinea : s->claves)
            if (indiceLinea >= pos)
                ++indiceLinea;
    }
    s->claves.insert(nombre, pos);
}

QString DocumentoIni::Texto() const {
    QString texto;
    for (const Seccion& s : secciones_)
        for (const Linea& l : s.lineas)
            texto += l.texto + QLatin1String("\r\n");
    return texto;
}

bool DocumentoIni::Guardar(const QString& ruta) const {
    // Whatever the outcome, the file on disk is the one to read next: two writes
    // of one size within one tick of the file clock look alike from outside.
    struct Olvidar {
        const QString& ruta;
        ~Olvidar() { OlvidarArchivoIni(ruta); }
    } olvidar{ruta};
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    archivo.write(HaciaAnsi(Texto()));
    return archivo.commit();
}

namespace {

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
        e.firma = firma;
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

void EscribirIni(const QString& ruta, const QString& seccion, const QString& clave,
                 const QString& valor) {
    DocumentoIni doc = documento(ruta);
    doc.Fijar(seccion, clave, valor);
    doc.Guardar(ruta);
}
