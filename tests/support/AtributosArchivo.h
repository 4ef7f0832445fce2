// What a file carries besides its bytes, for the tests that check a save keeps
// it: owner, group and mode, and extended attributes, a user's own or an access
// control list. Setting an attribute says why it could not, for the test to skip
// where the file system refuses it:
//
//     const std::string motivo = FijarAtributo(ruta, "user.planzor", "nota");
//     if (!motivo.empty())
//         GTEST_SKIP() << motivo;
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/xattr.h>

struct DuenoArchivo {
    uid_t usuario;
    gid_t grupo;
    mode_t modo; // the permission bits alone
    bool operator==(const DuenoArchivo& o) const {
        return usuario == o.usuario && grupo == o.grupo && modo == o.modo;
    }
};

inline std::optional<DuenoArchivo> LeerDueno(const QString& ruta) {
    struct stat s;
    if (::stat(QFile::encodeName(ruta).constData(), &s) != 0)
        return std::nullopt;
    return DuenoArchivo{s.st_uid, s.st_gid, mode_t(s.st_mode & 07777)};
}

// Empty when set, else why not.
inline std::string FijarAtributo(const QString& ruta, const char* nombre, const QByteArray& valor) {
    if (::setxattr(QFile::encodeName(ruta).constData(), nombre, valor.constData(),
                   size_t(valor.size()), 0) == 0)
        return {};
    return std::string("setxattr ") + nombre + ": " + std::strerror(errno);
}

inline std::optional<QByteArray> LeerAtributo(const QString& ruta, const char* nombre) {
    const QByteArray r = QFile::encodeName(ruta);
    const ssize_t n = ::getxattr(r.constData(), nombre, nullptr, 0);
    if (n < 0)
        return std::nullopt;
    QByteArray valor(int(n), '\0');
    if (::getxattr(r.constData(), nombre, valor.data(), size_t(n)) != n)
        return std::nullopt;
    return valor;
}

// An access control list, as the kernel stores it in "system.posix_acl_access":
// the owner may read and write, user `usuario` may read (and write, where
// `escribe`), the group read, the mask what the user may, others nothing.
// Entries in the order of their tags.
inline QByteArray ListaDeAcceso(uint32_t usuario, bool escribe = false) {
    QByteArray b;
    const auto u16 = [&](uint16_t v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto u32 = [&](uint32_t v) {
        u16(uint16_t(v & 0xffff));
        u16(uint16_t(v >> 16));
    };
    const auto entrada = [&](uint16_t etiqueta, uint16_t permisos, uint32_t id) {
        u16(etiqueta);
        u16(permisos);
        u32(id);
    };
    constexpr uint32_t kSinId = 0xffffffff;
    const uint16_t suyos = escribe ? 6 : 4;
    u32(2);                        // the format's version
    entrada(0x01, 6, kSinId);      // the owner
    entrada(0x02, suyos, usuario); // a named user
    entrada(0x04, 4, kSinId);      // the group
    entrada(0x10, suyos, kSinId);  // the mask
    entrada(0x20, 0, kSinId);      // others
    return b;
}
