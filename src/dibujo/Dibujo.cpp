#include "dibujo/Dibujo.h"

Dibujo::Dibujo() {
    for (int i = 0; i < kTiposMueble; ++i)
        Muebles[i](0) = PlantillaMueble(TipoMueble(i));
    Contadores.fill(1);
}
