// The one way the program reads a file: only a plain file on a disk, opened
// without waiting for anyone (another program's lease on it, a pipe without a
// writer), and read to its end in full or not at all. A disk, stick or share that
// fails partway gives a short read and then an error: the whole read has failed.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

enum class ProblemaLectura {
    Ninguno,
    NoExiste,    // nothing at the path
    NoEsArchivo, // a folder, a pipe, a device, a file the kernel makes up, a loop of links
    NoSeLee,     // no leave to read it, or a read failed
    EnUso,       // another program holds it under a lease: it may read later
};

// How the bytes come, answering as read(2) does: the program reads with
// LeerDelSistema, a test may hand in reads that fail.
using FuncionLectura = std::function<qint64(int fd, char* destino, qint64 cuantos)>;
qint64 LeerDelSistema(int fd, char* destino, qint64 cuantos);

// Whether a file system of this type (statfs's f_type) holds only what the
// kernel makes up as it is read (proc, sysfs and their kin): none of its files
// is a user's, and a read of some of them waits for ever or takes what it reads.
bool SistemaDelNucleo(qint64 tipo);

class LecturaArchivo {
public:
    // Opens the file at once, or tells why it cannot.
    explicit LecturaArchivo(const QString& ruta, FuncionLectura leer = LeerDelSistema);
    ~LecturaArchivo();
    LecturaArchivo(const LecturaArchivo&) = delete;
    LecturaArchivo& operator=(const LecturaArchivo&) = delete;

    ProblemaLectura Problema() const { return problema_; }
    // The file's size when it was opened, before anything is read; -1 when it
    // did not open.
    qint64 Tamano() const { return tamano_; }
    // Reads on until `cuantos` bytes are held or the file has ended. False when
    // the file did not open or a read failed; then no more is read.
    bool LeerHasta(qsizetype cuantos);
    bool LeerTodo();
    // Reads once, up to a block: what the system gives at once. False as
    // LeerHasta.
    bool LeerMas();
    // What has been read and kept: from the file's start, or from where the
    // reading stood at the last Olvidar.
    const QByteArray& Bytes() const { return bytes_; }
    bool Terminado() const { return terminado_; }
    // Lets go of what has been read; the reading goes on from where it stands.
    void Olvidar();
    // Back to the file's start, nothing kept. False when the file cannot go back.
    bool Releer();

private:
    // One read towards `hasta` bytes held; false when a signal broke it off.
    bool LeerUnaVez(qsizetype hasta);

    FuncionLectura leer_;
#if !defined(Q_OS_UNIX)
    QString ruta_;
#endif
    int fd_ = -1;
    qint64 tamano_ = -1;
    ProblemaLectura problema_ = ProblemaLectura::Ninguno;
    QByteArray bytes_;
    bool terminado_ = false;
};

// The whole file, or nothing; `problema`, where given, tells why not.
std::optional<QByteArray> LeerArchivoEntero(const QString& ruta,
                                            ProblemaLectura* problema = nullptr,
                                            FuncionLectura leer = LeerDelSistema);
