// A save by a user who is not root: the user's own files, and those the user may
// write through a group or an access list, are replaced; another user's file
// that this user may not write stays as it was, whoever may write the folder.
#include "ArchivosPrueba.h"
#include "AtributosArchivo.h"
#include "EnOtroProceso.h"
#include "OtroUsuario.h"
#include "platform/EscrituraSegura.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kViejo = "[Cabecera]\r\nNumPared=1\r\n";
const QByteArray kNuevo = "[Cabecera]\r\nNumPared=2\r\n[Pared(1)]\r\nAnchoMuro=1\r\n";

// 1 when the save as the user was done, 0 when refused.
const EnOtroProceso kGuardarComoUsuario("GuardarComoUsuario", [](const QString& ruta) {
    if (!HacerseUsuario())
        return 2;
    return ReemplazarArchivo(ruta, kNuevo) ? 1 : 0;
});

// A folder the user reaches, holding the file plano.plv.
class ArchivoDeUsuario {
public:
    ArchivoDeUsuario(gid_t grupoCarpeta, mode_t modoCarpeta) {
        carpeta_ = dir_.filePath(QStringLiteral("carpeta"));
        ruta_ = carpeta_ + QStringLiteral("/plano.plv");
        const QByteArray c = QFile::encodeName(carpeta_);
        EXPECT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
        EXPECT_EQ(::mkdir(c.constData(), 0700), 0);
        EXPECT_EQ(::chown(c.constData(), 0, grupoCarpeta), 0);
        EXPECT_EQ(::chmod(c.constData(), modoCarpeta), 0);
        EscribirArchivo(ruta_, kViejo);
    }
    void Dueno(uid_t dueno, gid_t grupo, mode_t modo) {
        const QByteArray r = QFile::encodeName(ruta_);
        EXPECT_EQ(::chown(r.constData(), dueno, grupo), 0);
        EXPECT_EQ(::chmod(r.constData(), modo), 0);
    }
    const QString& Ruta() const { return ruta_; }
    QStringList Entradas() const {
        return QDir(carpeta_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
    QString carpeta_;
    QString ruta_;
};

struct CasoUsuario {
    const char* nombre;
    uid_t dueno;
    gid_t grupo;
    mode_t modo;
    gid_t grupoCarpeta;
    mode_t modoCarpeta;
    bool guarda;
};
void PrintTo(const CasoUsuario& c, std::ostream* os) {
    *os << c.nombre;
}

} // namespace

class EscrituraDeUsuario : public ::testing::TestWithParam<CasoUsuario> {};

// Refused, the file keeps its bytes, owner and mode and nothing is left beside
// it; saved, it holds the new bytes under the old group and mode.
TEST_P(EscrituraDeUsuario, SoloSeReemplazaLoQueElUsuarioPuedeEscribir) {
    const std::string motivo = MotivoSinUsuario();
    if (!motivo.empty())
        GTEST_SKIP() << motivo;
    const CasoUsuario& caso = GetParam();
    ArchivoDeUsuario archivo(caso.grupoCarpeta, caso.modoCarpeta);
    archivo.Dueno(caso.dueno, caso.grupo, caso.modo);
    const auto antes = LeerDueno(archivo.Ruta());
    ASSERT_TRUE(antes);

    EXPECT_EQ(kGuardarComoUsuario(archivo.Ruta()), caso.guarda ? 1 : 0);
    EXPECT_EQ(archivo.Entradas(), QStringList({"plano.plv"}));
    const auto despues = LeerDueno(archivo.Ruta());
    ASSERT_TRUE(despues);
    if (caso.guarda) {
        EXPECT_EQ(LeerArchivo(archivo.Ruta()), kNuevo);
        EXPECT_EQ(despues->grupo, caso.grupo);
        EXPECT_EQ(despues->modo, caso.modo);
    } else {
        EXPECT_EQ(LeerArchivo(archivo.Ruta()), kViejo);
        EXPECT_EQ(despues, antes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscrituraDeUsuario,
    ::testing::Values(
        // Another user's files, in folders the user may write.
        CasoUsuario{"AjenoEnCarpetaDeTodos", kOtroDueno, kOtroDueno, 0644, 0, 0777, false},
        CasoUsuario{"AjenoEnCarpetaDelGrupo", kOtroDueno, kOtroDueno, 0644, kGrupoCompartido, 02775,
                    false},
        CasoUsuario{"AjenoPrivado", kOtroDueno, kOtroDueno, 0600, 0, 0777, false},
        CasoUsuario{"AjenoEnCarpetaConAdhesivo", kOtroDueno, kOtroDueno, 0644, 0, 01777, false},
        CasoUsuario{"AjenoDeSoloLectura", kOtroDueno, kOtroDueno, 0444, 0, 0777, false},
        CasoUsuario{"AjenoDelGrupoSoloParaElDueno", kOtroDueno, kGrupoCompartido, 0644,
                    kGrupoCompartido, 02775, false},
        // What the user may write.
        CasoUsuario{"Propio", kUsuario, kSuGrupo, 0644, 0, 0777, true},
        CasoUsuario{"PropioPrivado", kUsuario, kSuGrupo, 0600, 0, 0777, true},
        CasoUsuario{"AjenoQueElGrupoEscribe", kOtroDueno, kGrupoCompartido, 0664, kGrupoCompartido,
                    02775, true},
        // Marked read-only, or in a folder the user may not write.
        CasoUsuario{"PropioDeSoloLectura", kUsuario, kSuGrupo, 0444, 0, 0777, false},
        CasoUsuario{"PropioEnCarpetaAjena", kUsuario, kSuGrupo, 0644, 0, 0755, false}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Another user's file that an access list lets this user write is replaced, and
// keeps the list.
TEST(EscrituraDeUsuario, ElArchivoQueUnaListaDeAccesoDejaEscribirSeReemplaza) {
    const std::string sinUsuario = MotivoSinUsuario();
    if (!sinUsuario.empty())
        GTEST_SKIP() << sinUsuario;
    ArchivoDeUsuario archivo(0, 0777);
    archivo.Dueno(kOtroDueno, kOtroDueno, 0644);
    const QByteArray lista = ListaDeAcceso(kUsuario, true);
    const std::string motivo = FijarAtributo(archivo.Ruta(), "system.posix_acl_access", lista);
    if (!motivo.empty())
        GTEST_SKIP() << motivo;
    EXPECT_EQ(kGuardarComoUsuario(archivo.Ruta()), 1);
    EXPECT_EQ(LeerArchivo(archivo.Ruta()), kNuevo);
    EXPECT_EQ(LeerAtributo(archivo.Ruta(), "system.posix_acl_access"), lista);
    EXPECT_EQ(archivo.Entradas(), QStringList({"plano.plv"}));
}
