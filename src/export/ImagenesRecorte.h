// The crop dialog's button pictures, drawn in code.
#pragma once

#include <QIcon>
#include <QString>

// The picture of the crop dialog's button with this caption.
QIcon ImagenRecorte(const QString& caption);
