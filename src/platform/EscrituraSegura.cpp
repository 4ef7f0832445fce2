// On Unix this replaces QSaveFile. What QSaveFile gave, kept, each with its test:
// - whole or not at all: the bytes go to a new file in the target's folder, and a
//   rename puts it in place; whatever fails before, the old file is as it was and
//   no temporary file is left (EscrituraConLlamadaFallida, EnUnDiscoLleno...);
// - every error of write, fsync and close is seen before the rename, and the
//   bytes are synced before it (EscrituraConLlamadaFallida, EscrituraVigilada);
// - a target that this user may not write is refused (EscrituraDeUsuario), and
//   so is one marked read-only, even for root (UnArchivoDeSoloLectura...);
// - through a link the file it leads to is replaced, and the link stays
//   (ATravesDeUnEnlace..., EscrituraPorEnlaces);
// - the new file keeps the old one's permissions, or takes those the user's mask
//   leaves (ElArchivoConserva..., UnArchivoNuevoTomaLosPermisosDeLaMascara).
// Added:
// - the temporary file has no name while it is written (O_TMPFILE), so that a
//   save killed then leaves nothing; it is named, to fit the folder, just before
//   the rename (EscrituraInterrumpida, EscrituraConNombreLargo); where the file
//   system cannot do that, a named one as before (EscrituraSinArchivoSinNombre);
// - the folder is synced after the rename, so that a power cut cannot bring the
//   old file back (EscrituraVigilada);
// - permission bits only, never set-id or sticky (EscrituraConModoEspecial), and
//   the owner, group and extended attributes where the system allows
//   (ElArchivoConserva..., EscrituraConAtributo);
// - links are followed as the kernel follows them, a loop refused
//   (EscrituraPorEnlaces, EscrituraSobreNodo);
// - a folder, pipe, socket or device at the path is refused, never replaced
//   (EscrituraSobreNodo).
#include "platform/EscrituraSegura.h"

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
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace {

#if defined(Q_OS_UNIX)

// The kernel's own limit on the links followed in one path.
constexpr int kEnlacesMaximos = 40;

// Where a save lands: the folder the file is in, held open so that every step
// works in that very folder, and the file's name there. `ruta` reaches the file
// by name too.
struct Destino {
    int carpeta = -1;
    QByteArray nombre;
    QByteArray ruta;

    Destino() = default;
    Destino(const Destino&) = delete;
    Destino& operator=(const Destino&) = delete;
    ~Destino() {
        if (carpeta >= 0)
            ::close(carpeta);
    }
};

// Follows the links at the path's end as the kernel does: a relative target from
// the folder the link is in, which is where the path's folder part leads, links
// and ".." in it included; so a path is never cleaned as text. False when the
// links never end, or lead where no file can be.
bool BuscarDestino(QByteArray ruta, Destino& d) {
    for (int enlaces = 0;; ++enlaces) {
        const int barra = int(ruta.lastIndexOf('/'));
        const QByteArray carpeta = barra < 0 ? QByteArray(".") : ruta.left(qMax(barra, 1));
        const QByteArray nombre = ruta.mid(barra + 1);
        if (nombre.isEmpty() || nombre == "." || nombre == "..")
            return false;
        const int fd = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat s;
        if (::fstatat(fd, nombre.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(s.st_mode)) {
            d.carpeta = fd;
            d.nombre = nombre;
            d.ruta = ruta;
            return true;
        }
        QByteArray destino(PATH_MAX, '\0');
        const ssize_t n =
            ::readlinkat(fd, nombre.constData(), destino.data(), size_t(destino.size()));
        ::close(fd);
        if (n <= 0 || n >= destino.size() || enlaces == kEnlacesMaximos)
            return false;
        destino.truncate(int(n));
        ruta = destino.startsWith('/') || barra < 0 ? destino : ruta.left(barra + 1) + destino;
    }
}

// Whether this user may replace what stands at the path. A pipe, a socket or a
// device is no file to replace: the rename would put a plain file in its place;
// told without opening it, which for a pipe would wait for a reader. A file marked
// read-only stays, whoever runs the program. And the rename needs only a writable
// folder, so the file itself is asked about, for this user's ids, groups and
// access lists: the owner's leave is not this user's.
bool SePuedeReemplazar(const Destino& d, const struct stat& s) {
    return S_ISREG(s.st_mode) && (s.st_mode & S_IWUSR) &&
           ::faccessat(d.carpeta, d.nombre.constData(), W_OK, AT_EACCESS) == 0;
}

// A name beside the target for the new file, that fits the folder however long
// the target's own is: that name with a random ending, the name cut (between two
// letters) to leave room for the ending.
QByteArray NombreTemporal(const Destino& d) {
    QByteArray nombre = d.nombre;
    long maximo = ::fpathconf(d.carpeta, _PC_NAME_MAX);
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
    nombre += '.';
    for (int i = 1; i < kFinal; ++i)
        nombre += kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)];
    return nombre;
}

