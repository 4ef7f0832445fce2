// A settings file that is there and still is not read, made in a test's own
// folder in each way the one reader (platform/LecturaArchivo.h) can meet, and
// in each way the memory can run out over it. Its bytes begin "[Smart]\r\nGrid=5",
// so a read that took them would show. Some must be read in another process:
// a user without leave to read it, a program beside the lease this one holds, a
// process whose memory is bounded (EnOtroProceso.h). Where a case cannot be made
// the test is skipped with the reason:
//
//     ArchivoSinLeer archivo(SinLeer::EnUso, dir.path());
//     if (!archivo.Listo())
//         GTEST_SKIP() << archivo.Motivo();
//     ... archivo.Ruta(), read where archivo.Donde() says ...
//     EXPECT_TRUE(archivo.Intacto());
#pragma once

#include "ArchivosPrueba.h"
#include "ArriendoArchivo.h"
#include "DiscoDefectuoso.h"
#include "EnOtroProceso.h"
#include "MontajeAparte.h"
#include "NodoEspecial.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

enum class SinLeer {
    Carpeta,         // a folder at the path
    BucleDeEnlaces,  // links that lead to each other
    DelNucleo,       // a file of the kernel's own (a proc mounted apart)
    DiscoQueFalla,   // a disk that gives an I/O error halfway through the file
    SinPermiso,      // a file the reading user may not read
    EnUso,           // a file another program holds under a lease
    BytesSinMemoria, // 3 GiB: its bytes do not fit in the memory
    TextoSinMemoria, // 300 MiB: its bytes fit, their text does not
    // 100 MiB of UTF-8: the file reads whole on its own, its new text does not fit.
    ReescrituraSinMemoria,
};

// Every case but the last, whose file does read.
constexpr SinLeer kArchivosSinLeer[] = {
    SinLeer::Carpeta,         SinLeer::BucleDeEnlaces,  SinLeer::DelNucleo,
    SinLeer::DiscoQueFalla,   SinLeer::SinPermiso,      SinLeer::EnUso,
    SinLeer::BytesSinMemoria, SinLeer::TextoSinMemoria,
};

inline std::string NombreSinLeer(SinLeer como) {
    switch (como) {
    case SinLeer::Carpeta:
        return "Carpeta";
    case SinLeer::BucleDeEnlaces:
        return "BucleDeEnlaces";
    case SinLeer::DelNucleo:
        return "DelNucleo";
    case SinLeer::DiscoQueFalla:
        return "DiscoQueFalla";
    case SinLeer::SinPermiso:
        return "SinPermiso";
    case SinLeer::EnUso:
        return "EnUso";
    case SinLeer::BytesSinMemoria:
        return "BytesSinMemoria";
    case SinLeer::TextoSinMemoria:
        return "TextoSinMemoria";
    case SinLeer::ReescrituraSinMemoria:
        return "ReescrituraSinMemoria";
    }
    return "?";
}
inline void PrintTo(SinLeer como, std::ostream* os) {
    *os << NombreSinLeer(como);
}

// Where the file must be read for the case to hold.
enum class Lector {
    Este,        // this process
    OtroProceso, // another, as this user: beside the lease, or with bounded memory
    OtroUsuario, // another, turned into a user without leave (ComoOtroUsuario)
};

// For a process started to read as a user without leave: from now on it is
// "nobody", for good. False when it cannot be.
inline bool ComoOtroUsuario() {
    constexpr uid_t kNadie = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNadie, kNadie, kNadie) == 0 &&
           ::setresuid(kNadie, kNadie, kNadie) == 0;
}

