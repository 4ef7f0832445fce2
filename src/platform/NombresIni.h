// How settings files tell section and key names apart: as their QString::toLower
// forms. The tables hash them with Qt's string hash under a seed drawn afresh in
// each process, so that no file can choose names that land on one slot.
#pragma once

#include <QStringView>
#include <QtGlobal>

bool MismoNombreIni(QStringView a, QStringView b);
// Names that compare alike hash alike.
quint64 HashNombreIni(QStringView nombre);
// A cheaper hash that names made for it may share: only for a bounded number of
// names, to pass most others by without comparing them.
quint32 HuellaNombreIni(QStringView nombre);
