#include "platform/ArchivoIni.h"

#include "platform/NombresIni.h"
#include "platform/TablaNombres.h"

#include <algorithm>
#include <utility>

namespace {

// A section of at most this many keys and characters is gathered again whenever
// it is asked for after another: a drawing keeps no entry per key. Beyond either
// bound its keys are kept, and beyond the first looked up by their hash.
constexpr int kPocasClaves = 32;
constexpr qsizetype kPocasLetras = 4096;

constexpr bool FinDeLinea(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The end of the line that `i` stands in. The text's null end stops the search
// too; most characters pass with one comparison.
qsizetype FinDeLineaDesde(const char16_t* t, qsizetype i, qsizetype n) {
    for (;; ++i)
        if (t[i] <= u'\r' && (FinDeLinea(t[i]) || i >= n))
            return i;
}

// The first '=' of the line from `i` on, or the line's end.
qsizetype IgualDesde(const char16_t* t, qsizetype i, qsizetype n) {
    for (;; ++i)
        if (t[i] <= u'=' && (t[i] == u'=' || FinDeLinea(t[i]) || (t[i] == 0 && i >= n)))
            return i;
}

// Where the line after the one that ends at `fin` starts: CR, LF and CR LF end a
// line alike.
qsizetype SiguienteLinea(const char16_t* t, qsizetype fin, qsizetype n) {
    if (fin >= n)
        return n;
    return fin + (t[fin] == u'\r' && fin + 1 < n && t[fin + 1] == u'\n' ? 2 : 1);
}

// A printable ASCII character: no blank, whatever QChar::isSpace counts as one.
constexpr bool Visible(char16_t c) {
    return c > u' ' && c < 0x7F;
}

// QStringView::trimmed, without the call where both ends are plainly no blanks.
QStringView Recortado(QStringView t) {
    return !t.isEmpty() && Visible(t.front().unicode()) && Visible(t.back().unicode())
               ? t
               : t.trimmed();
}

// The same name in another section is another key.
quint64 HashClave(int seccion, QStringView nombre) {
    return HashNombreIni(nombre) ^ (quint64(seccion) + 1) * 0x9E3779B97F4A7C15u;
}

constexpr int kSinReunir = -1;
constexpr int kCorta = -2;

// A section's first copy: its header's name, and its lines up to the next header.
struct Seccion {
    qsizetype nombre = 0;
    qsizetype largoNombre = 0;
    qsizetype lineas = 0;
    qsizetype fin = 0;
    int ultimaCopia = -1; // its last later copy, which names the one before
    // Where its keys start among the ones kept, or kCorta: known once gathered.
    int claves = kSinReunir;
    int numClaves = 0;
};

// A later copy of a section: the lines after its header.
struct Copia {
    qsizetype lineas = 0;
    qsizetype fin = 0;
    int anterior = -1;
};

// The first key of its name in a section: the name, blanks trimmed, where its
// line ends, and in a section of few keys the name's HuellaNombreIni.
struct Clave {
    qsizetype nombre = 0;
    qsizetype largoNombre = 0;
    qsizetype fin = 0;
    quint32 huella = 0;
};

} // namespace

// Only the section headers are found as the text is read; a section's keys are
// gathered when it is looked into, so that lines that no one asks for cost
// little more than their reading.
struct DocumentoIni::Datos {
    QString texto;
    const char16_t* t = nullptr;    // texto's characters
    std::vector<Seccion> secciones; // in file order
    std::vector<Copia> copias;
    TablaNombres tablaSecciones;
    // The keys of sections too long to gather again, a section's together in
    // file order, its first copy's first; those of sections of many keys in the
    // table too.
    std::vector<Clave> claves;
    TablaNombres tablaClaves;
    // The keys of the short section gathered last.
    std::vector<Clave> cortas;
    int corta = -1;
    // A reader asks for sections, and for a section's keys, mostly in the order
    // they stand: the section found last, and the key after the one found last.
    int ultimaSeccion = -1;
    int seccionPista = -1;
    int pista = 0;

    QStringView Nombre(const Seccion& s) const { return QStringView(t + s.nombre, s.largoNombre); }
    QStringView Nombre(const Clave& c) const { return QStringView(t + c.nombre, c.largoNombre); }