class ArchivoSinLeer {
public:
    // Makes the case in `carpeta`, a folder of the test's own.
    ArchivoSinLeer(SinLeer como, const QString& carpeta)
        : como_(como), ruta_(QDir(carpeta).filePath(QStringLiteral("Plv.ini"))) {
        switch (como) {
        case SinLeer::Carpeta:
            HacerNodo(Nodo::Carpeta);
            break;
        case SinLeer::BucleDeEnlaces:
            HacerNodo(Nodo::BucleDeEnlaces);
            break;
        case SinLeer::DelNucleo: {
            const QString punto = QDir(carpeta).filePath(QStringLiteral("nucleo"));
            if (!QDir(carpeta).mkdir(QStringLiteral("nucleo"))) {
                motivo_ = "cannot make a folder to mount on";
                return;
            }
            proc_.emplace(punto, "proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC);
            if (!proc_->Montado()) {
                motivo_ = proc_->Motivo();
                return;
            }
            ruta_ = proc_->Ruta(punto + QStringLiteral("/version"));
            Guardar(LeerArchivo(ruta_));
            break;
        }
        case SinLeer::DiscoQueFalla: {
            QByteArray bytes = kInicio;
            while (bytes.size() < (256 << 10))
                bytes += "; una nota que ocupa sitio\r\n";
            disco_.emplace(bytes, bytes.size() / 2);
            if (!disco_->Listo()) {
                motivo_ = disco_->Motivo();
                return;
            }
            ruta_ = disco_->Ruta();
            Guardar(bytes.left(kCabeza));
            break;
        }
        case SinLeer::SinPermiso:
            if (::geteuid() != 0) {
                motivo_ = "reading as another user needs root";
                return;
            }
            // The way to the file is open to all; the file to its owner alone.
            Escribir(kInicio + "[Notas]\r\nNota=1\r\n");
            if (::chmod(QFile::encodeName(carpeta).constData(), 0711) != 0 ||
                ::chmod(QFile::encodeName(ruta_).constData(), 0600) != 0) {
                motivo_ = std::string("chmod: ") + std::strerror(errno);
                return;
            }
            lector_ = Lector::OtroUsuario;
            Guardar(LeerArchivo(ruta_));
            break;
        case SinLeer::EnUso:
            Escribir(kInicio + "[Notas]\r\nNota=1\r\n");
            Guardar(LeerArchivo(ruta_));
            arriendo_.emplace(ruta_);
            if (!arriendo_->Tomado()) {
                motivo_ = arriendo_->Motivo();
                return;
            }
            lector_ = Lector::OtroProceso;
            break;
        case SinLeer::BytesSinMemoria:
            Grande(kInicio, qint64(3) << 30);
            break;
        case SinLeer::TextoSinMemoria:
            Grande(kInicio, qint64(300) << 20);
            break;
        case SinLeer::ReescrituraSinMemoria:
            Grande("\xEF\xBB\xBF" + kInicio + "[Notas]\r\nNota=", qint64(100) << 20);
            break;
        }
        listo_ = motivo_.empty();
    }

    bool Listo() const { return listo_; }
    const std::string& Motivo() const { return motivo_; }
    QString Ruta() const { return ruta_; }
    Lector Donde() const { return lector_; }

    // Whether the path holds what was made, as it was: the node, or the very
    // file, unchanged (its identity and times, and its bytes, the first of a
    // large one). A lease taken ends here.
    bool Intacto() {
        arriendo_.reset();
        if (nodo_)
            return nodo_->Sigue();
        if (como_ == SinLeer::DelNucleo)
            return LeerArchivo(ruta_) == cabeza_;
        struct stat ahora;
        return ::stat(QFile::encodeName(ruta_).constData(), &ahora) == 0 && Igual(ahora, estado_) &&
               Cabeza() == cabeza_;
    }

private:
    inline static const QByteArray kInicio = "[Smart]\r\nGrid=5\r\n";
    static constexpr qint64 kCabeza = 64 << 10;

    void HacerNodo(Nodo nodo) {
        nodo_.emplace(ruta_, nodo);
        if (!nodo_->Hecho())
            motivo_ = nodo_->Motivo();
    }

    void Escribir(const QByteArray& bytes) { EscribirArchivo(ruta_, bytes); }

    // A file of `tamano` bytes after `inicio`, the rest a hole, read as zero
    // bytes; read in a process whose memory is bounded.
    void Grande(const QByteArray& inicio, qint64 tamano) {
        if (!EnOtroProceso::kMemoriaAcotada) {
            motivo_ = "the child's memory is not bounded";
            return;
        }
        QFile f(ruta_);
        if (!f.open(QIODevice::WriteOnly) || f.write(inicio) != inicio.size() ||
            !f.resize(tamano)) {
            motivo_ = "cannot make a large file: " + f.errorString().toStdString();
            return;
        }
        f.close();
        lector_ = Lector::OtroProceso;
        Guardar(inicio);
    }

    // The state to compare with at the end; `cabeza`, the bytes the file begins with.
    void Guardar(const QByteArray& cabeza) {
        cabeza_ = cabeza.left(kCabeza);
        if (como_ != SinLeer::DelNucleo &&
            ::stat(QFile::encodeName(ruta_).constData(), &estado_) != 0)
            motivo_ = std::string("stat: ") + std::strerror(errno);
    }

    QByteArray Cabeza() const {
        QFile f(ruta_);
        return f.open(QIODevice::ReadOnly) ? f.read(cabeza_.size()) : QByteArray();
    }

    static bool Igual(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode &&
               a.st_uid == b.st_uid && a.st_gid == b.st_gid && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    SinLeer como_;
    QString ruta_;
    Lector lector_ = Lector::Este;
    bool listo_ = false;
    std::string motivo_;
    QByteArray cabeza_;
    struct stat estado_ {};
    std::optional<NodoEspecial> nodo_;
    std::optional<MontajeAparte> proc_;
    std::optional<DiscoDefectuoso> disco_;
    std::optional<ArriendoArchivo> arriendo_;
};
