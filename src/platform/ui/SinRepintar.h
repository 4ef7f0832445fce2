// Keeps a widget's own repaint requests from reaching Qt while it is moved or
// brought in step; whoever sets it repaints what is needed afterwards. Set on
// the widget alone: turning updates back on through setUpdatesEnabled would ask
// for the very repaint being avoided, for the widget and all its children.
#pragma once

#include <QWidget>

class SinRepintar {
public:
    explicit SinRepintar(QWidget* w) : w_(w), antes_(w->testAttribute(Qt::WA_UpdatesDisabled)) {
        w_->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    ~SinRepintar() { w_->setAttribute(Qt::WA_UpdatesDisabled, antes_); }
    SinRepintar(const SinRepintar&) = delete;
    SinRepintar& operator=(const SinRepintar&) = delete;

private:
    QWidget* w_;
    bool antes_;
};
