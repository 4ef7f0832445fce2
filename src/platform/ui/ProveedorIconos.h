// Icons and type names for the file dialogs' lists: Qt's own word for a folder
// has no Spanish translation, so the type column would mix languages.
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

class ProveedorIconos : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override;
    using QFileIconProvider::icon;
    QString type(const QFileInfo& info) const override;

private:
    // A file is named by its extension only: Qt would read the start of a file
    // it cannot name that way, on the dialog's thread, and some files (in /proc,
    // for one) never answer a read.
    QMimeType PorExtension(const QFileInfo& info) const;

    QMimeDatabase tipos_;
};
