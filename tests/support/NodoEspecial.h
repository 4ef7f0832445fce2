// A node that is no plain file, made at a path in the test's own folder, where
// a user may point a save: a pipe, a link to a pipe, a unix socket, a folder,
// two links that lead to each other, or, as root, a character device with the
// numbers of /dev/null. The test asks
// afterwards whether the path still holds that very node. Where the node cannot
// be made the test is skipped with the reason:
//
//     NodoEspecial nodo(ruta, Nodo::Dispositivo);
//     if (!nodo.Hecho())
//         GTEST_SKIP() << nodo.Motivo();
//
// Nothing here opens the node: opening a pipe to write waits for a reader.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

enum class Nodo { Tuberia, EnlaceATuberia, Socket, Dispositivo, Carpeta, BucleDeEnlaces };

// Every kind, for a parameterised test, and the kind's name in the test's name.
constexpr Nodo kNodosEspeciales[] = {Nodo::Tuberia,     Nodo::EnlaceATuberia, Nodo::Socket,
                                     Nodo::Dispositivo, Nodo::Carpeta,        Nodo::BucleDeEnlaces};
inline std::string NombreNodo(Nodo nodo) {
    switch (nodo) {
    case Nodo::Tuberia:
        return "Tuberia";
    case Nodo::EnlaceATuberia:
        return "EnlaceATuberia";
    case Nodo::Socket:
        return "Socket";
    case Nodo::Dispositivo:
        return "Dispositivo";
    case Nodo::Carpeta:
        return "Carpeta";
    case Nodo::BucleDeEnlaces:
        return "BucleDeEnlaces";
    }
    return "?";
}
inline void PrintTo(Nodo nodo, std::ostream* os) {
    *os << NombreNodo(nodo);
}

class NodoEspecial {
public:
    NodoEspecial(const QString& ruta, Nodo nodo) : ruta_(QFile::encodeName(ruta)) {
        const char* r = ruta_.constData();
        switch (nodo) {
        case Nodo::Tuberia:
            Hacer(::mkfifo(r, 0644), "mkfifo");
            break;
        case Nodo::EnlaceATuberia: {
            const QByteArray tuberia = ruta_ + ".tuberia";
            if (Hacer(::mkfifo(tuberia.constData(), 0644), "mkfifo"))
                Hacer(::symlink(tuberia.constData(), r), "symlink");
            break;
        }
        case Nodo::Socket: {
            sockaddr_un direccion{};
            direccion.sun_family = AF_UNIX;
            if (size_t(ruta_.size()) >= sizeof direccion.sun_path) {
                motivo_ = "the folder's path is too long for a socket";
                return;
            }
            std::memcpy(direccion.sun_path, r, size_t(ruta_.size()) + 1);
            socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (Hacer(socket_ < 0 ? -1 : 0, "socket"))
                Hacer(::bind(socket_, reinterpret_cast<const sockaddr*>(&direccion),
                             sizeof direccion),
                      "bind");
            break;
        }
        case Nodo::Dispositivo:
            if (::geteuid() != 0) {
                motivo_ = "making a device node needs root";
                return;
            }
            Hacer(::mknod(r, S_IFCHR | 0666, makedev(1, 3)), "mknod");
            break;
        case Nodo::Carpeta:
            Hacer(::mkdir(r, 0755), "mkdir");
            break;
        case Nodo::BucleDeEnlaces: {
            const QByteArray otro = ruta_ + ".otro";
            if (Hacer(::symlink(otro.constData(), r), "symlink"))
                Hacer(::symlink(r, otro.constData()), "symlink");
            bucle_ = true;
            break;
        }
        }
        hecho_ = motivo_.empty() && ::lstat(r, &enlace_) == 0 && Destino(destino_);
    }
    ~NodoEspecial() {
        if (socket_ >= 0)
            ::close(socket_);
    }
    NodoEspecial(const NodoEspecial&) = delete;
    NodoEspecial& operator=(const NodoEspecial&) = delete;

    bool Hecho() const { return hecho_; }
    const std::string& Motivo() const { return motivo_; }

    // The path, and what a link there leads to, are the nodes made.
    bool Sigue() const {
        struct stat enlace, destino{};
        return ::lstat(ruta_.constData(), &enlace) == 0 && Destino(destino) &&
               Igual(enlace, enlace_) && Igual(destino, destino_);
    }

private:
    bool Hacer(int resultado, const char* llamada) {
        if (resultado != 0)
            motivo_ = std::string(llamada) + ": " + std::strerror(errno);
        return resultado == 0;
    }
    // What the path leads to; for a loop, that it still leads nowhere.
    bool Destino(struct stat& destino) const {
        const bool leido = ::stat(ruta_.constData(), &destino) == 0;
        return bucle_ ? !leido && errno == ELOOP : leido;
    }
    static bool Igual(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode &&
               a.st_rdev == b.st_rdev;
    }

    QByteArray ruta_;
    int socket_ = -1;
    bool bucle_ = false;
    bool hecho_ = false;
    std::string motivo_;
    struct stat enlace_ {};
    struct stat destino_ {};
};
