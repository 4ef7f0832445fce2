#include "platform/LecturaArchivo.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

// The first reads ask for this much; a file's size, once known, for all of it.
constexpr qsizetype kBloque = qsizetype(64) << 10;
// No single read asks for more.
constexpr qsizetype kLecturaMaxima = qsizetype(1) << 30;

} // namespace

qint64 LeerDelSistema(int fd, char* destino, qint64 cuantos) {
#if defined(Q_OS_UNIX)
    return qint64(::read(fd, destino, size_t(cuantos)));
#else
    Q_UNUSED(fd);
    Q_UNUSED(destino);
    Q_UNUSED(cuantos);
    return -1;
#endif
}

#if defined(Q_OS_UNIX)

LecturaArchivo::LecturaArchivo(const QString& ruta, FuncionLectura leer) : leer_(std::move(leer)) {
    const QByteArray nombre = QFile::encodeName(ruta);
    // Opening a device can act on it (a tape rewinds): only what looks like a
    // plain file is opened at all.
    struct stat st;
    if (::stat(nombre.constData(), &st) != 0) {
        problema_ = errno == ENOENT || errno == ENOTDIR ? ProblemaLectura::NoExiste
                                                        : ProblemaLectura::NoSeLee;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        problema_ = ProblemaLectura::NoEsArchivo;
        return;
    }
    // Without O_NONBLOCK, opening a file another program holds under a lease
    // waits until the lease breaks, tens of seconds.
    fd_ = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        // A lease makes the opening answer EWOULDBLOCK.
        problema_ = errno == ENOENT        ? ProblemaLectura::NoExiste
                    : errno == EWOULDBLOCK ? ProblemaLectura::EnUso
                                           : ProblemaLectura::NoSeLee;
        return;
    }
    // The path may have changed between the look and the opening.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        problema_ = ProblemaLectura::NoEsArchivo;
        return;
    }
    // The flag is for the opening alone: on a network or FUSE file system a read
    // under it may answer EAGAIN, which would fail the whole file.
    const int banderas = ::fcntl(fd_, F_GETFL);
    if (banderas < 0 || ::fcntl(fd_, F_SETFL, banderas & ~O_NONBLOCK) != 0) {
        problema_ = ProblemaLectura::NoSeLee;
        return;
    }
    tamano_ = qint64(st.st_size);
}

LecturaArchivo::~LecturaArchivo() {
    if (fd_ >= 0)
        ::close(fd_);
}

#else

// Elsewhere, a plain file through QFile, whose open does not wait.
LecturaArchivo::LecturaArchivo(const QString& ruta, FuncionLectura leer) {
    Q_UNUSED(leer);
    const QFileInfo info(ruta);
    if (!info.exists())
        problema_ = ProblemaLectura::NoExiste;
    else if (!info.isFile())
        problema_ = ProblemaLectura::NoEsArchivo;
    QFile archivo(ruta);
    if (problema_ == ProblemaLectura::Ninguno && !archivo.open(QIODevice::ReadOnly))
        problema_ = ProblemaLectura::NoSeLee;
    if (problema_ != ProblemaLectura::Ninguno)
        return;
    tamano_ = archivo.size();
    bytes_ = archivo.readAll();
    terminado_ = true;
    if (archivo.error() != QFileDevice::NoError || archivo.size() != bytes_.size()) {
        problema_ = ProblemaLectura::NoSeLee;
        bytes_.clear();
    }
}

LecturaArchivo::~LecturaArchivo() = default;

#endif

bool LecturaArchivo::LeerHasta(qsizetype cuantos) {
    // Room for the whole file at once, and one more byte so that its end shows
    // without growing the buffer; never for more than is asked.
    if (problema_ == ProblemaLectura::Ninguno && !terminado_ && tamano_ >= 0 &&
        tamano_ < std::numeric_limits<qsizetype>::max() / 2)
        bytes_.reserve(std::min(qsizetype(tamano_) + 1, cuantos));
    while (problema_ == ProblemaLectura::Ninguno && !terminado_ && bytes_.size() < cuantos) {
        const qsizetype antes = bytes_.size();
        if (bytes_.capacity() <= antes)
            bytes_.reserve(std::max(kBloque, antes * 2));
        const qsizetype pedidos =
            std::min(std::min(cuantos, bytes_.capacity()) - antes, kLecturaMaxima);
        bytes_.resize(antes + pedidos);
        errno = 0;
        const qint64 leidos = leer_(fd_, bytes_.data() + antes, pedidos);
        bytes_.resize(antes + std::max<qint64>(leidos, 0));
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos < 0) {
            // Any failure, after however much was read, fails the whole read.
            problema_ = ProblemaLectura::NoSeLee;
            bytes_.clear();
        } else if (leidos == 0) {
            terminado_ = true;
        }
    }
    return problema_ == ProblemaLectura::Ninguno;
}

bool LecturaArchivo::LeerTodo() {
    return LeerHasta(std::numeric_limits<qsizetype>::max());
}

std::optional<QByteArray> LeerArchivoEntero(const QString& ruta, ProblemaLectura* problema,
                                            FuncionLectura leer) {
    LecturaArchivo archivo(ruta, std::move(leer));
    const bool leido = archivo.LeerTodo();
    if (problema)
        *problema = archivo.Problema();
    return leido ? std::optional<QByteArray>(archivo.Bytes()) : std::nullopt;
}
