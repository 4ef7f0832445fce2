#include "platform/ArchivoIni.h"

#include "platform/NombresIni.h"
#include "platform/TablaNombres.h"

#include <QVarLengthArray>

#include <algorithm>
#include <unordered_map>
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

// The next header from the line start `desde` on: a line whose first character
// but blanks is '['. Its '[', or -1; `inicio` gets its line's start, and is left
// as it was where there is none: a '[' inside a line is no header's.
qsizetype SiguienteCabecera(QStringView texto, qsizetype desde, qsizetype& inicio) {
    const char16_t* const t = reinterpret_cast<const char16_t*>(texto.utf16());
    for (qsizetype corchete; (corchete = texto.indexOf(u'[', desde)) >= 0; desde = corchete + 1) {
        qsizetype linea = corchete;
        while (linea > 0 && !FinDeLinea(t[linea - 1]) && QChar::isSpace(t[linea - 1]))
            --linea;
        if (linea == 0 || FinDeLinea(t[linea - 1])) {
            inicio = linea;
            return corchete;
        }
    }
    return -1;
}

// Where the lines from the line start `desde` on end: at the next header's line.
qsizetype FinDeLineas(QStringView texto, qsizetype desde) {
    qsizetype inicio = texto.size();
    SiguienteCabecera(texto, desde, inicio);
    return inicio;
}

// A header's name: from its first character but blanks, which `t + nombre`
// points to, up to ']' or the line's end, blanks trimmed. Header lines are
// short: a plain loop beats the library's search.
QStringView NombreCabecera(const char16_t* t, qsizetype nombre, qsizetype n) {
    qsizetype cierre = nombre;
    while (cierre < n && t[cierre] != u']' && !FinDeLinea(t[cierre]))
        ++cierre;
    return Recortado(QStringView(t + nombre, cierre - nombre));
}

// The same name in another section is another key.
quint64 HashClave(int seccion, QStringView nombre) {
    return HashNombreIni(nombre) ^ (quint64(seccion) + 1) * 0x9E3779B97F4A7C15u;
}

// Files of millions of tiny lines keep an entry for most of them: an entry
// keeps where its name starts and how long it is, and what follows is found
// again in the text. A length that does not fit beside the start (a name of
// billions of characters) is found again too.
constexpr quint32 kLargoNoCabe = 0xFFFFFFFFu;
quint32 Largo(QStringView nombre) {
    return nombre.size() < qsizetype(kLargoNoCabe) ? quint32(nombre.size()) : kLargoNoCabe;
}

// A section's first copy: its header's name. Its lines run from the header's
// next line up to the next header.
struct Seccion {
    qsizetype nombre = 0;
    int ultimaCopia = -1; // its last later copy, which names the one before
    quint32 largo = 0;
};

// A later copy of a section: where the lines after its header start.
struct Copia {
    qsizetype lineas = 0;
    int anterior = -1;
};

// The first key of its name in a section: its name, blanks trimmed, and in a
// section of few keys the name's HuellaNombreIni.
struct Clave {
    qsizetype nombre = 0;
    quint32 huella = 0;
    quint32 largo = 0;
};

// The keys of a section gathered: where they start among the ones kept for
// good, or kCorta for the short section gathered last.
constexpr int kCorta = -1;
struct Reunidas {
    int primera = 0;
    int numero = 0;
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
    std::unordered_map<int, Reunidas> largas; // by section
    // The keys of the short section gathered last.
    std::vector<Clave> cortas;
    int corta = -1;
    // A reader asks for sections, and for a section's keys, mostly in the order
    // they stand: the section found last, and the key after the one found last.
    int ultimaSeccion = -1;
    int seccionPista = -1;
    int pista = 0;

    QStringView Nombre(const Seccion& s) const {
        return s.largo != kLargoNoCabe ? QStringView(t + s.nombre, s.largo)
                                       : NombreCabecera(t, s.nombre, texto.size());
    }
    // Where the section's lines start: after its header's line.
    qsizetype Lineas(const Seccion& s) const {
        const QStringView nombre = Nombre(s);
        return SiguienteLinea(
            t, FinDeLineaDesde(t, nombre.utf16() + nombre.size() - t, texto.size()), texto.size());
    }
    // A key's name ends at its line's first '='.
    QStringView Nombre(const Clave& c) const {
        return c.largo != kLargoNoCabe
                   ? QStringView(t + c.nombre, c.largo)
                   : Recortado(QStringView(t + c.nombre,
                                           IgualDesde(t, c.nombre, texto.size()) - c.nombre));
    }
    qsizetype Igual(const Clave& c) const {
        const QStringView nombre = Nombre(c);
        return IgualDesde(t, nombre.utf16() + nombre.size() - t, texto.size());
    }
    qsizetype Fin(const Clave& c) const { return FinDeLineaDesde(t, Igual(c), texto.size()); }
    QStringView Valor(const Clave& c) const {
        const qsizetype igual = Igual(c);
        return Recortado(
            QStringView(t + igual + 1, FinDeLineaDesde(t, igual, texto.size()) - igual - 1));
    }

