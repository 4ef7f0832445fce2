// A file system mounted for a test in a mount namespace of its own, held by a
// child process: the kernel drops the mount when that process ends, and the
// process ends with the test however the test ends (a failed check, a crash,
// CTest's time limit), so nothing stays mounted on the machine. The test reaches
// the mount's files through the child's root, /proc/<child>/root. Mounting needs
// root; where it cannot be done, Motivo() says why.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

class MontajeAparte {
public:
    // `fuente` of type `tipo` mounted on the folder `punto`, an absolute path.
    MontajeAparte(const QString& punto, const QByteArray& fuente, const char* tipo,
                  unsigned long opciones, const QByteArray& datos = {})
        : punto_(QFile::encodeName(punto)) {
        if (::geteuid() != 0) {
            motivo_ = "mounting needs root";
            return;
        }
        int canal[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, canal) != 0) {
            Fallo("cannot make a channel to the mount's process");
            return;
        }
        const pid_t padre = ::getpid();
        hijo_ = ::fork();
        if (hijo_ == 0) {
            ::close(canal[0]);
            Sostener(padre, canal[1], punto_.constData(), fuente.constData(), tipo, opciones,
                     datos.isNull() ? nullptr : datos.constData());
        }
        ::close(canal[1]);
        canal_ = canal[0];
        if (hijo_ < 0) {
            Fallo("cannot start the mount's process");
            return;
        }
        const int error = Respuesta();
        if (error != 0) {
            errno = error;
            Fallo(std::string("cannot mount ") + tipo);
            return;
        }
        montado_ = true;
    }
    ~MontajeAparte() {
        if (hijo_ > 0) {
            ::kill(hijo_, SIGKILL);
            while (::waitpid(hijo_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        if (canal_ >= 0)
            ::close(canal_);
    }
    MontajeAparte(const MontajeAparte&) = delete;
    MontajeAparte& operator=(const MontajeAparte&) = delete;

    bool Montado() const { return montado_; }
    const std::string& Motivo() const { return motivo_; }

    // How this process reaches `ruta`, an absolute path, as the mount's process
    // sees it.
    QString Ruta(const QString& ruta) const {
        return QStringLiteral("/proc/%1/root").arg(hijo_) + ruta;
    }

    // From now on nothing on the mount can change, not even as root; or why not.
    bool SoloLectura() {
        const char orden = 'r';
        if (!montado_ || ::send(canal_, &orden, 1, MSG_NOSIGNAL) != 1)
            return Fallo("the mount's process is gone");
        const int error = Respuesta();
        errno = error;
        return error == 0 || Fallo("cannot make the mount read-only");
    }

private:
    // The mount's process: system calls alone, as a fork of a process with
    // threads allows.
    [[noreturn]] static void Sostener(pid_t padre, int canal, const char* punto, const char* fuente,
                                      const char* tipo, unsigned long opciones, const char* datos) {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != padre)
            ::_exit(1);
        // Holding no file of the test's, such as a loop device it would let go.
        if (::dup2(canal, 3) == 3)
            canal = 3;
        ::close_range(unsigned(canal) + 1, ~0u, 0);
        // Mounts made here stay here; the machine's unmounts still reach here.
        int error = 0;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0 ||
            ::mount(fuente, punto, tipo, opciones, datos) != 0)
            error = errno;
        // Each order after the answer asks for the mount read-only.
        for (char orden; ::write(canal, &error, sizeof error) == ssize_t(sizeof error) &&
                         ::read(canal, &orden, 1) == 1;)
            error =
                ::mount(nullptr, punto, nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0 ? 0 : errno;
        ::_exit(0);
    }

    // The mount's process's answer: 0, or the error.
    int Respuesta() {
        int error = 0;
        ssize_t n;
        while ((n = ::read(canal_, &error, sizeof error)) < 0 && errno == EINTR) {
        }
        return n == ssize_t(sizeof error) ? error : ECHILD;
    }

    bool Fallo(const std::string& que) {
        motivo_ = que + ": " + std::strerror(errno);
        return false;
    }

    QByteArray punto_;
    pid_t hijo_ = -1;
    int canal_ = -1;
    bool montado_ = false;
    std::string motivo_;
};
