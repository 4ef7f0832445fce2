#include "platform/Servicios.h"

#include "platform/ErrorEjecucion.h"

#include <QDir>
#include <QFileInfo>

namespace {

Servicios* instalados = nullptr;
Servicios* predeterminados = nullptr;

} // namespace

Servicios& servicios() {
    if (instalados)
        return *instalados;
    if (predeterminados)
        return *predeterminados;
    throw ErrorEjecucion(ErrVariableNoEstablecida, "no services installed");
}

void InstalarServicios(Servicios* otros) {
    instalados = otros;
}

void FijarServiciosPredeterminados(Servicios* qt) {
    predeterminados = qt;
}

QString CarpetaPrograma() {
    return servicios().Carpeta();
}

QString CarpetaOHogar(const QString& carpeta) {
    return QFileInfo(carpeta).isDir() ? carpeta : QDir::homePath();
}

QString CarpetaDibujos() {
    return CarpetaOHogar(CarpetaPrograma() + QStringLiteral("/Planzor"));
}