    // The value follows the first '=', which only blanks part from the key's name.
    QStringView Valor(const Clave& c) const {
        qsizetype igual = c.nombre + c.largoNombre;
        while (t[igual] != u'=')
            ++igual;
        return Recortado(QStringView(t + igual + 1, c.fin - igual - 1));
    }

    void Leer();
    int Cabecera(QStringView nombre, quint64 hash, qsizetype lineas);
    void OtraCopia(int seccion, qsizetype lineas);
    int BuscarSeccion(QStringView seccion);
    struct Reunion;
    void Reunir(int seccion);
    const Clave* BuscarClave(int seccion, QStringView nombre);
    qsizetype TrasElContenido(const Seccion& s) const;
};

DocumentoIni::DocumentoIni() = default;
DocumentoIni::DocumentoIni(DocumentoIni&&) noexcept = default;
DocumentoIni& DocumentoIni::operator=(DocumentoIni&&) noexcept = default;
DocumentoIni::~DocumentoIni() = default;

// A section header opens a section, or a later copy of the one that has its
// name, with the lines from `lineas` on: the section's number.
int DocumentoIni::Datos::Cabecera(QStringView nombre, quint64 hash, qsizetype lineas) {
    const qsizetype n = texto.size();
    const int nueva = int(secciones.size());
    const int s = tablaSecciones.Agregar(
        hash, nueva, [&](int k) { return MismoNombreIni(Nombre(secciones[size_t(k)]), nombre); });
    if (s < 0) {
        secciones.push_back(Seccion{nombre.utf16() - t, nombre.size(), lineas, n});
        return nueva;
    }
    OtraCopia(s, lineas);
    return s;
}

void DocumentoIni::Datos::OtraCopia(int seccion, qsizetype lineas) {
    Seccion& primera = secciones[size_t(seccion)];
    copias.push_back(
        Copia{lineas, texto.size(), std::exchange(primera.ultimaCopia, int(copias.size()))});
}

// Headers are the lines whose first character but blanks is '['; the lines
// after one, up to the next, are its section's.
void DocumentoIni::Datos::Leer() {
    // utf16() ends the characters with a null.
    t = reinterpret_cast<const char16_t*>(texto.utf16());
    const qsizetype n = texto.size();
    int seccion = -1;   // the section whose lines run on
    bool copia = false; // in a later copy of it
    const auto cerrar = [&](qsizetype fin) {
        if (seccion < 0)
            return;
        if (!copia) {
            secciones[size_t(seccion)].fin = fin;
            return;
        }
        copias.back().fin = fin;
        // A copy with no lines is not kept: a file of one header repeated keeps none.
        if (copias.back().lineas == fin) {
            secciones[size_t(seccion)].ultimaCopia = copias.back().anterior;
            copias.pop_back();
        }
    };
    struct Pendiente {
        QStringView nombre;
        quint64 hash;
        qsizetype inicio; // of its line
        qsizetype lineas;
        bool otraCopia; // of the section before, whose name it writes the same
    };
    FilaNombres<Pendiente> fila;
    const auto registrar = [&](const Pendiente& p) {
        cerrar(p.inicio);
        if (p.otraCopia) {
            OtraCopia(seccion, p.lineas);
            copia = true;
            return;
        }
        const int nuevas = int(secciones.size());
        seccion = Cabecera(p.nombre, p.hash, p.lineas);
        copia = seccion < nuevas;
    };
    // Sections are at most the lines that start with '[': room asked for once
    // spares a file of millions of them copying them as they come.
    qsizetype corchetes = 0;
    for (qsizetype i = 0; (i = QStringView(texto).indexOf(u'[', i)) >= 0; ++i)
        corchetes += i == 0 || FinDeLinea(t[i - 1]);
    secciones.reserve(size_t(corchetes));
    std::optional<QStringView> anterior;
    for (qsizetype desde = 0;;) {
        const qsizetype corchete = QStringView(texto).indexOf(u'[', desde);
        if (corchete < 0)
            break;
        qsizetype inicio = corchete;
        while (inicio > 0 && !FinDeLinea(t[inicio - 1]) && QChar::isSpace(t[inicio - 1]))
            --inicio;
        if (inicio > 0 && !FinDeLinea(t[inicio - 1])) {
            desde = corchete + 1;
            continue;
        }
        const qsizetype fin = FinDeLineaDesde(t, corchete, n);
        // Header lines are short: a plain loop beats the library's search.
        qsizetype cierre = corchete + 1;
        while (cierre < fin && t[cierre] != u']')
            ++cierre;
        const QStringView nombre = Recortado(QStringView(t + corchete + 1, cierre - corchete - 1));
        desde = SiguienteLinea(t, fin, n);
        const bool otraCopia = anterior && anterior->size() == nombre.size() &&
                               std::equal(nombre.begin(), nombre.end(), anterior->begin());
        anterior = nombre;
        Pendiente& p = fila.Nuevo(registrar);
        p.nombre = nombre;
        p.inicio = inicio;
        p.lineas = desde;
        p.otraCopia = otraCopia;
        p.hash = otraCopia ? 0 : HashNombreIni(nombre);
        if (!otraCopia)
            tablaSecciones.Anticipar(p.hash);
    }
    fila.Vaciar(registrar);
    cerrar(n);
}

DocumentoIni DocumentoIni::DesdeTexto(const QString& texto) {
    DocumentoIni doc;
    doc.d_ = std::make_unique<Datos>();
    doc.d_->texto = texto;
    doc.d_->Leer();
    return doc;
}

int DocumentoIni::Datos::BuscarSeccion(QStringView seccion) {
    const QStringView nombre = Recortado(seccion);
    if (ultimaSeccion >= 0 && MismoNombreIni(Nombre(secciones[size_t(ultimaSeccion)]), nombre))
        return ultimaSeccion;
    if (const size_t siguiente = size_t(ultimaSeccion + 1);
        siguiente < secciones.size() && MismoNombreIni(Nombre(secciones[siguiente]), nombre)) {
        ultimaSeccion = int(siguiente);
        return ultimaSeccion;
    }
    const int s = tablaSecciones.Buscar(HashNombreIni(nombre), [&](int k) {
        return MismoNombreIni(Nombre(secciones[size_t(k)]), nombre);
    });
    if (s >= 0)
        ultimaSeccion = s;
    return s;
}

// Gathers a section's keys, the first of each name in file order: into `cortas`,
// or for good into `claves` once the section is too long to gather again.
struct DocumentoIni::Datos::Reunion {
    Datos& d;
    const int seccion;
    std::vector<Clave>* destino;
    qsizetype primera;  // the section's first entry in `destino`
    bool larga = false; // its keys looked up by their hash
    // The first keys by their Huella: slots of the entry's place plus one, 0 free.
    int pocas[2 * kPocasClaves] = {};
    struct Pendiente {
        Clave clave;
        quint64 hash;
    };
    FilaNombres<Pendiente> fila;
    // The name of the key line before: in a long section, the same again is no
    // new key, without hashing it.
    QStringView anterior;

