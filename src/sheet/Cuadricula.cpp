#include "sheet/Cuadricula.h"

#include "platform/Paso.h"
#include "platform/Redondeo.h"

#include <cmath>

namespace {

// Lines at 0, Paso, 2·Paso ... while not beyond the limit.
LineasCuadricula Lineas(const ImagenHoja& imagen, double limite, float largo) {
    LineasCuadricula l;
    if (!imagen.Cuadricula || imagen.Paso < 1 || !(limite >= 0))
        return l;
    l.Paso = imagen.Paso;
    l.Ultima = int64_t(std::floor(limite / imagen.Paso));
    l.Largo = largo;
    return l;
}

} // namespace

void BorrarImagenHoja(Dibujo& d) {
    d.Picture1().Imagen = ImagenHoja{};
}

void DibujarCuadricula(Dibujo& d) {
    BorrarImagenHoja(d);
    int32_t paso = 0;
    Paso([&] { paso = RedondearLargo(d.Cuadricula * d.FactorZoomActual); });
    if (paso < 1)
        return;
    const Lamina& p = d.Picture1.Leer();
    d.Picture1().Imagen = ImagenHoja{true, paso, p.Width, p.Height};
}

LineasCuadricula LineasHorizontales(const ImagenHoja& imagen) {
    double limite = -1; // a height that cannot be rounded draws no horizontal lines
    Paso([&] { limite = RedondearLargo(imagen.Alto); });
    return Lineas(imagen, limite, imagen.Ancho);
}

LineasCuadricula LineasVerticales(const ImagenHoja& imagen) {
    return Lineas(imagen, imagen.Ancho, imagen.Alto);
}