    void Leer();
    int Cabecera(QStringView nombre, qsizetype lineas);
    void OtraCopia(int seccion, qsizetype lineas);
    int BuscarSeccion(QStringView seccion);
    struct Reunion;
    void Reunir(int seccion);
    Reunidas ClavesDe(int seccion);
    const Clave* BuscarClave(int seccion, QStringView nombre);
    // The same, or where missing by the name as a file in c reads it written in
    // the other encoding (OtraGrafia).
    int BuscarSeccion(QStringView seccion, Codificacion c);
    const Clave* BuscarClave(int seccion, QStringView nombre, Codificacion c);
    qsizetype TrasElContenido(const Seccion& s) const;
};

DocumentoIni::DocumentoIni() = default;
DocumentoIni::DocumentoIni(DocumentoIni&&) noexcept = default;
DocumentoIni& DocumentoIni::operator=(DocumentoIni&&) noexcept = default;
DocumentoIni::~DocumentoIni() = default;

// A section header opens a section, or a later copy of the one that has its
// name, with the lines from `lineas` on: the section's number.
int DocumentoIni::Datos::Cabecera(QStringView nombre, qsizetype lineas) {
    const int nueva = int(secciones.size());
    const int s = tablaSecciones.Agregar(HashNombreIni(nombre), nueva, [&](int k) {
        return MismoNombreIni(Nombre(secciones[size_t(k)]), nombre);
    });
    if (s < 0) {
        secciones.push_back(Seccion{nombre.utf16() - t, -1, Largo(nombre)});
        return nueva;
    }
    OtraCopia(s, lineas);
    return s;
}

void DocumentoIni::Datos::OtraCopia(int seccion, qsizetype lineas) {
    Seccion& primera = secciones[size_t(seccion)];
    copias.push_back(Copia{lineas, std::exchange(primera.ultimaCopia, int(copias.size()))});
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
        // A copy with no lines is not kept: a file of one header repeated keeps none.
        if (copia && copias.back().lineas == fin) {
            secciones[size_t(seccion)].ultimaCopia = copias.back().anterior;
            copias.pop_back();
        }
    };
    // Sections are at most the lines that start with '[': room asked for once
    // spares a file of millions of them copying them as they come.
    qsizetype corchetes = 0;
    for (qsizetype i = 0; (i = QStringView(texto).indexOf(u'[', i)) >= 0; ++i)
        corchetes += i == 0 || FinDeLinea(t[i - 1]);
    secciones.reserve(size_t(corchetes));
    std::optional<QStringView> anterior;
    for (qsizetype desde = 0, inicio = 0, corchete;
         (corchete = SiguienteCabecera(texto, desde, inicio)) >= 0;) {
        qsizetype comienzo = corchete + 1;
        while (comienzo < n && !FinDeLinea(t[comienzo]) && QChar::isSpace(t[comienzo]))
            ++comienzo;
        const QStringView nombre = NombreCabecera(t, comienzo, n);
        desde = SiguienteLinea(t, FinDeLineaDesde(t, nombre.utf16() + nombre.size() - t, n), n);
        cerrar(inicio);
        // Another copy of the section before, whose name it writes the same.
        if (anterior && anterior->size() == nombre.size() &&
            std::equal(nombre.begin(), nombre.end(), anterior->begin())) {
            OtraCopia(seccion, desde);
            copia = true;
            continue;
        }
        anterior = nombre;
        const int nuevas = int(secciones.size());
        seccion = Cabecera(nombre, desde);
        copia = seccion < nuevas;
    }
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
                clave.largo = Largo(nombre);
                if (Pocas(nombre))
                    continue;
                destino->pop_back();
            }
            if (nombre.size() == anterior.size() &&
                std::equal(nombre.begin(), nombre.end(), anterior.begin()))
                continue;
            anterior = nombre;
            Larga(nombre);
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

    // A key in file order, unless the section holds its name.
    void Larga(QStringView nombre) {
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
        const int repetida =
            d.tablaClaves.Agregar(HashClave(seccion, nombre), int(d.claves.size()), [&](int otra) {
                return otra >= primera && MismoNombreIni(d.Nombre(d.claves[size_t(otra)]), nombre);
            });
        if (repetida < 0)
            d.claves.push_back(Clave{nombre.utf16() - d.t, 0, Largo(nombre)});
    }
};

