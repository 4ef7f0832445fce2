#include "furniture/PropiedadesMueble.h"

#include "canvas/LienzoGrabador.h"
#include "canvas/SimbolosMueble.h"
#include "drawing/MedidasAdmitidas.h"
#include "furniture/TablasDialogosMueble.h"
#include "platform/Numeros.h"
#include "sheet/LimitesHoja.h"

#include <algorithm>
#include <cmath>

int BotonDeCodigo(const std::vector<OrientacionMueble>& codigos,
                  const Codigo<OrientacionMueble>& codigo) {
    for (size_t i = 0; i < codigos.size(); ++i)
        if (codigos[i] == codigo)
            return int(i);
    return -1;
}

QString TextoMedida(const Dibujo& d, double milimetros) {
    return FormatearNumero(milimetros / 1000, d.FormatoNumero);
}

std::optional<double> LeerMedida(const QString& texto) {
    double metros = 0;
    if (!LeerNumeroEspanol(texto, metros))
        return std::nullopt;
    const double milimetros = metros * 1000;
    if (!std::isfinite(milimetros) || !(milimetros > 0))
        return std::nullopt;
    return milimetros;
}

namespace {

// The element as it stands and as every button and option of its dialog may then
// leave it: those write at once, with no look at the sizes.
std::vector<ElementoMueble> Variantes(const ElementoMueble& m) {
    std::vector<ElementoMueble> variantes{m};
    const auto con = [&](auto ElementoMueble::*miembro, const auto& codigo) {
        variantes.push_back(m);
        variantes.back().*miembro = codigo;
    };
    switch (m.Tipo) {
    case TipoMueble::Mesa:
        for (int k = 0; k < kMarcosMesa; ++k)
            for (int b = 0; b < kBotonesMesa; ++b)
                if (const QString codigo = CodigoMesa(k, b); !codigo.isEmpty())
                    con(&ElementoMueble::ColocacionSillas, codigo);
        break;
    case TipoMueble::Silla:
        for (OrientacionMueble codigo : CodigosSilla())
            con(&ElementoMueble::Orientacion, codigo);
        break;
    case TipoMueble::Asiento:
        for (OrientacionMueble codigo : CodigosCompas())
            for (int n = 1; n <= 4; ++n) {
                con(&ElementoMueble::Orientacion, codigo);
                variantes.back().NumeroAsientos = n;
            }
        break;
    default:
        break;
    }
    return variantes;
}

bool Cabe(ElementoMueble m, double zoom) {
    m.Left = 0;
    m.Top = 0;
    m.FactorZOOM = zoom;
    LienzoGrabador grabador(false);
    if (!ExportarMueble(grabador, m))
        return false;
    const ExtensionDibujo& e = grabador.Extension();
    // The symbol's span from its corner, or from whatever it draws before it.
    return e.vacia || (LadoHojaValido(e.maxX - std::min(0.0, e.minX)) &&
                       LadoHojaValido(e.maxY - std::min(0.0, e.minY)));
}

} // namespace

bool CabeEnLosDibujos(const Dibujo& d, const ElementoMueble& m) {
    const double zoom = ZoomMayor(d);
    for (const ElementoMueble& v : Variantes(m))
        if (!Cabe(v, zoom))
            return false;
    return true;
}

int EscribirMedidas(Dibujo& d, TipoMueble tipo, int16_t n, const std::vector<CajaMedida>& cajas) {
    ElementoMueble nuevo = d.Mueble(tipo).Leer(n);
    for (size_t i = 0; i < cajas.size(); ++i) {
        // An emptied box keeps its member's length.
        if (cajas[i].Texto.trimmed().isEmpty())
            continue;
        const std::optional<double> medida = LeerMedida(cajas[i].Texto);
        // A length the box would show as no length (0,00) is refused now rather
        // than at the next "Aplicar".
        if (!medida || !LeerMedida(TextoMedida(d, *medida)))
            return int(i);
        nuevo.*cajas[i].Miembro = *medida;
        if (!CabeEnLosDibujos(d, nuevo))
            return int(i);
    }
    ElementoMueble& m = d.Mueble(tipo)(n);
    for (const CajaMedida& caja : cajas)
        m.*caja.Miembro = nuevo.*caja.Miembro;
    return -1;
}

void CopiarModelo(Dibujo& d, TipoMueble tipo, int16_t n) {
    const ElementoMueble e = d.Mueble(tipo).Leer(n);
    ElementoMueble& modelo = d.Mueble(tipo)(0);
    switch (tipo) {
    case TipoMueble::Mesa:
        modelo.ColocacionSillas = e.ColocacionSillas;
        modelo.MesaDimX = e.MesaDimX;
        modelo.MesaDimY = e.MesaDimY;
        modelo.AnchoSilla = e.AnchoSilla;
        modelo.AltoSilla = e.AltoSilla;
        break;
    case TipoMueble::Silla:
        modelo.Orientacion = e.Orientacion;
        modelo.AnchoSilla = e.AnchoSilla;
        break;
    case TipoMueble::Armario:
        modelo.DimX = e.DimX;
        modelo.DimY = e.DimY;
        break;
    case TipoMueble::Asiento:
        modelo.Orientacion = e.Orientacion;
        modelo.AnchoAsiento = e.AnchoAsiento;
        modelo.FondoAsiento = e.FondoAsiento;
        modelo.NumeroAsientos = e.NumeroAsientos;
        break;
    case TipoMueble::Banera:
        modelo.Orientacion = e.Orientacion;
        modelo.Longitud = e.Longitud;
        break;
    case TipoMueble::Fregadero:
        modelo.Orientacion = e.Orientacion;
        modelo.NumeroSenos = e.NumeroSenos;
        modelo.Escurridor = e.Escurridor;
        break;
    default:
        modelo.Orientacion = e.Orientacion;
        break;
    }
}

int OpcionDeCuenta(double cuenta, int minimo, int maximo) {
    if (!std::isfinite(cuenta))
        return -1;
    const double redondeada = std::nearbyint(cuenta); // the default mode: halves to even
    if (redondeada < minimo || redondeada > maximo)
        return -1;
    return int(redondeada);
}

double LongitudDeOpcion(int k) {
    return 1000 + 200 * k;
}

int OpcionDeLongitud(double longitud) {
    for (int k = 0; k < kOpcionesLongitud; ++k)
        if (longitud == LongitudDeOpcion(k))
            return k;
    return -1;
}
