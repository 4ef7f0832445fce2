// What the program asks of the desktop around it: message boxes, modal dialogs,
// file dialogs, the clipboard, the beep, the help viewer and its own folder.
// Production uses Qt; tests install a scripted double (tests/support).
#pragma once

#include <QString>

#include <optional>

class QDialog;
class QImage;
class QWidget;

// Message-box buttons and icons, added together as the runtime does.
enum EstiloMensaje : int {
    vbOKOnly = 0,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
// The answer is the number of the button pressed.
enum RespuestaMensaje : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

struct PeticionArchivo {
    bool guardar = false; // save dialog; otherwise open
    QString titulo;
    QString filtro;    // as "Dibujos Planzor Zelvio(*.plv)|*.plv"
    QString extension; // default extension without the dot
    QString carpeta;   // initial folder; the home folder opens while it is missing
    QString nombre;    // the name offered first, with its path; may be empty
};

class Servicios {
public:
    virtual ~Servicios() = default;
    // Shows a modal message box and returns the button's number.
    virtual int MsgBox(const QString& texto, int estilo, const QString& titulo) = 0;
    // Shows the dialog modally; returns when it has closed.
    virtual void MostrarModal(QDialog& dialogo) = 0;
    // The chosen file's path, or nothing when the user cancelled.
    virtual std::optional<QString> ElegirArchivo(const PeticionArchivo& peticion) = 0;
    virtual void CopiarImagen(const QImage& imagen) = 0;
    virtual void Pitido() = 0;
    // Opens the help file.
    virtual void AbrirAyuda(const QString& ruta) = 0;
    // The folder the program runs from, where its settings and help file lie.
    virtual QString Carpeta() = 0;
};

// The services in force: those a test installed, else the application's.
Servicios& servicios();
// Installs other services (nullptr restores the application's); the caller keeps ownership.
void InstalarServicios(Servicios* otros);
// The application's own services, set once at start-up.
void FijarServiciosPredeterminados(Servicios* qt);

// The program's folder, as the services in force give it.
QString CarpetaPrograma();

// The folder itself when it exists, else the user's home folder: Qt's file dialog
// would offer a missing folder's last name as the file name.
QString CarpetaOHogar(const QString& carpeta);
// Where the drawing and bitmap dialogs open: the "Planzor" folder beside the
// program, or the user's home folder while there is none.
QString CarpetaDibujos();
