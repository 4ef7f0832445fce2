#include "sheet/Movimiento.h"

#include "platform/Redondeo.h"

#include <cmath>

void Movimiento(Dibujo& d, float X, float Y) {
    const int32_t x = RedondearLargo(X);
    const int32_t y = RedondearLargo(Y);
    if (!d.ObjetoMovido)
        throw ErrorEjecucion(ErrObjetoNoAsignado);
    ControlMovible& objeto = *d.ObjetoMovido;
    const double left = double(objeto.Left()) + x - d.AgarreX;
    const double top = double(objeto.Top()) + y - d.AgarreY;
    objeto.Move(float(left), float(top));
}

void AjustarACuadricula(const Dibujo& d, ControlMovible& control) {
    const double paso = d.Cuadricula * d.FactorZoomActual;
    if (!(std::fabs(paso) >= 1))
        return;
    const float left = float(Truncar(control.Left() / paso) * paso);
    const float top = float(Truncar(control.Top() / paso) * paso);
    control.Move(left, top);
}