    Reunion(Datos& datos, int s, bool corta)
        : d(datos), seccion(s), destino(corta ? &d.cortas : &d.claves),
          primera(qsizetype(destino->size())) {}

    qsizetype Numero() const { return qsizetype(destino->size()) - primera; }

    void Tramo(qsizetype desde, qsizetype hasta) {
        const char16_t* const t = d.t;
        const qsizetype n = d.texto.size();
        for (qsizetype i = desde; i < hasta;) {
            const qsizetype igual = IgualDesde(t, i, n);
            const qsizetype fin = FinDeLineaDesde(t, igual, n);
            const QStringView nombre = Recortado(QStringView(t + i, igual - i));
            i = SiguienteLinea(t, fin, n);
            if (igual == fin || nombre.isEmpty())
                continue;
            if (!larga) {
                // Written in place: a copy through the stack stalls.
                Clave& clave = destino->emplace_back();
                clave.nombre = nombre.utf16() - t;
                clave.largoNombre = nombre.size();
                clave.fin = fin;
                if (Pocas(nombre))
                    continue;
                destino->pop_back();
            }
            if (nombre.size() == anterior.size() &&
                std::equal(nombre.begin(), nombre.end(), anterior.begin()))
                continue;
            anterior = nombre;
            Larga(Clave{nombre.utf16() - t, nombre.size(), fin, 0});
        }
    }

