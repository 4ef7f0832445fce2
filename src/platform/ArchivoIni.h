// Settings-style files ("[Section]" lines, then "key=value" lines), parsed once
// and kept in memory; written back whole and atomically.
//
// Rules of our own where the format leaves them open: section and key names are
// compared without regard to letter case; blanks around names and values are
// ignored; the first of duplicate keys wins; a section named again adds the keys
// its first copy lacks; every other line (comments, text without '=') is kept
// as it stands when the file is rewritten. A name missing as asked for is found
// as the file reads it where another editor wrote it in the other encoding
// (OtraGrafia, platform/Codificacion.h), and a change writes it as asked for.
#pragma once

#include "platform/Codificacion.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// How a file was read for a document: whole, or why the document is empty.
enum class LecturaIni {
    Leida,
    NoExiste,    // nothing at the path: a new file may be made there
    NoEsArchivo, // a folder, a pipe, a device, a file the kernel makes up, a loop of links
    NoSeLee,     // no leave to read it, or a read failed
    EnUso,       // another program holds it under a lease: it may read later
    SinMemoria,  // too large for the memory there is
};

// One thread at a time: the const lookups remember what they found (a section's
// keys gathered, the section and key found last) inside the document, so two
// threads reading one document race: each thread reads a document of its own.
class DocumentoIni {
public:
    DocumentoIni();
    DocumentoIni(DocumentoIni&&) noexcept;
    DocumentoIni& operator=(DocumentoIni&&) noexcept;
    ~DocumentoIni();

    // Reads a file whole (platform/LecturaArchivo.h). A file that is not read
    // whole, whatever the reason Lectura tells, gives an empty document, whose
    // lookups find nothing, as where no file is.
    static DocumentoIni Leer(const QString& ruta);
    // A file's bytes, in the encoding they are told to be in (platform/Codificacion.h);
    // bytes in one the program does not read give an empty document.
    static DocumentoIni DesdeBytes(const QByteArray& bytes);
    // Text that no file gave, written as new files are.
    static DocumentoIni DesdeTexto(const QString& texto);
    // The encoding of the file read, which Guardar writes again.
    Codificacion CodificacionArchivo() const { return codificacion_; }
    // False for a file in an encoding the program does not read, which Guardar
    // never writes.
    bool Legible() const { return legible_; }
    // How the file was read. Guardar writes only over a file read whole, or
    // where none was: the lines of a file it could not read would be lost.
    LecturaIni Lectura() const { return lectura_; }

    std::optional<QString> Valor(const QString& seccion, const QString& clave) const;
    // The same value as it stands in the document, copied nowhere: it holds until
    // the document changes or goes.
    std::optional<QStringView> Vista(QStringView seccion, QStringView clave) const;
    // A section found once for many of its keys: its number, or -1 when missing.
    // It holds until the document changes.
    int BuscarSeccion(QStringView seccion) const;
    // The key in section number `seccion` (none for -1). Keys asked for in the
    // order they stand in the section are found straight away.
    std::optional<QStringView> Vista(int seccion, QStringView clave) const;
    // The section names as the file writes them, blanks trimmed, in file order,
    // as they stand in the document, copied nowhere; a repeated name only as its
    // first section writes it.
    std::vector<QStringView> VistasSecciones() const;
    // Replaces the key's value where the section holds it, or adds the key to the
    // section's first copy (and the section at the end) where missing.
    void Fijar(const QString& seccion, const QString& clave, const QString& valor);

    // Every line ended as the file's lines all end (LF, CR or CR LF); CR LF where
    // they end in more than one way, and for text that no file gave.
    QString Texto() const;
    // Atomic replace; false when the file could not be written, is not Legible,
    // or was there but not read (the old one stays). The next read of the file
    // reads it again.
    bool Guardar(const QString& ruta) const;

private:
    // The text and what is known of it (ArchivoIni.cpp); none for an empty document.
    struct Datos;
    std::unique_ptr<Datos> d_;
    Codificacion codificacion_ = Codificacion::Ansi;
    bool legible_ = true;
    LecturaIni lectura_ = LecturaIni::Leida;
    QLatin1String finDeLinea_{"\r\n"};
};

// Files are read once and kept parsed until they change on disk (size,
// modification time to the nanosecond, or identity) or the program writes them;
// a file whose read failed (NoSeLee), or that another program holds, is read
// again next time; one too large for the memory is not, until it changes.
// Drops the parsed copy of a file, so that its next read goes to the disk.
void OlvidarArchivoIni(const QString& ruta);

// One value of a settings-style file: the value cut to 254 characters, or the
// default when the file, the section or the key is missing or the value is
// empty, and for a file that is not read whole (LecturaIni).
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                const QString& porDefecto = QString());
// A number as default is given in the program's number text.
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                double porDefecto);
