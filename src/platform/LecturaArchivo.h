// The one way the program reads a file: only a plain file, opened without
// waiting for anyone (another program's lease on it, a pipe without a writer),
// and read to its end in full or not at all. A disk, stick or share that fails
// partway gives a short read and then an error: the whole read has failed.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

enum class ProblemaLectura {
    Ninguno,
    NoExiste,    // nothing at the path
    NoEsArchivo, // a folder, a pipe, a device
    NoSeLee,     // no leave to read it, held by another program, or a read failed
};

class LecturaArchivo {
public:
    // Opens the file at once, or tells why it cannot.
    explicit LecturaArchivo(const QString& ruta);
    ~LecturaArchivo();
    LecturaArchivo(const LecturaArchivo&) = delete;
    LecturaArchivo& operator=(const LecturaArchivo&) = delete;

    ProblemaLectura Problema() const { return problema_; }
    // Reads on until `cuantos` bytes are held or the file has ended. False when
    // the file did not open or a read failed; then no more is read.
    bool LeerHasta(qsizetype cuantos);
    bool LeerTodo();
    // What has been read, from the file's start.
    const QByteArray& Bytes() const { return bytes_; }
    bool Terminado() const { return terminado_; }

private:
    int fd_ = -1;
    ProblemaLectura problema_ = ProblemaLectura::Ninguno;
    QByteArray bytes_;
    bool terminado_ = false;
};

// The whole file, or nothing; `problema`, where given, tells why not.
std::optional<QByteArray> LeerArchivoEntero(const QString& ruta,
                                            ProblemaLectura* problema = nullptr);

// For tests: while one lives, every read of a file goes through `leer`, which
// answers as read(2) does, so that a test can make a read fail partway.
class LecturaDePrueba {
public:
    using Funcion = std::function<qint64(int fd, char* destino, qint64 cuantos)>;
    explicit LecturaDePrueba(Funcion leer);
    ~LecturaDePrueba();
    LecturaDePrueba(const LecturaDePrueba&) = delete;
    LecturaDePrueba& operator=(const LecturaDePrueba&) = delete;

private:
    Funcion anterior_;
};
