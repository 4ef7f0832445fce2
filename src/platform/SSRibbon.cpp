#include "platform/SSRibbon.h"

SSRibbon::SSRibbon(int indice, QWidget* padre) : QToolButton(padre), indice_(indice) {
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!isChecked())
            setChecked(true); // a latched button stays down when clicked again
        soltarOtros();
        emit Click(indice_, isChecked());
    });
}

void SSRibbon::setPulsado(bool pulsado) {
    setChecked(pulsado);
    if (pulsado)
        soltarOtros();
}

void SSRibbon::setGrupo(int grupo) {
    grupo_ = grupo;
}

void SSRibbon::soltarOtros() {
    if (!parentWidget())
        return;
    for (SSRibbon* otro :
         parentWidget()->findChildren<SSRibbon*>(QString(), Qt::FindDirectChildrenOnly))
        if (otro != this && otro->grupo_ == grupo_)
            otro->setChecked(false);
}
