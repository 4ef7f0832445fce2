// A plain raised panel that reports the pointer moving over it.
#pragma once

#include <QFrame>

class SSPanel : public QFrame {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* padre = nullptr);

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent*) override;
};
