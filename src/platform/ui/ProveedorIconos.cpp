#include "platform/ui/ProveedorIconos.h"

#include <QFileInfo>

QIcon ProveedorIconos::icon(const QFileInfo& info) const {
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    return QIcon::fromTheme(PorExtension(info).iconName(), QFileIconProvider::icon(File));
}

QString ProveedorIconos::type(const QFileInfo& info) const {
    if (info.isDir() && !info.isRoot())
        return QStringLiteral("Carpeta");
    if (!info.isFile())
        return QFileIconProvider::type(info);
    if (info.suffix().compare(QLatin1String("plv"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Dibujo Planzor Zelvio");
    const QMimeType tipo = PorExtension(info);
    return tipo.comment().isEmpty() ? tipo.name() : tipo.comment();
}

QMimeType ProveedorIconos::PorExtension(const QFileInfo& info) const {
    return tipos_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}
