#include "ServiciosPrueba.h"

#include <QDialog>

#include <gtest/gtest.h>

ServiciosPrueba::ServiciosPrueba() {
    InstalarServicios(this);
}

ServiciosPrueba::~ServiciosPrueba() {
    InstalarServicios(nullptr);
    EXPECT_TRUE(respuestas.empty()) << "respuestas sin usar: " << respuestas.size();
    EXPECT_TRUE(dialogos.empty()) << "diálogos esperados que no se mostraron: " << dialogos.size();
}

int ServiciosPrueba::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    mensajes.push_back({texto, estilo, titulo});
    if (respuestas.empty()) {
        ADD_FAILURE() << "mensaje inesperado: " << titulo.toStdString() << ": "
                      << texto.toStdString();
        return (estilo & 7) == vbYesNoCancel ? vbCancel : (estilo & 7) == vbYesNo ? vbNo : vbOK;
    }
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
}

void ServiciosPrueba::MostrarModal(QDialog& dialogo) {
    if (dialogos.empty()) {
        ADD_FAILURE() << "diálogo inesperado: " << dialogo.objectName().toStdString();
        dialogo.reject();
        return;
    }
    auto accion = std::move(dialogos.front());
    dialogos.pop_front();
    dialogo.show(); // shown, so focus and visibility behave, but no modal loop
    accion(dialogo);
    if (dialogo.isVisible())
        dialogo.hide();
}

std::optional<QString> ServiciosPrueba::ElegirArchivo(const PeticionArchivo& peticion) {
    peticiones.push_back(peticion);
    if (archivos.empty())
        return std::nullopt;
    const QString nombre = archivos.front();
    archivos.pop_front();
    if (nombre.isEmpty())
        return std::nullopt;
    return nombre;
}

void ServiciosPrueba::CopiarImagen(const QImage& imagen) {
    portapapeles = imagen;
}
void ServiciosPrueba::Pitido() {
    ++pitidos;
}
void ServiciosPrueba::AbrirAyuda(const QString& ruta) {
    ayudas.push_back(ruta);
}
QString ServiciosPrueba::Carpeta() {
    return carpeta;
}