// The keys of a section, its first copy's and then each later copy's.
void DocumentoIni::Datos::Reunir(int seccion) {
    const Seccion& s = secciones[size_t(seccion)];
    // Its lines and its later copies', in file order.
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 4> tramos;
    qsizetype letras = 0;
    const auto tramo = [&](qsizetype lineas) {
        tramos.emplace_back(lineas, FinDeLineas(texto, lineas));
        letras += tramos.back().second - lineas;
    };
    tramo(Lineas(s));
    for (int c = s.ultimaCopia; c >= 0; c = copias[size_t(c)].anterior)
        tramo(copias[size_t(c)].lineas);
    std::reverse(tramos.begin() + 1, tramos.end());
    const bool corta = letras <= kPocasLetras;
    if (corta) {
        cortas.clear();
        this->corta = seccion;
    } else {
        // Its keys are at most its '=', and a key's line takes three characters:
        // room asked for once, and at least twice the room before, so that many
        // long sections copy few keys.
        qsizetype iguales = 0;
        for (const auto& [desde, hasta] : tramos)
            iguales += std::count(t + desde, t + hasta, u'=');
        const size_t cabe = claves.size() + size_t(std::min(iguales, letras / 3 + 1));
        if (cabe > claves.capacity())
            claves.reserve(std::max(cabe, 2 * claves.capacity()));
    }
    Reunion r(*this, seccion, corta);
    for (const auto& [desde, hasta] : tramos)
        r.Tramo(desde, hasta);
    if (r.destino != &cortas)
        largas[seccion] = Reunidas{int(r.primera), int(r.Numero())};
}

// The keys of a section, gathered where they are not.
Reunidas DocumentoIni::Datos::ClavesDe(int seccion) {
    if (corta != seccion) {
        auto larga = largas.find(seccion);
        if (larga != largas.end())
            return larga->second;
        Reunir(seccion);
        if (corta != seccion)
            return largas[seccion];
    }
    return Reunidas{kCorta, int(cortas.size())};
}

const Clave* DocumentoIni::Datos::BuscarClave(int seccion, QStringView nombre) {
    const Reunidas s = ClavesDe(seccion);
    if (s.numero == 0)
        return nullptr;
    const Clave* const primera = s.primera == kCorta ? cortas.data() : claves.data() + s.primera;
    int k = seccionPista == seccion && pista < s.numero ? pista : 0;
    if (!MismoNombreIni(Nombre(primera[k]), nombre)) {
        if (s.numero <= kPocasClaves) {
            const quint32 huella = HuellaNombreIni(nombre);
            k = 0;
            while (k < s.numero &&
                   !(primera[k].huella == huella && MismoNombreIni(Nombre(primera[k]), nombre)))
                ++k;
            if (k == s.numero)
                return nullptr;
        } else {
            k = tablaClaves.Buscar(HashClave(seccion, nombre), [&](int e) {
                return e >= s.primera && e < s.primera + s.numero &&
                       MismoNombreIni(Nombre(claves[size_t(e)]), nombre);
            });
            if (k < 0)
                return nullptr;
            k -= s.primera;
        }
    }
    seccionPista = seccion;
    pista = k + 1;
    return primera + k;
}

// A file mostly in one encoding is read in it whole, a line another editor wrote
// in the other too: the names the program asks for are found either way.
int DocumentoIni::Datos::BuscarSeccion(QStringView seccion, Codificacion c) {
    const int s = BuscarSeccion(seccion);
    if (s >= 0)
        return s;
    const QString otra = OtraGrafia(Recortado(seccion), c);
    return otra.isNull() ? -1 : BuscarSeccion(otra);
}

const Clave* DocumentoIni::Datos::BuscarClave(int seccion, QStringView nombre, Codificacion c) {
    if (const Clave* const clave = BuscarClave(seccion, nombre))
        return clave;
    const QString otra = OtraGrafia(nombre, c);
    return otra.isNull() ? nullptr : BuscarClave(seccion, otra);
}

int DocumentoIni::BuscarSeccion(QStringView seccion) const {
    return d_ ? d_->BuscarSeccion(seccion, codificacion_) : -1;
}

std::optional<QStringView> DocumentoIni::Vista(QStringView seccion, QStringView clave) const {
    return Vista(BuscarSeccion(seccion), clave);
}

std::optional<QStringView> DocumentoIni::Vista(int seccion, QStringView clave) const {
    if (!d_ || seccion < 0 || seccion >= int(d_->secciones.size()))
        return std::nullopt;
    const Clave* const c = d_->BuscarClave(seccion, Recortado(clave), codificacion_);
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
        if (const QStringView nombre = d_->Nombre(s); !nombre.isEmpty())
            nombres.push_back(nombre);
    return nombres;
}

// Where a new key of the section goes: after its first copy's last line with
// anything but blanks, before trailing blank lines.
qsizetype DocumentoIni::Datos::TrasElContenido(const Seccion& s) const {
    const qsizetype n = texto.size();
    const qsizetype lineas = Lineas(s);
    const qsizetype hasta = FinDeLineas(texto, lineas);
    qsizetype tras = lineas;
    for (qsizetype i = lineas; i < hasta;) {
        qsizetype fin = i;
        bool contenido = false;
        for (; fin < hasta && !FinDeLinea(t[fin]); ++fin)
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
    } else if (const Clave* const c = d_->BuscarClave(s, nombre, codificacion_)) {
        qsizetype inicio = c->nombre;
        while (inicio > 0 && !FinDeLinea(texto[inicio - 1].unicode()))
            --inicio;
        texto.replace(inicio, d_->Fin(*c) - inicio, linea);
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
        texto.append(QStringView(t + i, fin - i)).append(finDeLinea_);
        i = SiguienteLinea(t, fin, n);
    }
    return texto;
}
