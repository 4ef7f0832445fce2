// A write lease on a file, held by the test as another program would hold it
// (Samba, an NFS server, a file-sync tool): anyone else's open of the file waits
// until the lease breaks, the kernel's lease break time (45 s by default),
// unless it asks not to wait. The lease breaks by a signal to its holder, which
// is ignored while the lease lives. Where leases cannot be taken, the test is
// skipped with the reason:
//
//     ArriendoArchivo arriendo(ruta);
//     if (!arriendo.Tomado())
//         GTEST_SKIP() << arriendo.Motivo();
#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

class ArriendoArchivo {
public:
    // The file must exist, belong to the test and be open nowhere else.
    explicit ArriendoArchivo(const QString& ruta) {
        anterior_ = std::signal(SIGIO, SIG_IGN);
        fd_ = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0 || ::fcntl(fd_, F_SETLEASE, F_WRLCK) != 0)
            motivo_ = std::string("cannot take a write lease: ") + std::strerror(errno);
        else
            tomado_ = true;
    }
    ~ArriendoArchivo() {
        if (fd_ >= 0)
            ::close(fd_);
        std::signal(SIGIO, anterior_);
    }
    ArriendoArchivo(const ArriendoArchivo&) = delete;
    ArriendoArchivo& operator=(const ArriendoArchivo&) = delete;

    bool Tomado() const { return tomado_; }
    const std::string& Motivo() const { return motivo_; }

private:
    int fd_ = -1;
    bool tomado_ = false;
    std::string motivo_;
    void (*anterior_)(int) = SIG_DFL;
};
