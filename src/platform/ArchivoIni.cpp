#include "platform/ArchivoIni.h"

#include "platform/NombresIni.h"

#include <algorithm>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {

// Sections up to this many entries are looked into entry by entry.
constexpr int kLineasSinTabla = 32;

// The tables take the low half of a hash drawn with a key of the process: no
// file can choose names that share it.
quint32 HashNombre(QStringView nombre) {
    return quint32(HashNombreIni(nombre));
}

bool MismoNombre(QStringView a, QStringView b) {
    return MismoNombreIni(a, b);
}

// Every bit of the result depends on every bit of h: the tables index by the low bits.
constexpr quint32 Revolver(quint32 h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    return h ^ (h >> 16);
}

quint32 HashSeccion(QStringView nombre) {
    return Revolver(HashNombre(nombre));
}

quint32 HashClave(int seccion, quint32 hashNombre) {
    return Revolver(hashNombre ^ Revolver(quint32(seccion)));
}

// A printable ASCII character: no blank, whatever QChar::isSpace counts as one.
constexpr bool Visible(QChar c) {
    return c.unicode() > u' ' && c.unicode() < 0x7F;
}

// QStringView::trimmed, without the call where both ends are plainly no blanks.
QStringView Recortado(QStringView t) {
    return !t.isEmpty() && Visible(t.front()) && Visible(t.back()) ? t : t.trimmed();
}

// Name of a section header line, or nothing.
std::optional<QStringView> nombreSeccion(QStringView linea) {
    const QStringView t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype fin = t.indexOf(QLatin1Char(']'));
    return (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
}

} // namespace

void DocumentoIni::PaginasGrandes(void* p, size_t bytes) {
#if defined(Q_OS_LINUX)
    constexpr uintptr_t kGrande = uintptr_t(2) << 20;
    const uintptr_t desde = (reinterpret_cast<uintptr_t>(p) + kGrande - 1) & ~(kGrande - 1);
    const uintptr_t hasta = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(kGrande - 1);
    if (hasta > desde)
        ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
#else
    Q_UNUSED(p);
    Q_UNUSED(bytes);
#endif
}

void DocumentoIni::Indexar(Tabla& tabla, quint32 hash, int indice) {
    Crecer(tabla);
    const size_t mascara = tabla.ranuras.size() - 1;
    size_t i = hash & mascara;
    while (!tabla.ranuras[i].Libre())
        i = (i + 1) & mascara;
    tabla.ranuras[i] = Ranura{hash, indice + 1};
    ++tabla.usadas;
}

// Room for `nombres` more names, the table kept at most half full.
void DocumentoIni::Crecer(Tabla& tabla, qsizetype nombres) {
    if ((tabla.usadas + nombres) * 2 <= qsizetype(tabla.ranuras.size()))
        return;
    size_t tamano = std::max<size_t>(16, tabla.ranuras.size() * 2);
    while (qsizetype(tamano) < (tabla.usadas + nombres) * 2)
        tamano *= 2;
    decltype(tabla.ranuras) viejas(tamano);
    viejas.swap(tabla.ranuras);
    const size_t mascara = tabla.ranuras.size() - 1;
    for (const Ranura& r : viejas) {
        if (r.Libre())
            continue;
        size_t i = r.hash & mascara;
        while (!tabla.ranuras[i].Libre())
            i = (i + 1) & mascara;
        tabla.ranuras[i] = r;
    }
}

int DocumentoIni::buscar(QStringView seccion) const {
    if (tablaSecciones_.ranuras.empty())
        return -1;
    const QStringView nombre = Recortado(seccion);
    // A reader asks for one section's keys in a row, and for sections in the
    // order they stand.
    if (ultimaSeccion_ > 0 && MismoNombre(Ver(secciones_[ultimaSeccion_].nombre), nombre))
        return ultimaSeccion_;
    if (const int siguiente = ultimaSeccion_ + 1;
        ultimaSeccion_ > 0 && siguiente < int(secciones_.size()) &&
        MismoNombre(Ver(secciones_[siguiente].nombre), nombre)) {
        ultimaSeccion_ = siguiente;
        return siguiente;
    }
    const int s = buscarEnTabla(nombre);
    if (s >= 0)
        ultimaSeccion_ = s;
    return s;
}

