// The editing modes in which a click on a wall carries out a pending operation
// or placement: hovering any handle then only highlights it.
#pragma once

#include <QString>

inline bool EsModoOperacion(const QString& modo) {
    static const QString modos[] = {
        QStringLiteral("Seleccion"), QStringLiteral("PrimeraPared"), QStringLiteral("SegundaPared"),
        QStringLiteral("Union1"),    QStringLiteral("Union2"),       QStringLiteral("Separar"),
        QStringLiteral("Ventana"),   QStringLiteral("Puerta"),
    };
    for (const QString& m : modos)
        if (modo == m)
            return true;
    return false;
}
