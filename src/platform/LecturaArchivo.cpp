#include "platform/LecturaArchivo.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <limits>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <sys/vfs.h>
#endif
#else
#include <QFileInfo>
#endif

namespace {

// The first reads ask for this much; a file's size, once known, for all of it.
constexpr qsizetype kBloque = qsizetype(64) << 10;
// No single read asks for more.
constexpr qsizetype kLecturaMaxima = qsizetype(1) << 30;

#if defined(Q_OS_LINUX)
// A path or an open file on one of the kernel's own file systems.
bool DelNucleo(const char* ruta) {
    struct statfs fs;
    return ::statfs(ruta, &fs) == 0 && SistemaDelNucleo(qint64(fs.f_type));
}
bool DelNucleo(int fd) {
    struct statfs fs;
    return ::fstatfs(fd, &fs) == 0 && SistemaDelNucleo(qint64(fs.f_type));
}
#endif

} // namespace

bool SistemaDelNucleo(qint64 tipo) {
    // The kernel's magic numbers, linux/magic.h and the file systems' sources.
    static constexpr quint32 kTipos[] = {
        0x9fa0,     // proc
        0x62656572, // sysfs
        0x64626720, // debugfs
        0x74726163, // tracefs
        0x73636673, // securityfs
        0x0027e0eb, // cgroup
        0x63677270, // cgroup2
        0x62656570, // configfs
        0x1cd1,     // devpts
        0xcafe4a11, // bpf
        0x6165676c, // pstore
        0xde5e81e4, // efivarfs
        0x42494e4d, // binfmt_misc
        0xf97cff8c, // selinuxfs
        0x43415d53, // smackfs
        0x65735543, // fusectl
        0x6e736673, // nsfs
    };
    // f_type is a signed long: on a 32-bit system the larger numbers come
    // negative, and only their 32 bits tell them.
    return std::find(std::begin(kTipos), std::end(kTipos), quint32(tipo)) != std::end(kTipos);
}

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
        // Links that lead to each other lead to no file, whoever reads them.
        problema_ = errno == ENOENT || errno == ENOTDIR ? ProblemaLectura::NoExiste
                    : errno == ELOOP                    ? ProblemaLectura::NoEsArchivo
                                                        : ProblemaLectura::NoSeLee;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        problema_ = ProblemaLectura::NoEsArchivo;
        return;
    }
#if defined(Q_OS_LINUX)
    // Reads of the kernel's files wait for what it has to tell (/proc/kmsg for
    // ever) and take it from others: they are not even opened.
    if (DelNucleo(nombre.constData())) {
        problema_ = ProblemaLectura::NoEsArchivo;
        return;
    }
#endif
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
#if defined(Q_OS_LINUX)
    if (DelNucleo(fd_)) {
        problema_ = ProblemaLectura::NoEsArchivo;
        return;
    }
#endif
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

bool LecturaArchivo::Releer() {
    if (problema_ != ProblemaLectura::Ninguno)
        return false;
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        problema_ = ProblemaLectura::NoSeLee;
        bytes_.clear();
        return false;
    }
    Olvidar();
    terminado_ = false;
    return true;
}

#else

// Elsewhere, a plain file through QFile, whose open does not wait.
LecturaArchivo::LecturaArchivo(const QString& ruta, FuncionLectura leer) : ruta_(ruta) {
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

bool LecturaArchivo::Releer() {
    if (problema_ != ProblemaLectura::Ninguno)
        return false;
    LecturaArchivo otra(ruta_);
    problema_ = otra.problema_;
    bytes_ = std::move(otra.bytes_);
    return problema_ == ProblemaLectura::Ninguno;
}

#endif

void LecturaArchivo::Olvidar() {
    // The room stays for what comes next.
    bytes_.resize(0);
}

bool LecturaArchivo::LeerUnaVez(qsizetype hasta) {
    const qsizetype antes = bytes_.size();
    if (bytes_.capacity() <= antes)
        bytes_.reserve(std::max(kBloque, antes * 2));
    const qsizetype pedidos = std::min(std::min(hasta, bytes_.capacity()) - antes, kLecturaMaxima);
    bytes_.resize(antes + pedidos);
    errno = 0;
    const qint64 leidos = leer_(fd_, bytes_.data() + antes, pedidos);
    bytes_.resize(antes + std::max<qint64>(leidos, 0));
    if (leidos < 0 && errno == EINTR)
        return false;
    if (leidos < 0) {
        // Any failure, after however much was read, fails the whole read.
        problema_ = ProblemaLectura::NoSeLee;
        bytes_.clear();
    } else if (leidos == 0) {
        terminado_ = true;
    }
    return true;
}

bool LecturaArchivo::LeerHasta(qsizetype cuantos) {
    // Room for the whole file at once, and one more byte so that its end shows
    // without growing the buffer; never for more than is asked.
    if (problema_ == ProblemaLectura::Ninguno && !terminado_ && tamano_ >= 0 &&
        tamano_ < std::numeric_limits<qsizetype>::max() / 2)
        bytes_.reserve(std::min(qsizetype(tamano_) + 1, cuantos));
    while (problema_ == ProblemaLectura::Ninguno && !terminado_ && bytes_.size() < cuantos)
        LeerUnaVez(cuantos);
    return problema_ == ProblemaLectura::Ninguno;
}

bool LecturaArchivo::LeerMas() {
    const qsizetype hasta = bytes_.size() + kBloque;
    while (problema_ == ProblemaLectura::Ninguno && !terminado_ && !LeerUnaVez(hasta)) {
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
