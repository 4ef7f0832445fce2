// A user who is not root, for the tests of what such a user may do to the files
// of others: user kUsuario, whose own group is kSuGrupo and who is also in
// kGrupoCompartido; kOtroDueno owns the files that are not the user's. The ids
// need not exist on the machine. A process that becomes the user stays the user,
// so only a call made in a child process (EnOtroProceso.h) does:
//
//     const EnOtroProceso kGuardar("GuardarComoUsuario", [](const QString& ruta) {
//         return HacerseUsuario() ? ... : -1;
//     });
//
// Only root can become another user; elsewhere MotivoSinUsuario() says so.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>

constexpr uid_t kUsuario = 12345;
constexpr gid_t kSuGrupo = 12345;
constexpr gid_t kGrupoCompartido = 23456;
constexpr uid_t kOtroDueno = 23232;

// Every thread of the process takes the user's ids and groups, and root's powers
// go.
inline bool HacerseUsuario() {
    const gid_t grupos[] = {kSuGrupo, kGrupoCompartido};
    return ::setgroups(2, grupos) == 0 && ::setgid(kSuGrupo) == 0 && ::setuid(kUsuario) == 0 &&
           ::geteuid() == kUsuario;
}

// Empty when a child can become the user, else why not.
inline std::string MotivoSinUsuario() {
    return ::geteuid() == 0 ? std::string() : "becoming another user needs root";
}
