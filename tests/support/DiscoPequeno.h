// A small file system of a test's own: a tmpfs mounted on a temporary folder,
// which the test can fill up to a given room or turn read-only. It is mounted
// apart (MontajeAparte.h), so it goes however the test ends. Mounting needs root;
// where it cannot be done the test is skipped with the reason:
//
//     DiscoPequeno disco;
//     if (!disco.Montado())
//         GTEST_SKIP() << disco.Motivo();
//
// EnDiscoLleno runs a write over a file on a disk with no room, or with room for
// part of the write.
#pragma once

#include "ArchivosPrueba.h"
#include "MontajeAparte.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class DiscoPequeno {
public:
    explicit DiscoPequeno(int kib = 64)
        : montaje_(dir_.path(), "tmpfs", "tmpfs", MS_NOSUID | MS_NODEV,
                   "size=" + QByteArray::number(kib) + "k") {}

    bool Montado() const { return montaje_.Montado(); }
    const std::string& Motivo() const { return montaje_.Motivo(); }
    QString Ruta(const QString& nombre) const { return montaje_.Ruta(dir_.filePath(nombre)); }

    // Bytes that a file may still take.
    qint64 Libres() const {
        struct statvfs s;
        if (::statvfs(QFile::encodeName(Carpeta()).constData(), &s) != 0)
            return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }

    // Fills the disk with a file of its own until `libres` bytes are left (whole pages).
    void Llenar(qint64 libres) {
        const int fd = ::open(QFile::encodeName(Ruta(kRelleno)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const QByteArray bloque(4096, '\0');
        qint64 total = 0;
        for (ssize_t n; (n = ::write(fd, bloque.constData(), size_t(bloque.size()))) > 0;)
            total += n;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(::ftruncate(fd, off_t(total - libres)), 0) << std::strerror(errno);
        ::close(fd);
        ASSERT_EQ(Libres(), libres);
    }

    // From now on nothing on the disk can change, not even as root.
    void SoloLectura() { ASSERT_TRUE(montaje_.SoloLectura()) << montaje_.Motivo(); }

    // The files on the disk apart from the filling.
    QStringList Archivos() const {
        QStringList nombres = QDir(Carpeta()).entryList(QDir::Files | QDir::Hidden);
        nombres.removeAll(kRelleno);
        return nombres;
    }

private:
    QString Carpeta() const { return montaje_.Ruta(dir_.path()); }

    inline static const QString kRelleno = QStringLiteral("relleno");
    QTemporaryDir dir_;
    MontajeAparte montaje_;
};

// For each room left, a small disk that holds only the file `nombre` with the
// bytes `viejo`, filled up to that room; `escribir` gets the file's path and
// writes over it. Whatever it did, the file holds `viejo` still and nothing else
// is left on the disk.
template <class Escritura>
void EnDiscoLleno(const QString& nombre, const QByteArray& viejo, Escritura escribir,
                  std::initializer_list<qint64> libres = {0, 4096}) {
    for (const qint64 l : libres) {
        SCOPED_TRACE("room left: " + std::to_string(l));
        DiscoPequeno disco;
        if (!disco.Montado())
            GTEST_SKIP() << disco.Motivo();
        const QString ruta = disco.Ruta(nombre);
        ASSERT_NO_FATAL_FAILURE(EscribirArchivo(ruta, viejo));
        ASSERT_NO_FATAL_FAILURE(disco.Llenar(l));
        escribir(ruta);
        EXPECT_EQ(LeerArchivo(ruta), viejo);
        EXPECT_EQ(disco.Archivos(), QStringList({nombre}));
    }
}
