#include "platform/ui/MenuCaja.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

QMenu* MenuConPegar(QLineEdit* caja, std::function<void()> pegar) {
    QMenu* menu = caja->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* accion : menu->actions()) {
        // The paste action is known by its connection to the box's paste (the
        // ways of connecting it, and its name, differ between Qt versions).
        bool esPegar = QObject::disconnect(accion, &QAction::triggered, caja, &QLineEdit::paste);
        if (QObject::disconnect(accion, SIGNAL(triggered()), caja, SLOT(paste())))
            esPegar = true;
        if (accion->objectName() == QLatin1String("edit-paste") &&
            QObject::disconnect(accion, &QAction::triggered, nullptr, nullptr))
            esPegar = true;
        if (esPegar)
            QObject::connect(accion, &QAction::triggered, caja, pegar);
    }
    return menu;
}
