// Settings-style files ("[Section]" lines, then "key=value" lines), parsed once
// and kept in memory; written back whole and atomically.
//
// Rules of our own where the format leaves them open: section and key names are
// compared without regard to letter case; blanks around names and values are
// ignored; the first of duplicate keys wins; every other line (comments, text
// without '=') is kept as it stands when the file is rewritten.
#pragma once

#include "platform/Codificacion.h"

#include <QString>
#include <QStringView>

#include <cstdlib>
#include <new>
#include <optional>
#include <utility>
#include <vector>

class DocumentoIni {
public:
    // Reads a file whole (platform/LecturaArchivo.h). A missing file, anything
    // but a plain file, and one that cannot be read to its end at once give an
    // empty document; `leido`, where given, is false only for the last.
    static DocumentoIni Leer(const QString& ruta, bool* leido = nullptr);
    // A file's bytes, in the encoding they are told to be in (platform/Codificacion.h).
    static DocumentoIni DesdeBytes(const QByteArray& bytes);
    // Text that no file gave, written as new files are.
    static DocumentoIni DesdeTexto(const QString& texto);
    // The encoding of the file read, which Guardar writes again.
    Codificacion CodificacionArchivo() const { return codificacion_; }

    std::optional<QString> Valor(const QString& seccion, const QString& clave) const;
    // The same value as it stands in the document, copied nowhere: it holds until
    // the document changes or goes.
    std::optional<QStringView> Vista(QStringView seccion, QStringView clave) const;
    // A section found once for many of its keys: its number, or -1 when missing.
    // It holds until the document changes.
    int BuscarSeccion(QStringView seccion) const { return buscar(seccion); }
    // The key in section number `seccion` (none for -1). Keys asked for in the
    // order they stand in the section are found straight away.
    std::optional<QStringView> Vista(int seccion, QStringView clave) const;
    // The section names as the file writes them, blanks trimmed, in file order,
    // as they stand in the document, copied nowhere; a repeated name only as its
    // first section writes it.
    std::vector<QStringView> VistasSecciones() const;
    // Replaces the key's value, or adds the key (and the section) where missing.
    void Fijar(const QString& seccion, const QString& clave, const QString& valor);

    QString Texto() const; // CRLF line ends
    // Atomic replace; false when the file could not be written (the old one stays).
    // The next read of the file reads it again.
    bool Guardar(const QString& ruta) const;

private:
    // A stretch of texto_.
    struct Tramo {
        qsizetype inicio = 0;
        qsizetype largo = 0;
    };
    // A key, a section header, or a run of lines that no lookup finds (blank
    // lines, comments, keys an earlier key of their section names): a damaged
    // file of many such lines takes few entries.
    struct Linea {
        Tramo texto;  // a run's lines joined by their own line ends
        Tramo nombre; // the key's name, blanks around it left out
        bool clave = false;
        bool varias = false; // a run of more than one line
        // A run from the header of a section that an earlier one names up to the
        // next new section: always the last entry of the section before it.
        bool repetida = false;
        quint32 hash = 0; // of the key's name in lower case
    };
    struct Seccion {
        Tramo nombre;
        int primera = 0; // its entries, the header line first (except in the lead-in)
        int fin = 0;
    };
    // Names looked up in open-addressing tables, by a hash of their lower-case
    // form, without building that form. An empty slot is all zero bits.
    struct Ranura {
        quint32 hash = 0;
        qint32 entrada = 0; // the index plus one; 0 for none
        bool Libre() const { return entrada == 0; }
        int Indice() const { return entrada - 1; }
    };
    // Asks for a large block's pages in the system's large size, where it has
    // one: a table spread over hundreds of MiB then costs few page faults.
    static void PaginasGrandes(void* p, size_t bytes);
    // Zeroed memory from calloc, which takes a large table's pages from the
    // system untouched: a table sized for a file's every line costs only the
    // pages its names fall on. What it holds is zero bits by default.
    template <class T> struct EnCeros {
        using value_type = T;
        EnCeros() = default;
        template <class U> EnCeros(const EnCeros<U>&) {}
        T* allocate(size_t n) {
            if (void* p = std::calloc(n, sizeof(T))) {
                PaginasGrandes(p, n * sizeof(T));
                return static_cast<T*>(p);
            }
            throw std::bad_alloc();
        }
        void deallocate(T* p, size_t) { std::free(p); }
        template <class U> void construct(U*) {} // already zero
        template <class U, class... A> void construct(U* p, A&&... a) {
            ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
        }
        bool operator==(const EnCeros&) const { return true; }
        bool operator!=(const EnCeros&) const { return false; }
    };
    struct Tabla {
        std::vector<Ranura, EnCeros<Ranura>> ranuras;
        qsizetype usadas = 0;
    };

    QStringView Ver(Tramo t) const { return QStringView(texto_).mid(t.inicio, t.largo); }
    Tramo Agregar(QStringView texto);
    int buscar(QStringView seccion) const;
    int buscarEnTabla(QStringView nombre) const; // a trimmed name, without the hints
    int buscarClave(int seccion, QStringView clave) const;
    int buscarClave(int seccion, QStringView nombre, quint32 hashNombre) const;
    int buscarClaveSeguida(int seccion, QStringView clave) const;
    static void Crecer(Tabla& tabla, qsizetype nombres = 1);
    void Indexar(Tabla& tabla, quint32 hash, int indice);
    bool IndexarNueva(int seccion, const Linea& clave, int indice);
    void IndexarClaves();
    void NuevaLinea(Tramo texto, QStringView linea);
    void Anotar(const Linea& l);
    void Alargar(Tramo texto);
    void Insertar(int seccion, int pos, const Linea& l);
    void SepararBlancosFinales(int seccion, int pos);

    QString texto_; // every line's text, the file's first, then the ones set later
    // No two keys of a section with one name.
    std::vector<Linea, EnCeros<Linea>> lineas_;
    // The lead-in before the first section first.
    std::vector<Seccion, EnCeros<Seccion>> secciones_;
    Tabla tablaSecciones_;           // first of each name only
    Tabla tablaClaves_;              // the keys of long sections, first of each name only
    mutable int ultimaSeccion_ = 0;  // the section found last
    mutable int siguienteLinea_ = 0; // the line after the key found last
    Codificacion codificacion_ = Codificacion::Ansi;
};

// Files are read once and kept parsed until they change on disk (size,
// modification time to the nanosecond, or identity) or the program writes them;
// a file that could not be read whole is read again next time.
// Drops the parsed copy of a file, so that its next read goes to the disk.
void OlvidarArchivoIni(const QString& ruta);

// One value of a settings-style file: the value cut to 254 characters, or the
// default when the file, the section or the key is missing or the value is empty.
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                const QString& porDefecto = QString());
// A number as default is given in the program's number text.
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                double porDefecto);