// A new named file beside the target: -1 when none can be made.
int CrearConNombre(const Destino& d, mode_t modo, QByteArray& temporal,
                   const LlamadasEscritura& llamadas) {
    for (int intento = 0; intento < 100; ++intento) {
        temporal = NombreTemporal(d);
        const int fd = llamadas.abrir(d.carpeta, temporal.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

#if defined(O_TMPFILE)
// Gives the file without a name a name beside the target: through the path /proc
// shows it at, or, with no /proc, its descriptor, where the system lets this user.
int Nombrar(int fd, const Destino& d, QByteArray& temporal, const LlamadasEscritura& llamadas) {
    const QByteArray enProc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int intento = 0; intento < 100; ++intento) {
        temporal = NombreTemporal(d);
        int r = llamadas.enlazar(AT_FDCWD, enProc.constData(), d.carpeta, temporal.constData(),
                                 AT_SYMLINK_FOLLOW);
        if (r != 0 && errno == ENOENT)
            r = llamadas.enlazar(fd, "", d.carpeta, temporal.constData(), AT_EMPTY_PATH);
        if (r == 0 || errno != EEXIST)
            return r;
    }
    return -1;
}

// The file system cannot make a file without a name (older kernels take the flag
// for a folder's), or this process cannot name one: a named file may do.
bool SinNombreNoSePuede(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT ||
           error == EPERM || error == EXDEV;
}
#endif

bool EscribirTodo(int fd, const QByteArray& bytes, const LlamadasEscritura& llamadas) {
    const char* p = bytes.constData();
    for (qint64 falta = bytes.size(); falta > 0;) {
        const ssize_t n = llamadas.escribir(fd, p, size_t(falta));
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
    const ssize_t largo = ::llistxattr(anterior.constData(), nullptr, 0);
    QByteArray nombres(int(qMax<ssize_t>(largo, 0)), '\0');
    if (largo > 0 &&
        ::llistxattr(anterior.constData(), nombres.data(), size_t(nombres.size())) == largo) {
        for (const QByteArray& nombre : nombres.split('\0')) {
            if (nombre.isEmpty())
                continue;
            const ssize_t n = ::lgetxattr(anterior.constData(), nombre.constData(), nullptr, 0);
            QByteArray valor(int(qMax<ssize_t>(n, 0)), '\0');
            if (n >= 0 && ::lgetxattr(anterior.constData(), nombre.constData(), valor.data(),
                                      size_t(valor.size())) == n)
                (void)::fsetxattr(fd, nombre.constData(), valor.constData(), size_t(n), 0);
        }
    }
#else
    Q_UNUSED(anterior);
#endif
    // Last, as an access list changes the mode. The permission bits alone: a
    // drawing is no program, and set-id or sticky bits on it were never meant.
    (void)::fchmod(fd, viejo.st_mode & 0777);
}

enum class Intento { Hecho, Fallido, SinNombreNoSePuede };

// One try at the save, with a temporary file without a name or with one.
Intento Intentar(const Destino& d, const struct stat* viejo, const QByteArray& bytes,
                 bool sinNombre, const LlamadasEscritura& llamadas) {
    // Until it takes the old file's mode the new one is its writer's alone: the
    // old one may have been private.
    const mode_t modo = viejo ? S_IRUSR | S_IWUSR : 0666;
    QByteArray temporal;
    bool nombrado = false; // a name of ours, to remove if the save fails
    bool sinNombreNoSePuede = false;
    int fd = -1;
#if defined(O_TMPFILE)
    if (sinNombre) {
        fd = llamadas.abrir(d.carpeta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modo);
        if (fd < 0)
            return SinNombreNoSePuede(errno) ? Intento::SinNombreNoSePuede : Intento::Fallido;
    }
#endif
    if (!sinNombre) {
        fd = CrearConNombre(d, modo, temporal, llamadas);
        if (fd < 0)
            return Intento::Fallido;
        nombrado = true;
    }
    bool escrito = EscribirTodo(fd, bytes, llamadas);
    if (escrito && viejo)
        HeredarDelAnterior(d.ruta, *viejo, fd);
    // Some file systems only report a lack of space when the data reach the disk,
    // or when the file is closed.
    escrito = escrito && llamadas.sincronizar(fd) == 0;
#if defined(O_TMPFILE)
    // Named only now, so that a save cut short before leaves nothing behind.
    if (escrito && sinNombre) {
        nombrado = Nombrar(fd, d, temporal, llamadas) == 0;
        escrito = nombrado;
        sinNombreNoSePuede = !nombrado && SinNombreNoSePuede(errno);
    }
#endif
    escrito = llamadas.cerrar(fd) == 0 && escrito;
    if (escrito &&
        llamadas.renombrar(d.carpeta, temporal.constData(), d.carpeta, d.nombre.constData()) == 0) {
        // Until the folder is on the disk a power cut may bring the old file back.
        // A file system that cannot sync a folder has nothing to wait for.
        return llamadas.sincronizar(d.carpeta) == 0 || errno == EINVAL ? Intento::Hecho
                                                                       : Intento::Fallido;
    }
    if (nombrado)
        ::unlinkat(d.carpeta, temporal.constData(), 0);
    return sinNombreNoSePuede ? Intento::SinNombreNoSePuede : Intento::Fallido;
}

bool Reemplazar(const QString& ruta, const QByteArray& bytes, const LlamadasEscritura& llamadas) {
    Destino d;
    if (!BuscarDestino(QFile::encodeName(ruta), d))
        return false;
    struct stat viejo;
    const bool existe =
        ::fstatat(d.carpeta, d.nombre.constData(), &viejo, AT_SYMLINK_NOFOLLOW) == 0;
    if (existe ? !SePuedeReemplazar(d, viejo) : errno != ENOENT)
        return false;
    const struct stat* anterior = existe ? &viejo : nullptr;
#if defined(O_TMPFILE)
    const Intento sinNombre = Intentar(d, anterior, bytes, true, llamadas);
    if (sinNombre != Intento::SinNombreNoSePuede)
        return sinNombre == Intento::Hecho;
#endif
    return Intentar(d, anterior, bytes, false, llamadas) == Intento::Hecho;
}

#else

bool Reemplazar(const QString& ruta, const QByteArray& bytes) {
    // A file marked read-only stays, whoever runs the program: the rename that
    // replaces it needs only a writable folder.
    const QFileInfo info(ruta);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    // A pipe, a socket or a device, even behind a link, is no file to replace:
    // the rename would put a plain file in its place.
    if (info.exists() && !info.isFile())
        return false;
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

#if defined(Q_OS_UNIX)

LlamadasEscritura LlamadasDelSistema() {
    LlamadasEscritura l;
    l.abrir = [](int carpeta, const char* nombre, int opciones, mode_t modo) {
        return ::openat(carpeta, nombre, opciones, modo);
    };
    l.escribir = ::write;
    l.sincronizar = ::fsync;
    l.cerrar = ::close;
    l.enlazar = ::linkat;
    l.renombrar = ::renameat;
    return l;
}

bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes,
                       const LlamadasEscritura& llamadas) {
    return Reemplazar(ruta, bytes, llamadas);
}

bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes) {
    return Reemplazar(ruta, bytes, LlamadasDelSistema());
}

#else

bool ReemplazarArchivo(const QString& ruta, const QByteArray& bytes) {
    return Reemplazar(ruta, bytes);
}

#endif