    // The key just put last, `nombre`, among the section's first ones: dropped
    // when one of them has its name; false when there are too many.
    bool Pocas(QStringView nombre) {
        const qsizetype numero = Numero() - 1;
        if (numero == kPocasClaves)
            return false;
        Clave& clave = destino->back();
        clave.huella = HuellaNombreIni(nombre);
        constexpr unsigned kMascara = 2 * kPocasClaves - 1;
        unsigned i = clave.huella & kMascara;
        for (; pocas[i] != 0; i = (i + 1) & kMascara) {
            const Clave& otra = (*destino)[size_t(primera + pocas[i] - 1)];
            if (otra.huella == clave.huella && MismoNombreIni(d.Nombre(otra), nombre)) {
                destino->pop_back();
                return true;
            }
        }
        pocas[i] = int(numero) + 1;
        return true;
    }

    void Larga(const Clave& clave) {
        if (!larga) {
            if (destino == &d.cortas) {
                primera = qsizetype(d.claves.size());
                d.claves.insert(d.claves.end(), d.cortas.begin(), d.cortas.end());
                destino = &d.claves;
                d.corta = -1;
            }
            // The first ones have names of their own.
            for (qsizetype k = primera; k < primera + Numero(); ++k)
                d.tablaClaves.Agregar(HashClave(seccion, d.Nombre(d.claves[size_t(k)])), int(k),
                                      [](int) { return false; });
            larga = true;
        }
        Pendiente& p = fila.Nuevo([this](const Pendiente& otra) { Agregar(otra); });
        p.clave = clave;
        p.hash = HashClave(seccion, d.Nombre(clave));
        d.tablaClaves.Anticipar(p.hash);
    }

