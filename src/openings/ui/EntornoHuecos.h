// What the window and door handles need from the main window: the sheet's focus
// and pointer, and the owner of the dialogs. The main window implements it.
#pragma once

class QWidget;

class EntornoHuecos {
public:
    virtual ~EntornoHuecos() = default;

    // The input focus to the sheet Picture1.
    virtual void EnfocarHoja() = 0;
    // The sheet's pointer: the standard arrow.
    virtual void PunteroFlecha() = 0;
    // The main window: it owns the dialogs.
    virtual QWidget* VentanaPrincipal() = 0;
};
