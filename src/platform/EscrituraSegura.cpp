#include "platform/EscrituraSegura.h"

#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <sys/xattr.h>
#endif
#else
#include <QSaveFile>
#endif

namespace {

#if defined(Q_OS_UNIX)

// The kernel's own limit on the links followed in one path.
constexpr int kEnlacesMaximos = 40;

// The file a save at `ruta` replaces: through links, the one they lead to, so
// that a link stays a link. Empty when the links never end.
QString Destino(const QString& ruta) {
    QFileInfo info(ruta);
    for (int i = 0; i < kEnlacesMaximos && info.isSymLink(); ++i)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QString() : info.absoluteFilePath();
}

// A new file beside `destino`, under a name that fits the folder however long
// the target's own is: that name with a random ending, the name cut (between
// two letters) to leave room for the ending. -1 when none can be made.
int CrearTemporal(const QString& destino, mode_t modo, QByteArray& temporal) {
    const QFileInfo info(destino);
    const QByteArray carpeta = QFile::encodeName(info.absolutePath());
    QByteArray nombre = QFile::encodeName(info.fileName());
    long maximo = ::pathconf(carpeta.constData(), _PC_NAME_MAX);
    if (maximo <= 0)
        maximo = NAME_MAX;
    static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int kFinal = 7; // a dot and six letters
    if (nombre.size() + kFinal > maximo) {
        int corte = qMax(0, int(maximo) - kFinal);
        while (corte > 0 && (uchar(nombre[corte]) & 0xC0) == 0x80)
            --corte;
        nombre.truncate(corte);
    }
    for (int intento = 0; intento < 100; ++intento) {
        temporal = carpeta + '/' + nombre + '.';
        for (int i = 1; i < kFinal; ++i)
            temporal += kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)];
        const int fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool EscribirTodo(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    for (qint64 falta = bytes.size(); falta > 0;) {
        const ssize_t n = ::write(fd, p, size_t(falta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        falta -= n;
    }
    return true;
}

// What the old file carried besides its bytes, given to the new one as far as
// the system lets this user: what it refuses is left as the new file has it.
void HeredarDelAnterior(const QByteArray& anterior, const struct stat& viejo, int fd) {
    // Another user's file stays theirs when root saves it; anyone else may at
    // least give back a group of theirs.
    if (::fchown(fd, viejo.st_uid, viejo.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), viejo.st_gid);
#if defined(Q_OS_LINUX)
    // After the owner: a change of owner drops some attributes. Access control
    // lists are attributes too.
    const ssize_t largo = ::listxattr(anterior.constData(), nullptr, 0);
    QByteArray nombres(int(qMax<ssize_t>(largo, 0)), '\0');
    if (largo > 0 &&
        ::listxattr(anterior.constData(), nombres.data(), size_t(nombres.size())) == largo) {
        for (const QByteArray& nombre : nombres.split('\0')) {
            if (nombre.isEmpty())
                continue;
            const ssize_t n = ::getxattr(anterior.constData(), nombre.constData(), nullptr, 0);
            QByteArray valor(int(qMax<ssize_t>(n, 0)), '\0');
            if (n >= 0 && ::getxattr(anterior.constData(), nombre.constData(), valor.data(),
                                     size_t(valor.size())) == n)
                (void)::fsetxattr(fd, nombre.constData(), valor.constData(), size_t(n), 0);
        }
    }
#else
    Q_UNUSED(anterior);
#endif
    // Last: a change of owner clears the set-id bits.
    (void)::fchmod(fd, viejo.st_mode & 07777);
}

bool Reemplazar(const QString& ruta, const QByteArray& bytes) {
    // Links that lead to each other, or nowhere a name can reach, are no file to
    // replace: the rename would put a plain file in the place of the link.
    const QString destino = Destino(ruta);
    struct stat viejo;
    const QByteArray anterior = QFile::encodeName(destino);
    const bool existe = !destino.isEmpty() && ::stat(anterior.constData(), &viejo) == 0;
    if (destino.isEmpty() || (!existe && errno != ENOENT))
        return false;
    // Until it takes the old file's mode the new one is its writer's alone: the
    // old one may have been private.
    QByteArray temporal;
    const int fd = CrearTemporal(destino, existe ? S_IRUSR | S_IWUSR : 0666, temporal);
    if (fd < 0)
        return false;
    bool escrito = EscribirTodo(fd, bytes);
    if (escrito && existe)
        HeredarDelAnterior(anterior, viejo, fd);
    // Some file systems only report a lack of space when the data reach the disk,
    // or when the file is closed.
    escrito = escrito && ::fsync(fd) == 0;
    escrito = ::close(fd) == 0 && escrito;
    if (escrito && ::rename(temporal.constData(), anterior.constData()) == 0)
        return true;
    ::unlink(temporal.constData());
    return false;
}

#else

bool Reemplazar(const QString& ruta, const QByteArray& bytes) {
    QSaveFile archivo(ruta);
    // Unbuffered, so that a full disk shows in write() itself: commit() flushes a
    // buffer of its own, and a flush that fails there still renames the cut file
    // over the old one and reports success.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (archivo.write(bytes) != bytes.size() || !archivo.flush()) {
        archivo.cancelWriting();
        return false;
    }
    return archivo.commit();
}

#endif

} // namespace

bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes) {
    // A file marked read-only stays, whoever runs the program: the rename that
    // replaces it needs only a writable folder.
    const QFileInfo info(ruta);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    // A pipe, a socket or a device, even behind a link, is no file to replace:
    // the rename would put a plain file in its place. Told without opening it,
    // which for a pipe would wait for a reader.
    if (info.exists() && !info.isFile())
        return false;
    return Reemplazar(ruta, bytes);
}
