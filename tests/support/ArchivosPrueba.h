// Files of the tests: bytes written to a path and read back, one value stored in
// a settings file, and a settings file Plv.ini in a temporary folder of the
// test's own.
#pragma once

#include "platform/ArchivoIni.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void EscribirArchivo(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(bytes);
}

inline QByteArray LeerArchivo(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// Stores one value, creating the file, section and key as needed; a failed write
// leaves the old file and is not reported.
inline void EscribirIni(const QString& ruta, const QString& seccion, const QString& clave,
                        const QString& valor) {
    DocumentoIni doc = DocumentoIni::Leer(ruta);
    doc.Fijar(seccion, clave, valor);
    doc.Guardar(ruta);
}

class PlvTemporal {
protected:
    QTemporaryDir dir;
    QString ruta = dir.filePath(QStringLiteral("Plv.ini"));

    void escribir(const QByteArray& bytes) { EscribirArchivo(ruta, bytes); }
    QByteArray leer() { return LeerArchivo(ruta); }
};
