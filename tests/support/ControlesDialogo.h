// A dialog's control found by its program name, a failure of the test when it is
// missing.
#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

template <class T> T* Control(QWidget& dlg, const QString& nombre) {
    T* c = dlg.findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre.toStdString();
    return c;
}

template <class T> T* Control(QWidget& dlg, const char* nombre) {
    return Control<T>(dlg, QString::fromUtf8(nombre));
}