int DocumentoIni::buscarEnTabla(QStringView nombre) const {
    const auto& ranuras = tablaSecciones_.ranuras;
    if (ranuras.empty())
        return -1;
    const quint32 hash = HashSeccion(nombre);
    const size_t mascara = ranuras.size() - 1;
    for (size_t i = hash & mascara; !ranuras[i].Libre(); i = (i + 1) & mascara) {
        const Ranura& r = ranuras[i];
        if (r.hash == hash && MismoNombre(Ver(secciones_[r.Indice()].nombre), nombre))
            return r.Indice();
    }
    return -1;
}

int DocumentoIni::buscarClave(int seccion, QStringView clave) const {
    const QStringView nombre = Recortado(clave);
    return buscarClave(seccion, nombre, HashNombre(nombre));
}

int DocumentoIni::buscarClave(int seccion, QStringView nombre, quint32 hashNombre) const {
    const Seccion& s = secciones_[seccion];
    // A few lines read in a row beat a table spread over the memory.
    if (s.fin - s.primera <= kLineasSinTabla) {
        for (int i = s.primera; i < s.fin; ++i) {
            const Linea& l = lineas_[i];
            if (l.clave && l.hash == hashNombre && MismoNombre(Ver(l.nombre), nombre))
                return i;
        }
        return -1;
    }
    const auto& ranuras = tablaClaves_.ranuras;
    if (ranuras.empty())
        return -1;
    const quint32 hash = HashClave(seccion, hashNombre);
    const size_t mascara = ranuras.size() - 1;
    for (size_t i = hash & mascara; !ranuras[i].Libre(); i = (i + 1) & mascara) {
        const Ranura& r = ranuras[i];
        if (r.hash == hash && r.Indice() >= s.primera && r.Indice() < s.fin &&
            MismoNombre(Ver(lineas_[r.Indice()].nombre), nombre))
            return r.Indice();
    }
    return -1;
}

void DocumentoIni::IndexarClaves() {
    tablaClaves_ = Tabla{};
    for (int s = 0; s < int(secciones_.size()); ++s) {
        const Seccion& sec = secciones_[s];
        if (sec.fin - sec.primera <= kLineasSinTabla)
            continue;
        for (int i = sec.primera; i < sec.fin; ++i)
            if (lineas_[i].clave)
                Indexar(tablaClaves_, HashClave(s, lineas_[i].hash), i);
    }
}

DocumentoIni::Tramo DocumentoIni::Agregar(QStringView texto) {
    const Tramo t{texto_.size(), texto.size()};
    texto_.append(texto);
    return t;
}

// Indexes a key of a long section at `indice`, unless the section holds a key
// of its name: whether it did.
bool DocumentoIni::IndexarNueva(int seccion, const Linea& clave, int indice) {
    Crecer(tablaClaves_);
    const Seccion& s = secciones_[size_t(seccion)];
    const quint32 hash = HashClave(seccion, clave.hash);
    auto& ranuras = tablaClaves_.ranuras;
    const size_t mascara = ranuras.size() - 1;
    size_t i = hash & mascara;
    for (; !ranuras[i].Libre(); i = (i + 1) & mascara) {
        const Ranura& r = ranuras[i];
        if (r.hash == hash && r.Indice() >= s.primera && r.Indice() < s.fin &&
            MismoNombre(Ver(lineas_[r.Indice()].nombre), Ver(clave.nombre)))
            return false;
    }
    ranuras[i] = Ranura{hash, indice + 1};
    ++tablaClaves_.usadas;
    return true;
}

