#include "shell/Planzor.h"

Planzor::Planzor(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("Planzor"));
    setWindowTitle(QStringLiteral("Nuevo.plv - Planzor Zelvio"));
    resize(800, 600);
}
