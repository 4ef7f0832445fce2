#include "sheet/EventosRegla.h"

#include "platform/EventosVB.h"
#include "platform/Paso.h"
#include "platform/Redondeo.h"

void Regla_MouseDown(Dibujo& d, int, int, float X, float Y) {
    d.AgarreX = RedondearLargo(X);
    d.AgarreY = RedondearLargo(Y);
}

void Regla_MouseMove(Dibujo& d, int Button, int, float X, float Y) {
    if (Button != vbLeftButton)
        return;
    Paso([&] {
        const EstadoRegla& r = d.Regla.Leer();
        const double left = r.Left + double(RedondearLargo(X)) - d.AgarreX;
        const double top = r.Top + double(RedondearLargo(Y)) - d.AgarreY;
        EstadoRegla& movida = d.Regla();
        movida.Left = float(left);
        movida.Top = float(top);
    });
}

void Regla_DblClick(Dibujo& d) {
    d.Regla().Visible = false;
}
