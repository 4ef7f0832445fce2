// One drawer per furniture kind, reached through the element's kind.
#include "canvas/SimbolosMueble.h"

#include "platform/ErrorEjecucion.h"

namespace {
using Dibujante = void (*)(Lienzo&, const ElementoMueble&);

// In the order of TipoMueble.
constexpr Dibujante kDibujantes[kTiposMueble] = {
    ExportarMesa,     ExportarSilla,    ExportarCama90,    ExportarCama130, ExportarArmario,
    ExportarAsiento,  ExportarInodoro,  ExportarLavabo,    ExportarBidet,   ExportarBanera,
    ExportarDucha,    ExportarUrinario, ExportarCocina,    ExportarNevera,  ExportarFregadero,
    ExportarLavadora, ExportarLavadero, ExportarVertedero,
};
} // namespace

bool ExportarMueble(Lienzo& lienzo, TipoMueble tipo, const ElementoMueble& m) {
    const int i = int(tipo);
    if (i < 0 || i >= kTiposMueble)
        return false;
    try {
        kDibujantes[i](lienzo, m);
        return true;
    } catch (const ErrorEjecucion&) {
        // What the drawer drew before the failure stays; the caller goes on.
        return false;
    }
}
