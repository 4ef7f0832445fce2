// The pictures of the image buttons on the main toolbar and in the crop dialog,
// drawn in code: one per caption.
#pragma once

#include <QIcon>
#include <QString>

// The picture of the button with this caption; none for a caption it does not know.
QIcon ImagenBarra(const QString& caption);
