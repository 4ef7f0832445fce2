// A file on a disk that fails partway: its first bytes read, the rest gives an
// I/O error, as a failing disk, stick or share does. It is a small ext4 file
// system of the test's own on a loop device, cut short under the file once the
// file is written. However the test ends, nothing stays: the file system is
// mounted apart (MontajeAparte.h), the loop device lets go of its image at its
// last close, and the image has no name once the device holds it. Building it
// needs root, a loop device and mkfs.ext4; where it cannot be built the test is
// skipped with the reason:
//
//     DiscoDefectuoso disco(bytes, bytes.size() / 2);
//     if (!disco.Listo())
//         GTEST_SKIP() << disco.Motivo();
//     ... disco.Ruta() ...
#pragma once

#include "MontajeAparte.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

class DiscoDefectuoso {
public:
    // The file holds `contenido`; about its first `legibles` bytes read (whole
    // blocks of 4 KiB), the rest does not.
    DiscoDefectuoso(const QByteArray& contenido, qint64 legibles) {
        if (geteuid() != 0)
            motivo_ = "a failing disk needs root";
        else
            listo_ = Construir(contenido, legibles);
    }
    ~DiscoDefectuoso() {
        // The mount first, so that the device's last close is this one.
        montaje_.reset();
        if (loop_ >= 0)
            ::close(loop_);
        if (imagen_ >= 0)
            ::close(imagen_);
    }
    DiscoDefectuoso(const DiscoDefectuoso&) = delete;
    DiscoDefectuoso& operator=(const DiscoDefectuoso&) = delete;

    bool Listo() const { return listo_; }
    const std::string& Motivo() const { return motivo_; }
    QString Ruta() const {
        const QString ruta = Punto() + QStringLiteral("/archivo");
        return montaje_ ? montaje_->Ruta(ruta) : ruta;
    }

private:
    static constexpr qint64 kBloque = 4096;
    static constexpr qint64 kImagen = qint64(64) << 20;

    static QByteArray Nombre(const QString& ruta) { return QFile::encodeName(ruta); }
    QString Imagen() const { return dir_.filePath(QStringLiteral("imagen")); }
    QString Punto() const { return dir_.filePath(QStringLiteral("disco")); }

    bool Fallo(const std::string& que) {
        motivo_ = que + ": " + std::strerror(errno);
        return false;
    }

    bool Construir(const QByteArray& contenido, qint64 legibles) {
        if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("disco")))
            return Fallo("cannot make a temporary folder");
        QFile imagen(Imagen());
        if (!imagen.open(QIODevice::WriteOnly) || !imagen.resize(kImagen))
            return Fallo("cannot make the disk image");
        imagen.close();
        QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4"));
        if (mkfs.isEmpty())
            mkfs =
                QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4"), {"/usr/sbin", "/sbin"});
        if (mkfs.isEmpty()) {
            motivo_ = "mkfs.ext4 is not installed";
            return false;
        }
        if (QProcess::execute(mkfs, {"-q", "-F", "-b", "4096", Imagen()}) != 0) {
            motivo_ = "mkfs.ext4 failed";
            return false;
        }
        imagen_ = ::open(Nombre(Imagen()).constData(), O_RDWR | O_CLOEXEC);
        if (imagen_ < 0)
            return Fallo("cannot open the disk image");
        if (!Enlazar())
            return false;
        ::unlink(Nombre(Imagen()).constData());
        montaje_.emplace(Punto(), QByteArray::fromStdString(dispositivo_), "ext4",
                         MS_NOSUID | MS_NODEV);
        if (!montaje_->Montado()) {
            motivo_ = montaje_->Motivo();
            return false;
        }
        const auto bloque = Escribir(contenido);
        if (!bloque)
            return false;
        // Nothing is written any more; the blocks from the cut on are gone.
        if (!montaje_->SoloLectura()) {
            motivo_ = montaje_->Motivo();
            return false;
        }
        const qint64 corte = (*bloque + legibles / kBloque) * kBloque;
        if (::ftruncate(imagen_, off_t(corte)) != 0 || ::ioctl(loop_, LOOP_SET_CAPACITY, 0) != 0)
            return Fallo("cannot cut the disk short");
        return FallaAMitad(legibles);
    }

    // A free loop device on the image, which lets go of it at its last close.
    bool Enlazar() {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0)
            return Fallo("no /dev/loop-control");
        // Another program may take the free device first.
        for (int intento = 0; intento < 20 && loop_ < 0; ++intento) {
            const int n = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (n < 0)
                break;
            const std::string dispositivo = "/dev/loop" + std::to_string(n);
            const int loop = ::open(dispositivo.c_str(), O_RDWR | O_CLOEXEC);
            if (loop < 0)
                break;
            loop_config configuracion{};
            configuracion.fd = __u32(imagen_);
            configuracion.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (::ioctl(loop, LOOP_CONFIGURE, &configuracion) == 0) {
                loop_ = loop;
                dispositivo_ = dispositivo;
            } else {
                ::close(loop);
            }
        }
        ::close(control);
        return loop_ >= 0 || Fallo("no free loop device");
    }

    // Writes the file, in one run of blocks, and drops it from the memory so that
    // the next read goes to the disk: the first block's number on the disk.
    std::optional<qint64> Escribir(const QByteArray& contenido) {
        const int fd = ::open(Nombre(Ruta()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 ||
            ::write(fd, contenido.constData(), size_t(contenido.size())) !=
                ssize_t(contenido.size()) ||
            ::fsync(fd) != 0) {
            Fallo("cannot write the file");
            if (fd >= 0)
                ::close(fd);
            return std::nullopt;
        }
        std::optional<qint64> primero;
        for (qint64 i = 0; i * kBloque < contenido.size(); ++i) {
            int b = int(i);
            if (::ioctl(fd, FIBMAP, &b) != 0 || b <= 0 || (primero && b != *primero + i)) {
                motivo_ = "the file's blocks do not lie in one run";
                ::close(fd);
                return std::nullopt;
            }
            if (!primero)
                primero = b;
        }
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
        return primero;
    }

    // Whether a plain read gives part of the file and then the error.
    bool FallaAMitad(qint64 legibles) {
        const int fd = ::open(Nombre(Ruta()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return Fallo("cannot open the file on the cut disk");
        char bloque[1 << 16];
        qint64 leidos = 0;
        ssize_t n = 0;
        while ((n = ::read(fd, bloque, sizeof bloque)) > 0)
            leidos += n;
        const int error = errno;
        ::close(fd);
        if (n < 0 && error == EIO && leidos > 0 && leidos <= legibles)
            return true;
        motivo_ = "the cut disk read " + std::to_string(leidos) + " bytes, then " +
                  (n == 0 ? std::string("the end") : std::string(std::strerror(error)));
        return false;
    }

    QTemporaryDir dir_;
    int imagen_ = -1;
    int loop_ = -1;
    std::string dispositivo_;
    std::optional<MontajeAparte> montaje_;
    bool listo_ = false;
    std::string motivo_;
};
