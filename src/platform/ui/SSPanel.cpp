#include "platform/ui/SSPanel.h"

SSPanel::SSPanel(QWidget* padre) : QFrame(padre) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMouseTracking(true);
}

void SSPanel::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}
