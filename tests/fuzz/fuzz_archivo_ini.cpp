// Fuzz target for settings-style files: arbitrary bytes parse, one key is
// rewritten, and every other line and every other key's value are kept. A name
// missing as asked for is found as written in UTF-8 too.
//
// The input's first line names the section, the key and the value, separated by
// tabs; the rest is the file.
#include "Comprobar.h"
#include "platform/Ansi.h"
#include "platform/ArchivoIni.h"
#include "platform/Codificacion.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Names the program could write: no line breaks, no '=' in a key, no ']' in a
// section, neither beginning like a section header.
QString nombre(QString texto, const QString& prohibidos, const QString& porDefecto) {
    for (const QChar c : prohibidos + QStringLiteral("\r\n"))
        texto.remove(c);
    texto = texto.trimmed();
    while (texto.startsWith(QLatin1Char('[')))
        texto = texto.mid(1).trimmed();
    return texto.isEmpty() ? porDefecto : texto;
}

struct Clave {
    QString seccion, clave;
    std::optional<QString> valor;
};

// The keys of the file as a reader sees them, a bounded number of them.
std::vector<Clave> claves(const QStringList& lineas, const DocumentoIni& doc) {
    std::vector<Clave> todas;
    QString seccion;
    for (const QString& linea : lineas) {
        const QString t = linea.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype fin = t.indexOf(QLatin1Char(']'));
            seccion = (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
        } else if (linea.contains(QLatin1Char('=')) && !seccion.isEmpty() && todas.size() < 64) {
            const QString clave = linea.left(linea.indexOf(QLatin1Char('=')));
            todas.push_back({seccion, clave, doc.Valor(seccion, clave)});
        }
    }
    return todas;
}

QStringList lineasDe(const QString& texto) {
    QStringList l = texto.split(QStringLiteral("\r\n"));
    COMPROBAR(l.last().isEmpty(), texto); // every line ends with CRLF
    l.removeLast();
    return l;
}

// The same name, or the name asked for as the file reads it written in UTF-8,
// which is found where the name itself is missing.
bool mismoNombre(const QString& a, const QString& b) {
    const auto igual = [](const QString& x, const QString& y) {
        return x.trimmed().compare(y.trimmed(), Qt::CaseInsensitive) == 0;
    };
    const QString otra = OtraGrafia(b.trimmed(), Codificacion::Ansi);
    return igual(a, b) || (!otra.isNull() && igual(a, otra));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QString entrada =
        DesdeAnsi(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(tamano)));
    const qsizetype salto = entrada.indexOf(QLatin1Char('\n'));
    const QStringList orden =
        entrada.left(salto < 0 ? entrada.size() : salto).split(QLatin1Char('\t'));
    const QString archivo = salto < 0 ? QString() : entrada.mid(salto + 1);
    const QString seccion = nombre(orden.value(0), QStringLiteral("]"), QStringLiteral("Smart"));
    const QString clave = nombre(orden.value(1), QStringLiteral("="), QStringLiteral("Grid"));
    QString valor = orden.value(2);
    valor.remove(QLatin1Char('\r'));

    DocumentoIni doc = DocumentoIni::DesdeTexto(archivo);
    const QString antes = doc.Texto();
    COMPROBAR(DocumentoIni::DesdeTexto(antes).Texto() == antes, antes);
    const QStringList lineasAntes = lineasDe(antes);
    const std::vector<Clave> otras = claves(lineasAntes, doc);

    doc.Fijar(seccion, clave, valor);
    COMPROBAR(doc.Valor(seccion, clave) == valor.trimmed(), clave);
    for (const Clave& c : otras) {
        if (!(mismoNombre(c.seccion, seccion) && mismoNombre(c.clave, clave)))
            COMPROBAR(doc.Valor(c.seccion, c.clave) == c.valor, c.clave);
    }

    // The old lines stand in order: only the key's line changed or came in, the
    // latter with its section's header at the end where the section was new.
    const QString despues = doc.Texto();
    const QStringList lineasDespues = lineasDe(despues);
    const QString nueva = clave + QLatin1Char('=') + valor;
    const qsizetype n = lineasAntes.size();
    if (lineasDespues == lineasAntes) {
        COMPROBAR(lineasAntes.contains(nueva), despues); // the same value again
    } else if (lineasDespues.size() == n + 2) {
        COMPROBAR(lineasDespues.mid(0, n) == lineasAntes, despues);
        COMPROBAR(lineasDespues[n].startsWith(QLatin1Char('[')), despues);
        COMPROBAR(lineasDespues[n + 1] == nueva, despues);
    } else {
        qsizetype i = 0;
        while (i < n && i < lineasDespues.size() && lineasDespues[i] == lineasAntes[i])
            ++i;
        COMPROBAR(i < lineasDespues.size() && lineasDespues[i] == nueva, despues);
        const qsizetype resto = lineasDespues.size() == n ? i + 1 : i; // changed or added
        COMPROBAR(lineasDespues.mid(i + 1) == lineasAntes.mid(resto), despues);
    }

    const DocumentoIni releido = DocumentoIni::DesdeTexto(despues);
    COMPROBAR(releido.Texto() == despues, despues);
    COMPROBAR(releido.Valor(seccion, clave) == valor.trimmed(), despues);
    return 0;
}
