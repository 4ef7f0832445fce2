#include "commands/Configuracion.h"

#include "platform/ArchivoIni.h"
#include "platform/Numeros.h"
#include "platform/Redondeo.h"
#include "platform/Servicios.h"
#include "sheet/LimitesHoja.h"

#include <cmath>
#include <new>

namespace {

const QString kPapel = QStringLiteral("PaperSize");
const QString kSmart = QStringLiteral("Smart");

// Half of the box's last digit: the smallest value it shows as not zero.
constexpr double kLadoMinimo = 50;      // millimetres, the box's hundreds
constexpr double kCuadriculaMinima = 5; // millimetres, the box's hundredths of a metre

int32_t medida(const QString& ruta, const QString& clave, int32_t porDefecto, double zoom) {
    bool ok = false;
    const double v = LeerNumero(LeerIni(ruta, kPapel, clave, double(porDefecto)), &ok);
    const std::optional<int32_t> lado = ok ? LadoHojaAdmitido(v, zoom) : std::nullopt;
    return lado ? *lado : porDefecto;
}

double cuadricula(const QString& ruta, double porDefecto) {
    bool ok = false;
    const double v = LeerNumero(LeerIni(ruta, kSmart, QStringLiteral("Grid"), porDefecto), &ok);
    return ok && CuadriculaAdmitida(v) ? v : porDefecto;
}

} // namespace

std::optional<int32_t> LadoHojaAdmitido(double milimetros, double zoom) {
    if (!(milimetros > 0 && milimetros < 2147483647.5))
        return std::nullopt;
    const int32_t entero = RedondearLargo(milimetros);
    if (entero < kLadoMinimo || !LadoHojaValido(entero * zoom))
        return std::nullopt;
    return entero;
}

bool CuadriculaAdmitida(double milimetros) {
    // As its box shows it, in whole hundredths of a metre.
    return milimetros >= kCuadriculaMinima && std::round(milimetros / 10) * 10 <= kLadoMaximoHoja;
}

QString RutaConfiguracion() {
    return CarpetaPrograma() + QStringLiteral("/Plv.ini");
}

Configuracion LeerConfiguracion(const QString& ruta, double zoom) {
    Configuracion c;
    c.AltoArea = medida(ruta, QStringLiteral("AreaHight"), c.AltoArea, zoom);
    c.AnchoArea = medida(ruta, QStringLiteral("AreaWidth"), c.AnchoArea, zoom);
    c.NoDrag = LeerBooleano(LeerIni(ruta, kSmart, QStringLiteral("NoDrag"), TextoBooleano(true)));
    c.Cuadricula = cuadricula(ruta, c.Cuadricula);
    c.Iman = LeerBooleano(LeerIni(ruta, kSmart, QStringLiteral("Snap"), TextoBooleano(false)));
    c.VerCuadricula =
        LeerBooleano(LeerIni(ruta, kSmart, QStringLiteral("GridView"), TextoBooleano(false)));
    return c;
}

ResultadoConfiguracion EscribirConfiguracion(const QString& ruta, const Configuracion& c) {
    try {
        DocumentoIni doc = DocumentoIni::Leer(ruta);
        // The other lines of a file that could not be read would be lost.
        switch (doc.Lectura()) {
        case LecturaIni::Leida:
        case LecturaIni::NoExiste:
            break;
        case LecturaIni::NoEsArchivo:
            return ResultadoConfiguracion::NoGuardada;
        case LecturaIni::NoSeLee:
            return ResultadoConfiguracion::NoLeida;
        case LecturaIni::EnUso:
            return ResultadoConfiguracion::EnUso;
        case LecturaIni::SinMemoria:
            return ResultadoConfiguracion::SinMemoria;
        }
        if (!doc.Legible())
            return ResultadoConfiguracion::CodificacionAjena;
        doc.Fijar(kPapel, QStringLiteral("AreaHight"), TextoNumero(int(c.AltoArea)));
        doc.Fijar(kPapel, QStringLiteral("AreaWidth"), TextoNumero(int(c.AnchoArea)));
        doc.Fijar(kSmart, QStringLiteral("NoDrag"), TextoBooleano(c.NoDrag));
        doc.Fijar(kSmart, QStringLiteral("Grid"), TextoNumero(c.Cuadricula));
        doc.Fijar(kSmart, QStringLiteral("Snap"), TextoBooleano(c.Iman));
        doc.Fijar(kSmart, QStringLiteral("GridView"), TextoBooleano(c.VerCuadricula));
        return doc.Guardar(ruta) ? ResultadoConfiguracion::Guardada
                                 : ResultadoConfiguracion::NoGuardada;
    } catch (const std::bad_alloc&) {
        // A file read whole whose new text does not fit: the write replaces the
        // file whole or not at all.
        return ResultadoConfiguracion::SinMemoria;
    }
}
