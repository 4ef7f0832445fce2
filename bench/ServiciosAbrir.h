// The services of a benchmark that opens one file through the "Abrir" command:
// the file dialog picks it, nothing else is asked. The program's folder is the
// file's, where no Plv.ini lies. Installed for its lifetime.
#pragma once

#include "platform/Servicios.h"

#include <QFileInfo>
#include <QString>

class ServiciosAbrir : public Servicios {
public:
    const QString ruta;
    const QString carpeta;
    explicit ServiciosAbrir(const QString& archivo)
        : ruta(archivo), carpeta(QFileInfo(archivo).absolutePath()) {
        InstalarServicios(this);
    }
    ~ServiciosAbrir() override { InstalarServicios(nullptr); }
    int MsgBox(const QString&, int, const QString&) override { return 0; }
    void MostrarModal(QDialog&) override {}
    std::optional<QString> ElegirArchivo(const PeticionArchivo&) override { return ruta; }
    void CopiarImagen(const QImage&) override {}
    void Pitido() override {}
    void AbrirAyuda(const QString&) override {}
    QString Carpeta() override { return carpeta; }
};
