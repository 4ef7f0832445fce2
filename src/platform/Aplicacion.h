// The application object: the one boundary every Qt event passes, so that an
// error escaping an event procedure abandons that event and nothing more.
#pragma once

#include <QApplication>

#include <functional>

class AplicacionPlanzor : public QApplication {
public:
    AplicacionPlanzor(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Runs one event procedure called outside Qt's dispatch (a timer tick, a test's
// direct call), with the same boundary. Returns false when it was abandoned.
bool ProtegerEvento(const std::function<void()>& procedimiento);
