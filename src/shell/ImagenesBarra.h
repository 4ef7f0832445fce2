// The main toolbar's pictures, drawn in code: one per command.
#pragma once

#include <QIcon>
#include <QString>

// The picture of the toolbar command with this caption.
QIcon ImagenBarra(const QString& caption);
