// The editing modes: what a click on the sheet or on a wall does next.
#pragma once

enum class Modo {
    Aspa,         // idle: the sheet pans, hovering shows the cross
    Flecha,       // hovering a handle
    Pared,        // a new wall waits for its start point
    Ventana,      // a new window waits for its wall
    Puerta,       // a new door waits for its wall
    Seleccion,    // "Definir": the next wall clicked shows its parallels
    PrimeraPared, // a corner join waits for its first wall
    SegundaPared, // ... and for its second
    Union1,       // an X or T join waits for its first wall
    Union2,       // ... and for its second
    Separar,      // ungrouping waits for a wall of the group
};

// The modes in which a click on a wall carries out a pending operation or
// placement: hovering any handle then only highlights it.
inline bool EsModoOperacion(Modo modo) {
    switch (modo) {
    case Modo::Seleccion:
    case Modo::PrimeraPared:
    case Modo::SegundaPared:
    case Modo::Union1:
    case Modo::Union2:
    case Modo::Separar:
    case Modo::Ventana:
    case Modo::Puerta:
        return true;
    case Modo::Aspa:
    case Modo::Flecha:
    case Modo::Pared:
        return false;
    }
    return false;
}
