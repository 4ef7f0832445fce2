#include "files/EscrituraDibujo.h"

#include "files/FormatoDibujo.h"
#include "platform/Ansi.h"
#include "platform/EscrituraSegura.h"

#include <optional>

namespace {

// The file's bytes, built as they go to the disk.
class Escritor {
public:
    Escritor() {
        for (int t = 0; t < kTiposElemento; ++t)
            nombres_[t] = HaciaAnsi(NombreSeccion(TipoElemento(t)));
        bytes_.reserve(1 << 16);
    }
    void Seccion(const char* nombre) {
        bytes_.append('[');
        bytes_.append(nombre);
        bytes_.append("]\r\n");
    }
    // "[Pared(3)]".
    void Seccion(TipoElemento tipo, int slot) {
        bytes_.append('[');
        bytes_.append(nombres_[int(tipo)]);
        bytes_.append('(');
        AgregarNumero(bytes_, slot);
        bytes_.append(")]\r\n");
    }
    // The key and its '='; the value follows, then Fin().
    QByteArray& Clave(const char16_t* clave) {
        const qsizetype inicio = bytes_.size();
        qsizetype n = 0;
        while (clave[n])
            ++n;
        bytes_.resize(inicio + n + 1);
        char* b = bytes_.data() + inicio;
        for (qsizetype i = 0; i < n; ++i)
            b[i] = char(clave[i]); // the keys are ASCII
        b[n] = '=';
        return bytes_;
    }
    QByteArray& Clave(const QString& clave) {
        AgregarAnsi(bytes_, clave);
        bytes_.append('=');
        return bytes_;
    }
    void Fin() { bytes_.append("\r\n"); }
    template <class C, class N> void Numero(const C& clave, N valor) {
        AgregarNumero(Clave(clave), valor);
        Fin();
    }
    template <class C> void Booleano(const C& clave, bool valor) {
        Clave(clave).append(valor ? QByteArrayView("Verdadero") : QByteArrayView("Falso"));
        Fin();
    }
    template <class E> void Campos(const std::vector<Campo<E>>& campos, const E& e) {
        for (const Campo<E>& c : campos) {
            AgregarCampo(Clave(c.Clave), c, e);
            Fin();
        }
    }
    QByteArray& Bytes() { return bytes_; }

private:
    QByteArray nombres_[kTiposElemento];
    QByteArray bytes_;
};

void Cabecera(Escritor& w, const Dibujo& d) {
    w.Seccion("Cabecera");
    w.Numero(u"FactorZoomActual", d.FactorZoomActual);
    w.Numero(u"AnchoAreaDibujo", d.Picture1.Leer().Width);
    w.Numero(u"AltoAreaDibujo", d.Picture1.Leer().Height);
    w.Booleano(u"NoDrag", d.NoDrag);
    w.Numero(u"Cuadricula", d.Cuadricula);
    w.Booleano(u"Iman", d.Iman);
    w.Booleano(u"VerCuadricula", d.VerCuadricula);
    w.Numero(u"TotalGrupos", int(d.TotalGrupos));
    w.Numero(u"DistParalela", d.DistParalela);
    for (const TipoElemento tipo : OrdenContadores())
        w.Numero(ClaveContador(tipo), int(d.Contadores[int(tipo)]));
}

// The slots from `desde` to the counter − 1 that hold an element, but those the
// writer is told to leave out.
template <class E, class F, class S>
void Secciones(Escritor& w, const ArregloElementos<E>& arreglo, TipoElemento tipo, int16_t contador,
               int desde, F&& claves, S&& fuera) {
    for (int i = desde; i < contador; ++i) {
        if (!arreglo.Existe(i) || fuera(i, arreglo.Leer(i)))
            continue;
        w.Seccion(tipo, i);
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
template <class G> bool Pendiente(const QString& Estado, const G& lineas, int n) {
    return Estado == QLatin1String("Nuevo") && !lineas.Existe(n, 1);
}

// The face lines as they stand on the sheet, trimmed or lengthened by joins.
void Caras(Escritor& w, const Dibujo& d, int n) {
    static const char16_t* const claves[2][4] = {
        {u"Linea1X1", u"Linea1Y1", u"Linea1X2", u"Linea1Y2"},
        {u"Linea3X1", u"Linea3Y1", u"Linea3X2", u"Linea3Y2"}};
    for (const int k : {1, 3}) {
        if (!d.LineaPared.Existe(n, k))
            continue;
        const Segmento& s = d.LineaPared.Leer(n, k);
        const auto& c = claves[k / 2];
        w.Numero(c[0], s.X1);
        w.Numero(c[1], s.Y1);
        w.Numero(c[2], s.X2);
        w.Numero(c[3], s.Y2);
    }
}

} // namespace

QByteArray BytesDibujo(const Dibujo& d) {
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
    return std::move(w.Bytes());
}

bool EscribirDibujo(const Dibujo& d, const QString& ruta) {
    return ReemplazarArchivo(ruta, BytesDibujo(d));
}
