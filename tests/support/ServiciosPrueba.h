// A scripted stand-in for the desktop services: message boxes answered from a
// queue, modal dialogs filled and pressed by a callback, file names picked from
// a queue, the clipboard and the beeps recorded; the program's folder is a
// temporary one of its own, so nothing a test does lands beside the test program.
// Installed for its lifetime.
#pragma once

#include "platform/Servicios.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <vector>

class ServiciosPrueba : public Servicios {
    QTemporaryDir carpetaPropia_;

public:
    struct Mensaje {
        QString texto;
        int estilo;
        QString titulo;
    };

    ServiciosPrueba();
    ~ServiciosPrueba() override;

    // Answers for the next message boxes, in order; an unexpected box fails the test.
    std::deque<int> respuestas;
    // What to do with the next modal dialogs, in order: fill and press its buttons.
    std::deque<std::function<void(QDialog&)>> dialogos;
    // The next file dialogs' choices; an empty name means the user cancelled.
    std::deque<QString> archivos;

    std::vector<Mensaje> mensajes;
    std::vector<PeticionArchivo> peticiones;
    std::vector<QString> ayudas;
    QImage portapapeles;
    int pitidos = 0;
    // The program's folder, empty until a test puts something there.
    QString carpeta = carpetaPropia_.path();

    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    void MostrarModal(QDialog& dialogo) override;
    std::optional<QString> ElegirArchivo(const PeticionArchivo& peticion) override;
    void CopiarImagen(const QImage& imagen) override;
    void Pitido() override;
    void AbrirAyuda(const QString& ruta) override;
    QString Carpeta() override;
};