    // A key in file order, unless the section holds its name.
    void Agregar(const Pendiente& p) {
        const QStringView nombre = d.Nombre(p.clave);
        const int repetida = d.tablaClaves.Agregar(p.hash, int(d.claves.size()), [&](int otra) {
            return otra >= primera && MismoNombreIni(d.Nombre(d.claves[size_t(otra)]), nombre);
        });
        if (repetida < 0)
            d.claves.push_back(p.clave);
    }
};

// The keys of a section, its first copy's and then each later copy's.
void DocumentoIni::Datos::Reunir(int seccion) {
    Seccion& s = secciones[size_t(seccion)];
    std::vector<int> otras;
    qsizetype letras = s.fin - s.lineas;
    for (int c = s.ultimaCopia; c >= 0; c = copias[size_t(c)].anterior) {
        otras.push_back(c);
        letras += copias[size_t(c)].fin - copias[size_t(c)].lineas;
    }
    const bool corta = letras <= kPocasLetras;
    if (corta) {
        cortas.clear();
        this->corta = seccion;
    } else {
        // Its keys are at most its '=', and a key's line takes three characters:
        // room asked for once, and at least twice the room before, so that many
        // long sections copy few keys.
        qsizetype iguales = std::count(t + s.lineas, t + s.fin, u'=');
        for (const int c : otras)
            iguales += std::count(t + copias[size_t(c)].lineas, t + copias[size_t(c)].fin, u'=');
        const size_t cabe = claves.size() + size_t(std::min(iguales, letras / 3 + 1));
        if (cabe > claves.capacity())
            claves.reserve(std::max(cabe, 2 * claves.capacity()));
    }
    Reunion r(*this, seccion, corta);
    r.Tramo(s.lineas, s.fin);
    for (auto c = otras.rbegin(); c != otras.rend(); ++c)
        r.Tramo(copias[size_t(*c)].lineas, copias[size_t(*c)].fin);
    r.fila.Vaciar([&](const Reunion::Pendiente& p) { r.Agregar(p); });
    s.claves = r.destino == &cortas ? kCorta : int(r.primera);
    s.numClaves = int(r.Numero());
}

const Clave* DocumentoIni::Datos::BuscarClave(int seccion, QStringView nombre) {
    const Seccion& s = secciones[size_t(seccion)];
    if (s.claves == kSinReunir || (s.claves == kCorta && corta != seccion))
        Reunir(seccion);
    if (s.numClaves == 0)
        return nullptr;
    const Clave* const primera = s.claves == kCorta ? cortas.data() : claves.data() + s.claves;
    int k = seccionPista == seccion && pista < s.numClaves ? pista : 0;
    if (!MismoNombreIni(Nombre(primera[k]), nombre)) {
        if (s.numClaves <= kPocasClaves) {
            const quint32 huella = HuellaNombreIni(nombre);
            k = 0;
            while (k < s.numClaves &&
                   !(primera[k].huella == huella && MismoNombreIni(Nombre(primera[k]), nombre)))
                ++k;
            if (k == s.numClaves)
                return nullptr;
        } else {
            k = tablaClaves.Buscar(HashClave(seccion, nombre), [&](int e) {
                return e >= s.claves && e < s.claves + s.numClaves &&
                       MismoNombreIni(Nombre(claves[size_t(e)]), nombre);
            });
            if (k < 0)
                return nullptr;
            k -= s.claves;
        }
    }
    seccionPista = seccion;
    pista = k + 1;
    return primera + k;
}

int DocumentoIni::BuscarSeccion(QStringView seccion) const {
    return d_ ? d_->BuscarSeccion(seccion) : -1;
}

std::optional<QStringView> DocumentoIni::Vista(QStringView seccion, QStringView clave) const {
    return Vista(BuscarSeccion(seccion), clave);
}

std::optional<QStringView> DocumentoIni::Vista(int seccion, QStringView clave) const {
    if (!d_ || seccion < 0 || seccion >= int(d_->secciones.size()))
        return std::nullopt;
    const Clave* const c = d_->BuscarClave(seccion, Recortado(clave));
    if (!c)
        return std::nullopt;
    return d_->Valor(*c);
}

std::optional<QString> DocumentoIni::Valor(const QString& seccion, const QString& clave) const {
    const auto v = Vista(seccion, clave);
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

std::vector<QStringView> DocumentoIni::VistasSecciones() const {
    std::vector<QStringView> nombres;
    if (!d_)
        return nombres;
    nombres.reserve(d_->secciones.size());
    for (const Seccion& s : d_->secciones)
        if (s.largoNombre > 0)
            nombres.push_back(d_->Nombre(s));
    return nombres;
}

// Where a new key of the section goes: after its first copy's last line with
// anything but blanks, before trailing blank lines.
qsizetype DocumentoIni::Datos::TrasElContenido(const Seccion& s) const {
    const qsizetype n = texto.size();
    qsizetype tras = s.lineas;
    for (qsizetype i = s.lineas; i < s.fin;) {
        qsizetype fin = i;
        bool contenido = false;
        for (; fin < s.fin && !FinDeLinea(t[fin]); ++fin)
            contenido = contenido || !QChar::isSpace(t[fin]);
        i = SiguienteLinea(t, fin, n);
        if (contenido)
            tras = i;
    }
    return tras;
}

// The text changes as the file would, and is read again.
void DocumentoIni::Fijar(const QString& seccion, const QString& clave, const QString& valor) {
    const QString nombre = clave.trimmed();
    const QString linea = nombre + QLatin1Char('=') + valor;
    QString texto = d_ ? d_->texto : QString();
    const bool terminado = texto.isEmpty() || FinDeLinea(texto.back().unicode());
    const QString crlf = QStringLiteral("\r\n");
    if (const int s = BuscarSeccion(seccion); s < 0) {
        texto += (terminado ? QString() : crlf) + QLatin1Char('[') + seccion.trimmed() +
                 QLatin1Char(']') + crlf + linea + crlf;
    } else if (const Clave* const c = d_->BuscarClave(s, nombre)) {
        qsizetype inicio = c->nombre;
        while (inicio > 0 && !FinDeLinea(texto[inicio - 1].unicode()))
            --inicio;
        texto.replace(inicio, c->fin - inicio, linea);
    } else {
        const qsizetype tras = d_->TrasElContenido(d_->secciones[size_t(s)]);
        texto.insert(tras, tras == texto.size() && !terminado ? crlf + linea : linea + crlf);
    }
    // Only the text is read again: the file's encoding stays.
    d_ = std::move(DesdeTexto(texto).d_);
}

QString DocumentoIni::Texto() const {
    QString texto;
    if (!d_)
        return texto;
    const char16_t* const t = d_->t;
    const qsizetype n = d_->texto.size();
    texto.reserve(n + n / 16 + 2);
    for (qsizetype i = 0; i < n;) {
        const qsizetype fin = FinDeLineaDesde(t, i, n);
        texto.append(QStringView(t + i, fin - i)).append(QLatin1String("\r\n"));
        i = SiguienteLinea(t, fin, n);
    }
    return texto;
}
