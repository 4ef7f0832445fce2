#include "files/EscrituraDibujo.h"

#include "files/FormatoDibujo.h"
#include "platform/Ansi.h"
#include "platform/EscrituraSegura.h"

#include <optional>

namespace {

class Escritor {
public:
    void Seccion(const QString& nombre) {
        texto_ += QLatin1Char('[');
        texto_ += nombre;
        texto_ += QLatin1String("]\r\n");
    }
    void Clave(const QString& clave, const QString& valor) {
        texto_ += clave;
        texto_ += QLatin1Char('=');
        texto_ += valor;
        texto_ += QLatin1String("\r\n");
    }
    void Clave(const char16_t* clave, const QString& valor) {
        Clave(QString::fromUtf16(clave), valor);
    }
    template <class E> void Campos(const std::vector<Campo<E>>& campos, const E& e) {
        for (const Campo<E>& c : campos)
            Clave(c.Clave, TextoCampo(c, e));
    }
    QString& Texto() { return texto_; }

private:
    QString texto_;
};

void Cabecera(Escritor& w, const Dibujo& d) {
    w.Seccion(QStringLiteral("Cabecera"));
    w.Clave(u"FactorZoomActual", TextoNumero(d.FactorZoomActual));
    w.Clave(u"AnchoAreaDibujo", TextoNumero(d.Picture1.Leer().Width));
    w.Clave(u"AltoAreaDibujo", TextoNumero(d.Picture1.Leer().Height));
    w.Clave(u"NoDrag", TextoBooleano(d.NoDrag));
    w.Clave(u"Cuadricula", TextoNumero(d.Cuadricula));
    w.Clave(u"Iman", TextoBooleano(d.Iman));
    w.Clave(u"VerCuadricula", TextoBooleano(d.VerCuadricula));
    w.Clave(u"TotalGrupos", TextoNumero(int(d.TotalGrupos)));
    w.Clave(u"DistParalela", TextoNumero(d.DistParalela));
    for (const TipoElemento tipo : OrdenContadores())
        w.Clave(ClaveContador(tipo), TextoNumero(int(d.Contadores[int(tipo)])));
}

// The slots from `desde` to the counter − 1 that hold an element, but those the
// writer is told to leave out.
template <class E, class F, class S>
void Secciones(Escritor& w, const ArregloElementos<E>& arreglo, TipoElemento tipo, int16_t contador,
               int desde, F&& claves, S&& fuera) {
    for (int i = desde; i < contador; ++i) {
        if (!arreglo.Existe(i) || fuera(i, arreglo.Leer(i)))
            continue;
        w.Seccion(NombreSeccion(tipo, i));
        claves(i, arreglo.Leer(i));
    }
}

template <class E, class F>
void Secciones(Escritor& w, const ArregloElementos<E>& arreglo, TipoElemento tipo, int16_t contador,
               int desde, F&& claves) {
    Secciones(w, arreglo, tipo, contador, desde, claves, [](int, const E&) { return false; });
}

// An element the palette loaded and the user never placed: it waits, undrawn,
// and is no part of the drawing.
template <class G> bool Pendiente(EstadoElemento Estado, const G& lineas, int n) {
    return Estado == EstadoElemento::Nuevo && !lineas.Existe(n, 1);
}

// The face lines as they stand on the sheet, trimmed or lengthened by joins.
void Caras(Escritor& w, const Dibujo& d, int n) {
    for (const int k : {1, 3}) {
        if (!d.LineaPared.Existe(n, k))
            continue;
        const Segmento& s = d.LineaPared.Leer(n, k);
        const QString linea = QStringLiteral("Linea%1").arg(k);
        w.Clave(linea + QLatin1String("X1"), TextoNumero(s.X1));
        w.Clave(linea + QLatin1String("Y1"), TextoNumero(s.Y1));
        w.Clave(linea + QLatin1String("X2"), TextoNumero(s.X2));
        w.Clave(linea + QLatin1String("Y2"), TextoNumero(s.Y2));
    }
}

} // namespace

QString TextoDibujo(const Dibujo& d) {
    Escritor w;
    Cabecera(w, d);
    for (int k = 0; k < kTiposMueble; ++k) {
        const auto tipo = TipoMueble(k);
        const auto& campos = CamposMueble(tipo);
        // A hidden slot that reads back the same without its section is left
        // out: files with high counters hold few sections, and stay small.
        std::optional<ElementoMueble> sinSeccion;
        if (d.Muebles[k].Existe(0))
            sinSeccion = MuebleSinSeccion(tipo, d.Muebles[k].Leer(0), d.FactorZoomActual);
        Secciones(
            w, d.Muebles[k], TipoElemento(k), d.Contadores[k], 0,
            [&](int, const ElementoMueble& m) { w.Campos(campos, m); },
            [&](int i, const ElementoMueble& m) {
                return i > 0 && !m.Visible && sinSeccion && MismosValores(tipo, m, *sinSeccion);
            });
    }
    Secciones(
        w, d.Pared, TipoElemento::Pared, d.NumPared, 0,
        [&](int n, const ElementoPared& p) {
            w.Campos(CamposPared(), p);
            Caras(w, d, n);
            w.Campos(CamposExtremosPared(), p);
        },
        [&](int n, const ElementoPared& p) {
            return n > 0 && Pendiente(p.Estado, d.LineaPared, n);
        });
    // The window and door templates stay out of the file.
    Secciones(
        w, d.Ventana, TipoElemento::Ventana, d.NumVentana, 1,
        [&](int, const ElementoVentana& v) { w.Campos(CamposVentana(), v); },
        [&](int n, const ElementoVentana& v) { return Pendiente(v.Estado, d.LineaVentana, n); });
    Secciones(
        w, d.Puerta, TipoElemento::Puerta, d.NumPuerta, 1,
        [&](int, const ElementoPuerta& p) { w.Campos(CamposPuerta(), p); },
        [&](int n, const ElementoPuerta& p) { return Pendiente(p.Estado, d.LineaPuerta, n); });
    Secciones(w, d.TextoLibre, TipoElemento::TextoLibre, d.NumTexto, 0,
              [&](int, const ElementoTextoLibre& t) { w.Campos(CamposTextoLibre(), t); });
    return std::move(w.Texto());
}

QByteArray BytesDibujo(const Dibujo& d) {
    return HaciaAnsi(TextoDibujo(d));
}

bool EscribirDibujo(const Dibujo& d, const QString& ruta) {
    return ReemplazarArchivo(ruta, BytesDibujo(d));
}
