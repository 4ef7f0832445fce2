// The main toolbar's commands, its hover border, the Delete key and Timer1.
#include "shell/Planzor.h"

#include "platform/BotonImagen.h"
#include "platform/Servicios.h"
#include "shell/EventosVB.h"
#include "shell/Omitir.h"
#include "shell/Reset.h"

#include <QApplication>

namespace {

const QString kTitulo = QStringLiteral("Nuevo.plv - Planzor Zelvio");

} // namespace

void Planzor::QuitarBordeElevado() {
    for (d_.Contador = 0; d_.Contador <= 9; ++d_.Contador)
        bttPrincipal_[d_.Contador]->setBordeElevado(false);
}

void Planzor::BttPrincipal_MouseMove(int Index) {
    QuitarBordeElevado();
    bttPrincipal_.at(Index)->setBordeElevado(true);
}

// A statement that fails is skipped and the command goes on with the next.
void Planzor::BttPrincipal_Accion(int Index) {
    Omitir([&] { TerminarModoPendiente(d_); });
    AplicarVista();
    switch (Index) {
    case 0: {
        int respuesta = vbNo;
        Omitir([&] {
            respuesta = servicios().MsgBox(
                QStringLiteral("Esta orden borrará todo el contenido actual del área de "
                               "dibujo\r\n¿Desea continuar"),
                vbYesNo + vbQuestion, QStringLiteral("Aviso"));
        });
        if (respuesta == vbYes) {
            Omitir([&] { EliminarTodos(); });
            Omitir([&] { ResetearDibujo(); });
            setWindowTitle(kTitulo);
        }
        break;
    }
    case 1:
        Omitir([&] { AbrirDibujo(); });
        break;
    case 2:
        Omitir([&] { GuardarDibujo(); });
        break;
    case 3:
        Omitir([&] { servicios().AbrirAyuda(CarpetaPrograma() + QStringLiteral("/Planzor.chm")); });
        break;
    case 4:
        Omitir([&] { EjecutarZOOM(); });
        break;
    case 5:
        Omitir([&] { MostrarPropiedades(); });
        break;
    case 6:
        Omitir([&] { MostrarOpciones(); });
        break;
    case 7:
        Omitir([&] { EliminarElemento(false); });
        break;
    case 8:
        Omitir([&] { EnviarA(); });
        break;
    case 9: {
        Omitir([&] {
            d_.Respuesta = QString::number(servicios().MsgBox(
                QStringLiteral("Si sale del programa sin guardar los datos se perderán\r\n\r\n"
                               "¿Desea abandonar el programa ahora?"),
                vbYesNo + vbQuestion, QStringLiteral("Salir del programa")));
        });
        if (d_.Respuesta.toInt() != vbNo)
            TerminarPrograma();
        break;
    }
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

void Planzor::Timer1_Timer() {
    timer1_.stop();
}

void Planzor::TerminarPrograma() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
