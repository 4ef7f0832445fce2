#include "ordenes/Configuracion.h"

#include "platform/ArchivoIni.h"
#include "platform/Numeros.h"
#include "platform/Redondeo.h"
#include "platform/Servicios.h"

namespace {

const QString kPapel = QStringLiteral("PaperSize");
const QString kSmart = QStringLiteral("Smart");

// A positive number from the file, or the default.
double positivo(const QString& texto, double porDefecto) {
    bool ok = false;
    const double v = LeerNumero(texto, &ok);
    return ok && v > 0 ? v : porDefecto;
}

int32_t medida(const QString& ruta, const QString& clave, int32_t porDefecto) {
    const double v = positivo(LeerIni(ruta, kPapel, clave, double(porDefecto)), porDefecto);
    if (v >= 2147483647.5)
        return porDefecto;
    const int32_t entero = RedondearLargo(v);
    return entero > 0 ? entero : porDefecto; // 0.4 rounds to nothing
}

} // namespace

QString RutaConfiguracion() {
    return CarpetaPrograma() + QStringLiteral("/Plv.ini");
}

Configuracion LeerConfiguracion(const QString& ruta) {
    Configuracion c;
    c.AltoArea = medida(ruta, QStringLiteral("AreaHight"), c.AltoArea);
    c.AnchoArea = medida(ruta, QStringLiteral("AreaWidth"), c.AnchoArea);
    c.NoDrag = LeerBooleano(LeerIni(ruta, kSmart, QStringLiteral("NoDrag"), TextoBooleano(true)));
    c.Cuadricula =
        positivo(LeerIni(ruta, kSmart, QStringLiteral("Grid"), c.Cuadricula), c.Cuadricula);
    c.Iman = LeerBooleano(LeerIni(ruta, kSmart, QStringLiteral("Snap"), TextoBooleano(false)));
    c.VerCuadricula =
        LeerBooleano(LeerIni(ruta, kSmart, QStringLiteral("GridView"), TextoBooleano(false)));
    return c;
}

bool EscribirConfiguracion(const QString& ruta, const Configuracion& c) {
    DocumentoIni doc = DocumentoIni::Leer(ruta);
    doc.Fijar(kPapel, QStringLiteral("AreaHight"), TextoNumero(int(c.AltoArea)));
    doc.Fijar(kPapel, QStringLiteral("AreaWidth"), TextoNumero(int(c.AnchoArea)));
    doc.Fijar(kSmart, QStringLiteral("NoDrag"), TextoBooleano(c.NoDrag));
    doc.Fijar(kSmart, QStringLiteral("Grid"), TextoNumero(c.Cuadricula));
    doc.Fijar(kSmart, QStringLiteral("Snap"), TextoBooleano(c.Iman));
    doc.Fijar(kSmart, QStringLiteral("GridView"), TextoBooleano(c.VerCuadricula));
    return doc.Guardar(ruta);
}
