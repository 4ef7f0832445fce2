// Settings-style files ("[Section]" lines, then "key=value" lines), parsed once
// and kept in memory; written back whole and atomically.
//
// Rules of our own where the format leaves them open: section and key names are
// compared without regard to letter case; blanks around names and values are
// ignored; the first of duplicate keys wins; every other line (comments, text
// without '=') is kept as it stands when the file is rewritten.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DocumentoIni {
public:
    // Reads a Windows-1252 file; a missing or unreadable file gives an empty document.
    static DocumentoIni Leer(const QString& ruta);
    static DocumentoIni DesdeTexto(const QString& texto);

    std::optional<QString> Valor(const QString& seccion, const QString& clave) const;
    bool TieneSeccion(const QString& seccion) const { return buscar(seccion) != nullptr; }
    // The section names as the file writes them, blanks trimmed, in file order.
    QStringList Secciones() const;
    // Replaces the key's value, or adds the key (and the section) where missing.
    void Fijar(const QString& seccion, const QString& clave, const QString& valor);

    QString Texto() const; // CRLF line ends
    // Atomic replace; false when the file could not be written (the old one stays).
    // The next read of the file reads it again.
    bool Guardar(const QString& ruta) const;

private:
    struct Linea {
        QString texto;
        QString clave; // empty when the line holds no key
    };
    struct Seccion {
        QString nombre;             // empty for lines before the first section
        std::vector<Linea> lineas;  // the header line comes first (except in the lead-in)
        QHash<QString, int> claves; // lower-case key -> line index, first occurrence
    };
    Seccion* buscar(const QString& seccion);
    const Seccion* buscar(const QString& seccion) const;

    std::vector<Seccion> secciones_;
    QHash<QString, int> indice_; // lower-case section name -> position in secciones_
};

// Files are read once and kept parsed until they change on disk (size,
// modification time to the nanosecond, or identity) or the program writes them.
// Drops the parsed copy of a file, so that its next read goes to the disk.
void OlvidarArchivoIni(const QString& ruta);

// One value of a settings-style file: the value cut to 254 characters, or the
// default when the file, the section or the key is missing or the value is empty.
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                const QString& porDefecto = QString());
// A number as default is given in the program's number text.
QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave,
                double porDefecto);
// Stores one value, creating the file, section and key as needed. A failed
// write is not reported, as callers of the settings file expect.
void EscribirIni(const QString& ruta, const QString& seccion, const QString& clave,
                 const QString& valor);
