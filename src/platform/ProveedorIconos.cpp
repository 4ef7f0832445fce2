#include "platform/ProveedorIconos.h"

#include <QFileInfo>

QString ProveedorIconos::type(const QFileInfo& info) const {
    if (info.isDir() && !info.isRoot())
        return QStringLiteral("Carpeta");
    return QFileIconProvider::type(info);
}
