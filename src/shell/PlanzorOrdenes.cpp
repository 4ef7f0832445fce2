// The main toolbar's commands, its hover border, the Delete key and the end of the program.
#include "shell/Planzor.h"

#include "commands/Reset.h"
#include "export/ui/EnviarA.h"
#include "platform/EventosVB.h"
#include "platform/LimiteEventos.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "platform/ui/BotonImagen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kTitulo = QStringLiteral("Nuevo.plv - Planzor Zelvio");

} // namespace

// Where the help file was not installed, the viewer would show nothing at all.
void Planzor::AbrirAyuda() {
    const QString ruta = CarpetaPrograma() + QStringLiteral("/Planzor.chm");
    if (!QFileInfo::exists(ruta)) {
        servicios().MsgBox(QStringLiteral("No se encuentra el archivo de ayuda Planzor.chm en la "
                                          "carpeta del programa:") +
                               QStringLiteral("\r\n") + QDir::toNativeSeparators(CarpetaPrograma()),
                           vbExclamation, QStringLiteral("Aviso"));
        return;
    }
    servicios().AbrirAyuda(ruta);
}

void Planzor::QuitarBordeElevado() {
    for (int i = 0; i <= 9; ++i)
        bttPrincipal_[i]->setBordeElevado(false);
}

void Planzor::BttPrincipal_MouseMove(int Index) {
    QuitarBordeElevado();
    bttPrincipal_.at(Index)->setBordeElevado(true);
}

// A statement that fails is skipped and the command goes on with the next.
void Planzor::BttPrincipal_Accion(int Index) {
    Paso([&] { TerminarModoPendiente(d_); });
    AplicarVista();
    switch (Index) {
    case 0: {
        int respuesta = vbNo;
        Paso([&] {
            respuesta = servicios().MsgBox(
                QStringLiteral("Esta orden borrará todo el contenido actual del área de "
                               "dibujo\r\n¿Desea continuar"),
                vbYesNo + vbQuestion, QStringLiteral("Aviso"));
        });
        if (respuesta == vbYes) {
            Paso([&] { EliminarTodos(); });
            Paso([&] { ResetearDibujo(); });
            setWindowTitle(kTitulo);
        }
        break;
    }
    case 1:
        Paso([&] { AbrirDibujo(); });
        break;
    case 2:
        Paso([&] { GuardarDibujo(); });
        break;
    case 3:
        Paso([&] { AbrirAyuda(); });
        break;
    case 4:
        Paso([&] { EjecutarZOOM(); });
        break;
    case 5:
        Paso([&] { MostrarPropiedades(); });
        break;
    case 6:
        Paso([&] { MostrarOpciones(); });
        break;
    case 7:
        Paso([&] { EliminarElemento(false); });
        break;
    case 8:
        Paso([&] { EnviarA(); });
        break;
    case 9:
        if (ConfirmarSalida())
            TerminarPrograma();
        break;
    default:
        break;
    }
    AplicarVista();
}

void Planzor::Form_KeyDown(int KeyCode, int) {
    if (KeyCode != vbKeyDelete)
        return;
    BttPrincipal_Accion(7);
    d_.RectSel().Visible = false;
}

void Planzor::EnviarA() {
    ::EnviarA(d_);
}

// A question that could not be asked leaves the program running.
bool Planzor::ConfirmarSalida() {
    int respuesta = vbNo;
    Paso([&] {
        respuesta = servicios().MsgBox(
            QStringLiteral("Si sale del programa sin guardar los datos se perderán\r\r"
                           "¿Desea abandonar el programa ahora?"),
            vbYesNo + vbQuestion, QStringLiteral("Salir del programa"));
    });
    return respuesta != vbNo;
}

// The close box and the desktop's close command would otherwise end the program
// without the question that "Salir" asks. On "Sí" the window closes and the program
// ends after the close is over: ending it inside the close would close its windows
// while this one is still closing.
void Planzor::closeEvent(QCloseEvent* evento) {
    if (terminando_) {
        evento->accept();
        return;
    }
    bool salir = false;
    ProtegerEvento([&] { salir = ConfirmarSalida(); });
    if (!salir) {
        evento->ignore();
        return;
    }
    terminando_ = true;
    evento->accept();
    QMetaObject::invokeMethod(
        this, [this] { TerminarPrograma(); }, Qt::QueuedConnection);
}

void Planzor::TerminarPrograma() {
    terminando_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