// An entry at the end of the last section. A long section's keys are kept in
// the table from the entry that makes it long.
void DocumentoIni::Anotar(const Linea& l) {
    const int n = int(secciones_.size()) - 1;
    Seccion& sec = secciones_[n];
    lineas_.push_back(l);
    ++sec.fin;
    if (sec.fin - sec.primera == kLineasSinTabla + 1) {
        for (int i = sec.primera; i < sec.fin; ++i)
            if (lineas_[i].clave)
                Indexar(tablaClaves_, HashClave(n, lineas_[i].hash), i);
    } else if (l.clave && sec.fin - sec.primera > kLineasSinTabla + 1) {
        Indexar(tablaClaves_, HashClave(n, l.hash), sec.fin - 1);
    }
}

// The last entry, a run, takes in the line `texto`.
void DocumentoIni::Alargar(Tramo texto) {
    // Parsed lines lie one after the other in the text, their line ends between.
    Linea& run = lineas_.back();
    run.texto.largo = texto.inicio + texto.largo - run.texto.inicio;
    run.varias = true;
}

// One line of the text, the lines before it parsed: a section header opens a
// section, unless an earlier section has its name; a line that no lookup can
// find joins the run before it.
void DocumentoIni::NuevaLinea(Tramo texto, QStringView linea) {
    // Most lines start with a letter: no header, and no blanks to trim before the name.
    const bool llana = !linea.isEmpty() && Visible(linea.front()) && linea.front() != u'[';
    // Only a new section ends a repeated one's run.
    const bool enRepetida = !lineas_.empty() && lineas_.back().repetida;
    if (!llana) {
        if (const auto nombre = nombreSeccion(linea)) {
            if (buscarEnTabla(*nombre) >= 0) {
                if (enRepetida) {
                    Alargar(texto);
                } else {
                    Anotar(Linea{texto, {}, false, false, true});
                }
                return;
            }
            const int n = int(secciones_.size());
            secciones_.push_back(
                Seccion{Tramo{texto.inicio + (nombre->data() - linea.data()), nombre->size()},
                        int(lineas_.size()), int(lineas_.size()) + 1});
            lineas_.push_back(Linea{texto, {}, false});
            Indexar(tablaSecciones_, HashSeccion(*nombre), n);
            return;
        }
    }
    if (enRepetida) {
        Alargar(texto);
        return;
    }
    const int n = int(secciones_.size()) - 1;
    const Seccion& sec = secciones_[n];
    // Lines are short: a plain loop beats the library's search.
    qsizetype igual = 0;
    while (igual < linea.size() && linea[igual] != u'=')
        ++igual;
    if (igual < linea.size() && sec.nombre.largo > 0) {
        QStringView nombre = linea.left(igual);
        if (!llana || igual == 0 || !Visible(nombre.back()))
            nombre = nombre.trimmed();
        const quint32 hash = HashNombre(nombre);
        const Linea clave{
            texto, Tramo{texto.inicio + (nombre.data() - linea.data()), nombre.size()},
            true,  false,
            false, hash};
        // The first key of a name is the one found; a long section's table is
        // asked and filled in one go.
        const bool larga = sec.fin - sec.primera > kLineasSinTabla;
        if (!nombre.isEmpty() && larga && IndexarNueva(n, clave, int(lineas_.size()))) {
            lineas_.push_back(clave);
            ++secciones_[n].fin;
            return;
        }
        if (!nombre.isEmpty() && !larga && buscarClave(n, nombre, hash) < 0) {
            Anotar(clave);
            return;
        }
    }
    // The section's last entry, unless it is its header or a key, is a run.
    if (sec.fin - sec.primera > (n > 0 ? 1 : 0) && !lineas_.back().clave) {
        Alargar(texto);
        return;
    }
    Anotar(Linea{texto, {}, false});
}

