// Icons and type names for the file dialogs' lists: Qt's own word for a folder
// has no Spanish translation, so the type column would mix languages.
#pragma once

#include <QFileIconProvider>

class ProveedorIconos : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};