DocumentoIni DocumentoIni::DesdeTexto(const QString& texto) {
    DocumentoIni doc;
    doc.texto_ = texto;
    // At most an entry a line, a section a '[' and a key an '=': nothing grows
    // or is indexed again, whatever the lines hold.
    qsizetype lineas = 1;
    qsizetype corchetes = 0;
    qsizetype iguales = 0;
    for (const QChar c : texto) {
        lineas += c == u'\n';
        corchetes += c == u'[';
        iguales += c == u'=';
    }
    doc.lineas_.reserve(size_t(lineas));
    doc.secciones_.reserve(size_t(std::min(corchetes, lineas) + 1));
    Crecer(doc.tablaSecciones_, std::min(corchetes, lineas));
    Crecer(doc.tablaClaves_, std::min(iguales, lineas));
    doc.secciones_.push_back(Seccion{});
    // CR, LF and CR LF end a line alike; the line end of the last line opens no
    // new line.
    const QStringView t(doc.texto_);
    const char16_t* const datos = reinterpret_cast<const char16_t*>(t.data());
    const qsizetype n = t.size();
    qsizetype inicio = 0;
    // The line before, when it joined a run: the same line again joins it too.
    QStringView enRun;
    bool unida = false;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && datos[i] != u'\r' && datos[i] != u'\n')
            continue;
        if (i == n && inicio == n)
            break;
        const QStringView linea = t.mid(inicio, i - inicio);
        if (unida && enRun.size() == linea.size() &&
            std::equal(linea.begin(), linea.end(), enRun.begin())) {
            doc.Alargar(Tramo{inicio, i - inicio});
        } else {
            const size_t antes = doc.lineas_.size();
            doc.NuevaLinea(Tramo{inicio, i - inicio}, linea);
            unida = doc.lineas_.size() == antes;
            enRun = linea;
        }
        if (i < n && datos[i] == u'\r' && i + 1 < n && datos[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    return doc;
}

// A reader asks for a section's keys mostly in the order the writer wrote them:
// the line after the key found last is tried first.
int DocumentoIni::buscarClaveSeguida(int seccion, QStringView clave) const {
    const Seccion& s = secciones_[seccion];
    const int siguiente = siguienteLinea_;
    int l = -1;
    if (siguiente >= s.primera && siguiente < s.fin && lineas_[siguiente].clave &&
        MismoNombre(Ver(lineas_[siguiente].nombre), Recortado(clave)))
        l = siguiente;
    else
        l = buscarClave(seccion, clave);
    if (l >= 0)
        siguienteLinea_ = l + 1;
    return l;
}

std::optional<QStringView> DocumentoIni::Vista(QStringView seccion, QStringView clave) const {
    return Vista(buscar(seccion), clave);
}

std::optional<QStringView> DocumentoIni::Vista(int seccion, QStringView clave) const {
    if (seccion < 0 || seccion >= int(secciones_.size()))
        return std::nullopt;
    const int l = buscarClaveSeguida(seccion, clave);
    if (l < 0)
        return std::nullopt;
    // The value follows the first '=', which only blanks part from the key's name.
    const Linea& linea = lineas_[l];
    const char16_t* const datos = reinterpret_cast<const char16_t*>(texto_.constData());
    qsizetype igual = linea.nombre.inicio + linea.nombre.largo;
    while (datos[igual] != u'=')
        ++igual;
    const qsizetype fin = linea.texto.inicio + linea.texto.largo;
    return Recortado(Ver(Tramo{igual + 1, fin - igual - 1}));
}

std::vector<QStringView> DocumentoIni::VistasSecciones() const {
    std::vector<QStringView> nombres;
    nombres.reserve(secciones_.size());
    for (size_t s = 1; s < secciones_.size(); ++s)
        if (const QStringView nombre = Ver(secciones_[s].nombre); !nombre.isEmpty())
            nombres.push_back(nombre);
    return nombres;
}

std::optional<QString> DocumentoIni::Valor(const QString& seccion, const QString& clave) const {
    const auto v = Vista(seccion, clave);
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

void DocumentoIni::Fijar(const QString& seccion, const QString& clave, const QString& valor) {
    const QString nombre = clave.trimmed();
    const Tramo texto = Agregar(nombre + QLatin1Char('=') + valor);
    const Tramo tramoNombre{texto.inicio, nombre.size()};
    const quint32 hash = HashNombre(nombre);
    int s = buscar(seccion);
    ultimaSeccion_ = 0;
    if (s < 0) {
        const QString cabecera = seccion.trimmed();
        const Tramo linea = Agregar(QLatin1Char('[') + cabecera + QLatin1Char(']'));
        s = int(secciones_.size());
        const int primera = int(lineas_.size());
        secciones_.push_back(
            Seccion{Tramo{linea.inicio + 1, cabecera.size()}, primera, primera + 1});
        lineas_.push_back(Linea{linea, {}, false});
        Indexar(tablaSecciones_, HashSeccion(cabecera), s);
    }
    if (const int l = buscarClave(s, nombre); l >= 0) {
        lineas_[l].texto = texto;
        lineas_[l].nombre = tramoNombre;
        lineas_[l].hash = hash;
        return;
    }
    // A new key goes after the section's last non-blank line, before trailing
    // blanks and before a repeated section.
    const Seccion& sec = secciones_[s];
    int pos = sec.fin;
    if (pos > sec.primera + 1 && lineas_[pos - 1].repetida)
        --pos;
    while (pos > sec.primera + 1 && Ver(lineas_[pos - 1].texto).trimmed().isEmpty())
        --pos;
    if (pos > sec.primera + 1 && lineas_[pos - 1].varias)
        SepararBlancosFinales(s, pos - 1);
    Insertar(s, pos, Linea{texto, tramoNombre, true, false, false, hash});
    IndexarClaves();
}

void DocumentoIni::Insertar(int seccion, int pos, const Linea& l) {
    lineas_.insert(lineas_.begin() + pos, l);
    ++secciones_[size_t(seccion)].fin;
    for (size_t k = size_t(seccion) + 1; k < secciones_.size(); ++k) {
        ++secciones_[k].primera;
        ++secciones_[k].fin;
    }
}

namespace {

bool FinDeLinea(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool TieneFinDeLinea(QStringView texto) {
    return std::any_of(texto.begin(), texto.end(), FinDeLinea);
}

} // namespace

// A run whose last lines are blank parts in two, so that a new key can go
// between its other lines and the blank ones.
void DocumentoIni::SepararBlancosFinales(int seccion, int pos) {
    const Tramo t = lineas_[pos].texto;
    const QStringView v = Ver(t);
    qsizetype fin = v.size();
    while (fin > 0 && v[fin - 1].isSpace())
        --fin;
    while (fin < v.size() && !FinDeLinea(v[fin]))
        ++fin;
    if (fin == v.size())
        return; // its last line is not blank
    const qsizetype resto =
        fin + (v[fin] == u'\r' && fin + 1 < v.size() && v[fin + 1] == u'\n' ? 2 : 1);
    const Tramo blancas{t.inicio + resto, t.largo - resto};
    lineas_[pos].texto.largo = fin;
    lineas_[pos].varias = TieneFinDeLinea(v.left(fin));
    Insertar(seccion, pos + 1, Linea{blancas, {}, false, TieneFinDeLinea(Ver(blancas))});
}

QString DocumentoIni::Texto() const {
    qsizetype largo = 0;
    for (const Linea& l : lineas_)
        largo += l.texto.largo + 2;
    QString texto;
    texto.reserve(largo);
    for (const Linea& l : lineas_) {
        const QStringView v = Ver(l.texto);
        if (l.varias) {
            // A run's line ends are written CR LF, whatever they were.
            qsizetype inicio = 0;
            for (qsizetype i = 0; i < v.size(); ++i) {
                if (!FinDeLinea(v[i]))
                    continue;
                texto += v.mid(inicio, i - inicio);
                texto += QLatin1String("\r\n");
                if (v[i] == u'\r' && i + 1 < v.size() && v[i + 1] == u'\n')
                    ++i;
                inicio = i + 1;
            }
            texto += v.mid(inicio);
        } else {
            texto += v;
        }
        texto += QLatin1String("\r\n");
    }
    return texto;
}
